// The engine's loop on a fake millisecond clock and a recording sleep, with
// the renderer on the recording device: no window, no sound, no real time.
// The clock only moves when a test (or the recorded sleep) moves it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SERVICE/loop_sleep.hpp"
#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/time_ms.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_timer.hpp"

namespace VEX {

class EngineLoop : public testing::Test {
public:
  // The fake time in milliseconds, what was slept, and the callbacks' counts.
  static inline uint32_t now = 0;
  static inline std::vector<uint32_t> sleeps;
  static inline int32_t updates = 0;
  static inline int32_t renders = 0;
  // Run inside the update and render callbacks when set.
  static inline void (*on_update)() = nullptr;
  static inline void (*on_render)() = nullptr;

protected:
  static uint32_t fake_clock() { return now; }
  // A sleep lets the time it asked for pass.
  static void recording_sleep(uint32_t ms) {
    sleeps.push_back(ms);
    now += ms;
  }
  static int32_t count_update(intptr_t, intptr_t) {
    ++updates;
    if (on_update)
      on_update();
    return 0;
  }
  static int32_t count_render(intptr_t, intptr_t) {
    ++renders;
    if (on_render)
      on_render();
    return 0;
  }

  void SetUp() override {
    now = 0;
    sleeps.clear();
    updates = renders = 0;
    on_update = on_render = nullptr;
    previous_clock = set_clock(fake_clock);
    previous_sleep = set_loop_sleep(recording_sleep);

    game = std::make_unique<XC_GAME>(nullptr);
    xcGAME = game.get();
    game->running = true;
    timer = std::make_unique<XC_TIMER>();
    timer->output = &xcFRAME_DELTA;
    xcTIMER = timer.get();
    xcFRAME_DELTA = 0.0f;

    auto owned = std::make_unique<XC_RECORDING_DEVICE>();
    device = owned.get();
    renderer = std::make_unique<XC_RENDERER>(std::move(owned));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
    xcRENDERER = renderer.get();

    xcON_UPDATE = &update_record;
    xcON_RENDER = &render_record;
  }

  void TearDown() override {
    xcON_UPDATE = xcON_RENDER = nullptr;
    xcRENDERER = nullptr;
    xcTIMER = nullptr;
    xcGAME = nullptr;
    set_clock(previous_clock);
    set_loop_sleep(previous_sleep);
  }

  // One pass of the loop at the given time.
  int32_t pass_at(uint32_t ms) {
    now = ms;
    return service_frame();
  }

  std::unique_ptr<XC_GAME> game;
  std::unique_ptr<XC_TIMER> timer;
  std::unique_ptr<XC_RENDERER> renderer;
  XC_RECORDING_DEVICE *device = nullptr;
  XS_CALLBACK update_record{count_update, "update", nullptr};
  XS_CALLBACK render_record{count_render, "render", nullptr};
  XF_CLOCK previous_clock = nullptr;
  XF_SLEEP previous_sleep = nullptr;
};

} // namespace VEX
