/*
 * Tests of XC_TIMER. A fake millisecond clock is installed in SetUp and restored in TearDown, so
 * every reading the timer takes is exactly the value held in g_now. The last test checks the real
 * clock against an actual sleep.
 */
#include <gtest/gtest.h>

#include "SERVICE/xc_globals.hpp"
#include "platform/time_ms.hpp"
#include "platform/xc_timer.hpp"

namespace VEX {
namespace {

// The time the fake clock reports; each test sets it before building a timer, which takes the
// start time, and again before each tick.
uint32_t g_now = 0;
uint32_t fake_clock() {
  return g_now;
}

class TimerTest : public ::testing::Test {
protected:
  // set_clock hands back the clock it replaced, which is kept so TearDown can reinstall it for
  // later tests.
  void SetUp() override { previous = set_clock(fake_clock); }
  void TearDown() override { set_clock(previous); }
  XF_CLOCK previous = nullptr;
};

TEST_F(TimerTest, DeltaIsTheTimeBetweenTicks) {
  struct CASE {
    uint32_t start, tick, expected_ms;
    float cap;
  };
  // Wrap case: from 4294967290 it is 6 ms up to 2^32 and 6 ms past it, 12 ms in all. Cap case:
  // 2000 ms at a cap of 0.1 s comes out as 100 ms. A cap of 0 leaves the delta as it is.
  const CASE cases[] = {
      {1000, 1016, 16, 0.0f},     // two ticks 16 ms apart
      {4294967290u, 6, 12, 0.0f}, // the millisecond counter wraps
      {0, 2000, 100, 0.1f},       // a long pause is capped
      {0, 50, 50, 0.1f},          // below the cap it passes unchanged
  };
  for (const CASE &c : cases) {
    g_now = c.start;
    // The constructor reads the clock, so g_now must hold the start time first.
    XC_TIMER timer;
    timer.cap = c.cap;
    g_now = c.tick;
    EXPECT_FLOAT_EQ(timer.tick(), c.expected_ms / 1000.0f) << c.start;
    EXPECT_FLOAT_EQ(timer.delta, c.expected_ms / 1000.0f);
    // After a tick, current_ms and last_ms both hold the tick time, while start_ms keeps the time
    // of construction.
    EXPECT_EQ(timer.current_ms, c.tick);
    EXPECT_EQ(timer.last_ms, c.tick);
    EXPECT_EQ(timer.start_ms, c.start);
  }
}

TEST_F(TimerTest, OutputReceivesEveryDeltaAndTotalSumsThem) {
  g_now = 500;
  XC_TIMER timer;
  timer.output = &xcFRAME_DELTA;
  const uint32_t steps[] = {516, 550, 550, 600};
  // The repeated 550 gives a zero delta, and total still adds it.
  const float expected[] = {0.016f, 0.034f, 0.0f, 0.05f};
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    g_now = steps[i];
    timer.tick();
    EXPECT_FLOAT_EQ(xcFRAME_DELTA, expected[i]) << i;
    sum += expected[i];
  }
  EXPECT_FLOAT_EQ(timer.total, sum);
}

TEST(ClockTest, MonotonicClockAdvancesAcrossASleep) {
  const uint32_t before = time_ms();
  sleep_ms(20);
  // Unsigned subtraction keeps the difference right even if the counter wraps during the sleep.
  const uint32_t elapsed = time_ms() - before;
  EXPECT_GE(elapsed, 20u);
  EXPECT_LT(elapsed, 5000u);
}

} // namespace
} // namespace VEX
