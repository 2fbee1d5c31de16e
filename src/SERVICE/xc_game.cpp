/*
 * Defines the one engine object, a function-local static built on the first fGetGame call over the
 * program's file system, and xcGAME, which stays null until the game sets it.
 */
#include "SERVICE/xc_game.hpp"

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_file_system.hpp"

namespace VEX {

XC_GAME *xcGAME = nullptr;

XC_GAME *XC_GAME::fGetGame() {
  static XC_GAME game(XC_FILE_SYSTEM::fGetFileSystem());
  return &game;
}

XC_GAME::XC_GAME(XC_FILE_SYSTEM *file_system) {
  xcINPUT = nullptr;
  xcWINDOW = nullptr;
  xcRENDERER = nullptr;
  xcTIMER = nullptr;
  xcRANDOM = nullptr;
  xcSOUND_DEVICE = nullptr;
  xcRESOURCE_MANAGER = nullptr;
  xcFILE_SYSTEM = file_system;
}

} // namespace VEX
