// The game program's arguments:
//
//   flumara [--frames N] [--no-dialogs] [--figures]
//
// --frames N closes the game after N drawn frames, as if its window had
// been closed (a headless run, a benchmark); both make messages only print,
// so nothing waits for a click. --figures prints, at the end, the time from
// the program's start to its first frame and the CPU time per frame of the
// game phase (after the splashes):
//   flumara: frames=F first_frame_ms=T game_frames=G game_cpu_ms_per_frame=C
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct FLUMARA_ARGUMENTS {
  // 0: until the player closes the game.
  int32_t frames = 0;
  bool no_dialogs = false;
  bool figures = false;
};

// False, with a message in `error`, for an unknown argument or a frame count
// that is not a whole number from 1 to 100000000.
bool parse_flumara_arguments(int argc, const char *const *argv,
                             FLUMARA_ARGUMENTS &arguments, std::string &error);

} // namespace game
