// The frames a benchmark of a fixed length times. CI runs every benchmark
// program once to prove that it still measures (FLUMARA_BENCHMARK_ONCE=1,
// set by its CTest entries): then a few frames stand for the whole run, and
// the figures of that run mean nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace flumara_bench {

constexpr int64_t FRAMES_WHEN_RUN_ONCE = 4;

inline bool run_once() {
  const char *once = std::getenv("FLUMARA_BENCHMARK_ONCE");
  return once && std::strcmp(once, "1") == 0;
}

inline int64_t timed_frames(int64_t frames) {
  return run_once() ? std::min(frames, FRAMES_WHEN_RUN_ONCE) : frames;
}

} // namespace flumara_bench
