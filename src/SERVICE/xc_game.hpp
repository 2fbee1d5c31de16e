// The engine object: the settings, the rate accumulators and counters of the
// main loop, and the update gate's own clock.
//
// There is one, made by the first call of fGetGame and destroyed at process
// exit; the game keeps it in xcGAME, through which the loop reads it. Making
// it also makes the program's file system (and so the data folder, which
// becomes the current folder). Tests make their own over a file system of
// their choice. Main thread only.
#pragma once

#include <cstdint>

#include "SERVICE/xs_game_settings.hpp"
#include "platform/xc_timer.hpp"

namespace VEX {

class XC_FILE_SYSTEM;

class XC_GAME : public XS_GAME_SETTINGS {
public:
  // The program's engine object, made on the first call.
  static XC_GAME *fGetGame();

  // Clears the engine's service pointers and sets xcFILE_SYSTEM to the
  // given file system (which may be null).
  explicit XC_GAME(XC_FILE_SYSTEM *file_system);
  XC_GAME(const XC_GAME &) = delete;
  XC_GAME &operator=(const XC_GAME &) = delete;

  // Seconds counted towards the render-rate limit.
  float render_time = 0.0f;
  // Seconds counted towards the update-rate limit.
  float update_time = 0.0f;
  // The update gate's clock; it has no output.
  XC_TIMER update_timer;
  // Frames drawn and update steps taken in the current one-second window.
  int32_t frame_count = 0;
  int32_t update_count = 0;
};

// The engine object the main loop works on; set by the game.
extern XC_GAME *xcGAME;

} // namespace VEX
