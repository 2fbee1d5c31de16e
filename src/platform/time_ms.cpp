/*
 * time_ms calls whichever function g_clock holds, monotonic_ms unless set_clock installed another.
 * The swap is atomic, so a reader on another thread gets either the old or the new source.
 * sleep_ms restarts nanosleep with the remainder it reports.
 */
#include "platform/time_ms.hpp"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace VEX {
namespace {

uint32_t monotonic_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Milliseconds since the monotonic clock's own unspecified start, cut to the low 32 bits below.
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u +
                      static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

std::atomic<XF_CLOCK> g_clock{monotonic_ms};

} // namespace

uint32_t time_ms() {
  return g_clock.load()();
}

uint32_t time_ms_into(int32_t &into) {
  const uint32_t now = time_ms();
  into = static_cast<int32_t>(now);
  return now;
}

double zero_seconds() {
  return 0.0;
}

XF_CLOCK set_clock(XF_CLOCK source) {
  // A null source is replaced with monotonic_ms, so time_ms never calls a null pointer.
  return g_clock.exchange(source ? source : monotonic_ms);
}

void sleep_ms(uint32_t milliseconds) {
  timespec rest{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}

} // namespace VEX
