// The engine's shared globals: pointers to its services, the frame time, the
// last-error text and the event slots through which the engine calls the game.
//
// The service pointers stay null until the engine object creates the services;
// the slots stay null until someone registers a record. Raising an empty slot
// answers -108 and calls nothing. Everything here is written on the main
// thread; the audio thread only reads xcFRAME_DELTA, a single 32-bit float.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_callback.hpp"

namespace VEX {

class XC_INPUT;
class XC_MAIN_WINDOW;
class XC_RENDERER;
class XC_TIMER;
class XS_RANDOM;
class XC_SOUND_DEVICE;
class XC_RESOURCE_MANAGER;
class XC_FILE_SYSTEM;

extern XC_INPUT *xcINPUT;
extern XC_MAIN_WINDOW *xcWINDOW;
extern XC_RENDERER *xcRENDERER;
extern XC_TIMER *xcTIMER;
extern XS_RANDOM *xcRANDOM;
extern XC_SOUND_DEVICE *xcSOUND_DEVICE;
extern XC_RESOURCE_MANAGER *xcRESOURCE_MANAGER;
extern XC_FILE_SYSTEM *xcFILE_SYSTEM;

// Duration of the last update step in seconds.
extern float xcFRAME_DELTA;

// The engine's last error text; set just before xcON_ERROR is raised.
extern std::string xcLAST_ERROR;

// Event slots. Each points at the record registered for it, or is null.
extern XS_CALLBACK *xcON_MAIN;
extern XS_CALLBACK *xcON_CLOSE;
extern XS_CALLBACK *xcON_INIT;
extern XS_CALLBACK *xcON_UPDATE;
extern XS_CALLBACK *xcON_RENDER;
extern XS_CALLBACK *xcON_KEY_DOWN;
extern XS_CALLBACK *xcON_KEY_UP;
extern XS_CALLBACK *xcON_MOUSE_MOVE;
extern XS_CALLBACK *xcON_ACTIVATE;
extern XS_CALLBACK *xcON_DEACTIVATE;
extern XS_CALLBACK *xcON_EXIT;
extern XS_CALLBACK *xcON_START;
extern XS_CALLBACK *xcON_ERROR;
extern XS_CALLBACK *xcON_FRAME;
extern XS_CALLBACK *xcON_RELEASE_RESOURCE;

// Sets xcLAST_ERROR and raises xcON_ERROR.
void report_error(const std::string &text);

// The float's 32 bits unchanged, for device states that take floats as words.
uint32_t float_to_dword(float value);

} // namespace VEX
