// When the title is up, for the whole-game benchmark: in the game of a
// benchmark build only (-DFLUMARA_BUILD_BENCHMARKS=ON links this file into
// it), and only when the environment has FLUMARA_TITLE_PROBE=1, the game
// prints once on stdout
//
//   flumara: title_drawn_ms=D title_opened_ms=O
//
// D: the first frame that draws the "Title" window; O: the first frame that
// draws it fully open. Both count from the process's start (its start time
// in /proc, so loading the program counts too).
//
// The game does not know of it: a static initializer adds the probe as a
// frame observer (game_entry.hpp) before the game's main runs.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_test_hooks.hpp"

namespace flumara_bench {
namespace {

// Milliseconds since boot on the clock /proc's start times count on.
double boot_ms() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The process's start in milliseconds since boot: field 22 of
// /proc/self/stat, counted after the command name's closing parenthesis
// (the name may hold blanks); now when it cannot be read.
double process_start_ms() {
  std::ifstream file("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(file)),
                   std::istreambuf_iterator<char>());
  const size_t name_end = text.rfind(')');
  if (name_end == std::string::npos)
    return boot_ms();
  std::istringstream fields(text.substr(name_end + 1));
  std::string field;
  // Fields 3 to 21, then the start time.
  for (int i = 3; i <= 21 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks))
    return boot_ms();
  return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The probe, or an empty observer when it is not asked for.
game::XF_FRAME_OBSERVER title_probe() {
  const char *asked = std::getenv("FLUMARA_TITLE_PROBE");
  if (!asked || std::strcmp(asked, "1") != 0)
    return nullptr;
  const double start = process_start_ms();
  return [start, drawn = -1.0, done = false](bool game_phase) mutable {
    if (done || !game_phase)
      return;
    const VEX_GF::G_WINDOW *title =
        game::fGetWindowManager().find_shown("Title");
    if (!title)
      return;
    const double now = boot_ms() - start;
    if (drawn < 0.0)
      drawn = now;
    if (title->get_animation() != VEX_GF::ANIM_OPENED)
      return;
    done = true;
    std::printf("flumara: title_drawn_ms=%.1f title_opened_ms=%.1f\n", drawn,
                now);
    std::fflush(stdout);
  };
}

const bool probe_added = (game::add_frame_observer(title_probe()), true);

} // namespace
} // namespace flumara_bench
