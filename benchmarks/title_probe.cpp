#include "title_probe.hpp"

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

} // namespace

game::XF_FRAME_OBSERVER with_title_probe(game::XF_FRAME_OBSERVER next) {
  const char *asked = std::getenv("FLUMARA_TITLE_PROBE");
  if (!asked || std::strcmp(asked, "1") != 0)
    return next;
  const double start = process_start_ms();
  return [next = std::move(next), start, drawn = -1.0,
          done = false](bool game_phase) mutable {
    if (next)
      next(game_phase);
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

} // namespace flumara_bench
