/*
 * Fills the main and close event slots when the game's static registrar is built, before the
 * engine's main raises xcON_MAIN.
 */
#include "SERVICE/xc_main_registrar.hpp"

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"

namespace VEX {

XC_MAIN_REGISTRAR::XC_MAIN_REGISTRAR(XF_CALLBACK main_function) {
  xcON_MAIN = new_callback(main_function, "main", nullptr);
  xcON_CLOSE = new_callback(service_default_close, "default close", nullptr);
}

} // namespace VEX
