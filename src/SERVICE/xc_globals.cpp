/*
 * Defines the globals that the header declares. Every service pointer and event slot starts null
 * and the frame time starts at zero. report_error stores the text and then raises the error slot.
 * float_to_dword copies a float's bits into a word.
 */
#include "SERVICE/xc_globals.hpp"

#include <cstring>

namespace VEX {

XC_INPUT *xcINPUT = nullptr;
XC_MAIN_WINDOW *xcWINDOW = nullptr;
XC_RENDERER *xcRENDERER = nullptr;
XC_TIMER *xcTIMER = nullptr;
XS_RANDOM *xcRANDOM = nullptr;
XC_SOUND_DEVICE *xcSOUND_DEVICE = nullptr;
XC_RESOURCE_MANAGER *xcRESOURCE_MANAGER = nullptr;
XC_FILE_SYSTEM *xcFILE_SYSTEM = nullptr;

float xcFRAME_DELTA = 0.0f;

// Holds this start text until the first report_error overwrites it.
std::string xcLAST_ERROR = "Created with Vexlund2 30.07.12";

XS_CALLBACK *xcON_MAIN = nullptr;
XS_CALLBACK *xcON_CLOSE = nullptr;
XS_CALLBACK *xcON_INIT = nullptr;
XS_CALLBACK *xcON_UPDATE = nullptr;
XS_CALLBACK *xcON_RENDER = nullptr;
XS_CALLBACK *xcON_KEY_DOWN = nullptr;
XS_CALLBACK *xcON_KEY_UP = nullptr;
XS_CALLBACK *xcON_MOUSE_MOVE = nullptr;
XS_CALLBACK *xcON_ACTIVATE = nullptr;
XS_CALLBACK *xcON_DEACTIVATE = nullptr;
XS_CALLBACK *xcON_EXIT = nullptr;
XS_CALLBACK *xcON_START = nullptr;
XS_CALLBACK *xcON_ERROR = nullptr;
XS_CALLBACK *xcON_FRAME = nullptr;
XS_CALLBACK *xcON_RELEASE_RESOURCE = nullptr;

void report_error(const std::string &text) {
  // Stored before the slot is raised, so an error handler that reads xcLAST_ERROR sees the new
  // text. When xcON_ERROR is empty, only the text changes.
  xcLAST_ERROR = text;
  invoke_callback(xcON_ERROR, 0);
}

uint32_t float_to_dword(float value) {
  uint32_t word;
  // memcpy copies the bit pattern without casting the pointer. For example, 1.0f gives 0x3F800000.
  std::memcpy(&word, &value, sizeof word);
  return word;
}

} // namespace VEX
