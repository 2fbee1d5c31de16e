// The update and render gates of the main loop, pass by pass on a fake
// clock.
#include <gtest/gtest.h>

#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/engine_fixture.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_thread.hpp"

namespace VEX {
namespace {

using GateTest = EngineLoop;

TEST_F(GateTest, UpdateRunsOncePerPeriodAndEarlyPassesSleepTheRestRoundedUp) {
  game->max_ups = 60;
  game->max_fps = 0;
  struct PASS {
    uint32_t at;
    int32_t updates;  // total after the pass
    int32_t sleep;    // -1: the pass did not sleep
    float frame_time; // xcFRAME_DELTA after the pass
  };
  const PASS passes[] = {
      {10, 0, 7, 0.0f},    // 16.67 ms due: 6.67 left, 7 slept
      {16, 0, 1, 0.0f},    // 0.67 ms left: a whole one, never 0
      {17, 1, -1, 0.017f}, // due: the frame timer saw 17 ms
      {20, 1, 14, 0.017f}, // the second is due at 33.33 ms
      {33, 1, 1, 0.017f},  // 0.33 ms left
      {34, 2, -1, 0.017f}, // due
      {51, 3, -1, 0.017f}, // due at 50 ms
      {60, 3, 7, 0.017f},  // due at 66.67 ms
  };
  for (const PASS &p : passes) {
    sleeps.clear();
    EXPECT_EQ(pass_at(p.at), XR_FRAME_DONE) << p.at;
    EXPECT_EQ(updates, p.updates) << p.at;
    if (p.sleep < 0)
      EXPECT_TRUE(sleeps.empty()) << p.at;
    else
      EXPECT_EQ(sleeps, std::vector<uint32_t>{uint32_t(p.sleep)}) << p.at;
    EXPECT_FLOAT_EQ(xcFRAME_DELTA, p.frame_time) << p.at;
  }
  // With no frame limit every pass draws, updated or not.
  EXPECT_EQ(renders, 8);
}

TEST_F(GateTest, WithoutLimitsEveryPassUpdatesAndRendersWithoutSleeping) {
  game->max_ups = 0;
  game->max_fps = 0;
  for (uint32_t at : {0u, 0u, 1u, 1u, 5u})
    EXPECT_EQ(pass_at(at), XR_FRAME_DONE);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(renders, 5);
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(GateTest, RenderGateAddsTheLastUpdatesDurationOnEveryPass) {
  // Kept as the game has always paced its frames: a pass whose update was
  // skipped still counts the last update's duration towards the next frame,
  // so with both limits at 60 four frames are drawn within 26 ms, from one
  // update.
  game->max_ups = 60;
  game->max_fps = 60;
  const uint32_t times[] = {17, 20, 25, 26};
  for (int i = 0; i < 4; ++i) {
    pass_at(times[i]);
    EXPECT_EQ(renders, i + 1) << times[i];
    EXPECT_FLOAT_EQ(game->render_time, 0.017f * float(i + 1)) << times[i];
  }
  EXPECT_EQ(updates, 1);
}

// Two seconds of fake time, each pass costing a millisecond in the callback
// that runs on every pass (`every_pass`) and each sleep the time it asked
// for. The rate must read 0 all through the first second and hold the limit
// after it; `counter` is what it counts.
void expect_rate_held(XC_GAME &game, int32_t XS_GAME_SETTINGS::*rate,
                      const int32_t &counter, void (*&every_pass)()) {
  every_pass = [] { ++EngineLoop::now; };
  int32_t in_first_second = 0;
  for (int32_t guard = 0; EngineLoop::now < 2000 && guard < 100000; ++guard) {
    service_frame();
    if (EngineLoop::now < 1000) {
      EXPECT_EQ(game.*rate, 0) << EngineLoop::now;
      in_first_second = counter;
    }
  }
  ASSERT_GE(EngineLoop::now, 2000u);
  EXPECT_NEAR(in_first_second, 60, 1);
  EXPECT_NEAR(counter, 120, 1);
  EXPECT_EQ(game.*rate, 60);
  for (uint32_t ms : EngineLoop::sleeps)
    EXPECT_LE(ms, 17u);
}

TEST_F(GateTest, UpsStaysZeroUntilTheFirstSecondThenHoldsTheLimit) {
  game->max_ups = 60;
  game->max_fps = 0;
  expect_rate_held(*game, &XS_GAME_SETTINGS::ups, updates, on_render);
}

TEST_F(GateTest, FpsStaysZeroUntilTheFirstSecondThenHoldsTheLimit) {
  // Every pass updates, so the render gate's time is the real time.
  game->max_ups = 0;
  game->max_fps = 60;
  expect_rate_held(*game, &XS_GAME_SETTINGS::fps, renders, on_update);
}

TEST_F(GateTest, ClearedRunningMeansNoRenderOnThatPass) {
  on_update = [] { xcGAME->running = false; };
  EXPECT_EQ(pass_at(0), XR_NOT_RUNNING);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(renders, 0);
  // A loop that is not running does not update either.
  EXPECT_EQ(pass_at(1), XR_NOT_RUNNING);
  EXPECT_EQ(updates, 1);
}

TEST_F(GateTest, SkippedFrameIsNeitherDrawnNorCounted) {
  game->max_fps = 0;
  device->statuses = {XE_DEVICE_STATUS::lost, XE_DEVICE_STATUS::needs_reset};
  pass_at(1);
  pass_at(2);
  EXPECT_EQ(renders, 0);
  EXPECT_EQ(game->frame_count, 0);
  pass_at(3);
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(game->frame_count, 1);
}

class RunTest : public EngineLoop {
protected:
  static inline int32_t starts = 0, exits = 0;
  static int32_t count_start(intptr_t, intptr_t) { return ++starts; }
  static int32_t count_exit(intptr_t, intptr_t) {
    ++exits;
    return 42;
  }

  void SetUp() override {
    EngineLoop::SetUp();
    starts = exits = 0;
    xcON_START = &start_record;
    xcON_EXIT = &exit_record;
    xcINPUT = &input;
    xcRANDOM = &random;
    game->running = false;
    game->max_ups = game->max_fps = 0;
  }
  void TearDown() override {
    xcON_START = xcON_EXIT = nullptr;
    xcINPUT = nullptr;
    xcRANDOM = nullptr;
    EngineLoop::TearDown();
  }

  XS_CALLBACK start_record{count_start, "start", nullptr};
  XS_CALLBACK exit_record{count_exit, "exit", nullptr};
  XC_INPUT input;
  XS_RANDOM random{0};
};

TEST_F(RunTest, LoopsUntilRunningIsClearedThenRaisesExitAndStopsTheAudio) {
  on_update = [] {
    EXPECT_TRUE(sound_thread_running());
    EXPECT_EQ(starts, 1);
    if (updates == 3)
      xcGAME->running = false;
  };
  EXPECT_EQ(service_run(game.get()), 42);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(renders, 2);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(game->running);
  EXPECT_FALSE(sound_thread_running());
}

// OpenAL would otherwise find the device open at exit and say so.
TEST_F(RunTest, NormalEndClosesTheSoundDevice) {
  XC_SOUND_DEVICE sound;
  sound.open();
  const bool opened = sound.is_open();
  xcSOUND_DEVICE = &sound;
  on_update = [] { xcGAME->running = false; };
  EXPECT_EQ(service_run(game.get()), 42);
  EXPECT_FALSE(sound.is_open());
  EXPECT_EQ(xcSOUND_DEVICE, &sound);
  xcSOUND_DEVICE = nullptr;
  if (!opened)
    GTEST_SKIP() << "no sound device to close here";
}

TEST_F(RunTest, MissingServiceAnswersZeroAtOnce) {
  XC_INPUT **input_slot = &xcINPUT;
  XC_RENDERER **renderer_slot = &xcRENDERER;
  XS_RANDOM **random_slot = &xcRANDOM;
  for (int missing = 0; missing < 4; ++missing) {
    XC_INPUT *input_was = xcINPUT;
    XC_RENDERER *renderer_was = xcRENDERER;
    XS_RANDOM *random_was = xcRANDOM;
    XC_GAME *target = game.get();
    if (missing == 0)
      *input_slot = nullptr;
    else if (missing == 1)
      *renderer_slot = nullptr;
    else if (missing == 2)
      *random_slot = nullptr;
    else
      target = nullptr;
    EXPECT_EQ(service_run(target), 0) << missing;
    xcINPUT = input_was, xcRENDERER = renderer_was, xcRANDOM = random_was;
  }
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(sound_thread_running());
}

} // namespace
} // namespace VEX
