#include "game/flumara/frame_figures.hpp"

#include <time.h>

#include <cstdio>

namespace game {

namespace {
double clock_seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
} // namespace

FRAME_FIGURES::FRAME_FIGURES()
    : start_seconds(clock_seconds(CLOCK_MONOTONIC)) {}

void FRAME_FIGURES::frame_drawn(bool game_phase) {
  if (frames++ == 0)
    first_frame_seconds = clock_seconds(CLOCK_MONOTONIC) - start_seconds;
  if (!game_phase)
    return;
  // Counted from the end of the first game frame, so the hand-over from
  // the splashes is not in the figure.
  last_cpu_seconds = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
  if (game_start_cpu_seconds < 0.0)
    game_start_cpu_seconds = last_cpu_seconds;
  else
    ++game_frames;
}

void FRAME_FIGURES::print() const {
  const double cpu_ms =
      game_frames > 0
          ? (last_cpu_seconds - game_start_cpu_seconds) * 1000.0 / game_frames
          : 0.0;
  std::printf("flumara: frames=%d first_frame_ms=%.1f game_frames=%d "
              "game_cpu_ms_per_frame=%.3f\n",
              frames, first_frame_seconds * 1000.0, game_frames, cpu_ms);
  std::fflush(stdout);
}

} // namespace game
