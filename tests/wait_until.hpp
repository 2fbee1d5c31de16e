// Waits for what another thread, process or device brings about, in place
// of a fixed sleep after which the test hopes it has happened: on a busy
// machine that takes many times as long as on an idle one. The deadline only
// bounds how long a failing test waits, so it is generous.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

constexpr double kGenerousWaitSeconds = 30.0;

// Looks at the condition every millisecond: true once it holds, false when
// it still does not hold after the deadline.
inline bool wait_until(const std::function<bool()> &condition,
                       double seconds = kGenerousWaitSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(seconds));
  while (!condition()) {
    if (Clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

} // namespace test_support
