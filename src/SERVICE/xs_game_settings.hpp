// The engine object's settings: display mode, rate limits and the running
// flag, with their start values.
//
// The game sets the rate limits in its init callback, sets `letterbox` from
// its own settings and clears `running` to end the main loop; everything
// else here is filled by the engine. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/xs_point.hpp"

namespace VEX {

struct XS_GAME_SETTINGS {
  bool fullscreen = false;
  // In full screen, keep the logical screen's aspect ratio inside the
  // desktop (bars at the sides or top and bottom).
  bool letterbox = false;
  // The main loop runs while set.
  bool running = false;
  // The window title (UTF-8); service_init replaces it with its title.
  std::string game_name = "VexLUND Game";
  // Names the engine settings file's folder, nothing else.
  std::string company_name = "VexLUND";
  // Filled by service_init.
  XS_POINT desktop_size{0, 0};
  // The logical screen: the window's client size and the render target.
  XS_POINT resolution{NARROW_SCREEN_WIDTH, SCREEN_HEIGHT};
  // Frames drawn in the last completed one-second window.
  int32_t fps = 0;
  // Frames per second at most; 0 is no limit.
  int32_t max_fps = 60;
  // Update steps in the last completed one-second window.
  int32_t ups = 0;
  // Update steps per second at most; 0 is no limit.
  int32_t max_ups = 0;
};

} // namespace VEX
