/*
 * Drives the colour behaviours tick by tick on QUAD, a mesh in a single colour. The behaviours are
 * fades to a target colour on a mesh or on a plain XS_COLOR, analog and pulse alpha blinkers, a
 * lazy blinker and a chart boost. Each tick sets xcFRAME_DELTA and sends BM_TICK. An answer of 0
 * means running and BR_FINISHED means done. FINISH_COUNTER records show whether, and how often, a
 * finish event was raised. The blinker tests run in a fixture holding an XS_RANDOM made with seed
 * 12345.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bot_ticks.hpp"
#include "bots/xc_bot_blink_analog.hpp"
#include "bots/xc_bot_blink_pulse.hpp"
#include "bots/xc_bot_chart_boost.hpp"
#include "bots/xc_bot_color.hpp"
#include "bots/xc_bot_color_xs.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xc_bot_lazy_blinker.hpp"

namespace VEX {
namespace {

// A mesh in one colour.
struct QUAD {
  // Every vertex gets argb. The alpha is the top byte of vertex 0, and uniform compares vertices 1
  // to 3 with vertex 0.
  explicit QUAD(uint32_t argb = 0xFFFFFFFFu) { mesh.set_color(argb); }
  uint32_t color(int i = 0) const { return mesh.get_vertex_color(i); }
  uint8_t alpha() const { return uint8_t(color() >> 24); }
  bool uniform() const {
    for (int i = 1; i < 4; ++i)
      if (color(i) != color())
        return false;
    return true;
  }
  XC_MESH mesh;
};

struct ColourBotTest : ::testing::Test {
  ColourBotTest() : random(12345) {}
  XS_RANDOM random;
};

TEST(ColorBot, AlphaFadeSequence) {
  QUAD quad;
  FINISH_COUNTER counter;
  std::unique_ptr<XC_BOT_COLOR> fade(
      create_bot_color(&quad.mesh, 1.0f, 0x00FFFFFFu, 0.0f));
  EXPECT_EQ(fade->name, "bot_color");
  set_finish_event(*fade, &counter.record);
  std::vector<int> alphas;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tick(*fade, 0.25f), 0);
    alphas.push_back(quad.alpha());
    EXPECT_TRUE(quad.uniform());
  }
  // Each tick draws the colour for the time elapsed before its own step. Alpha 255 * (1 - 0.25) =
  // 191.25 truncates to 191, and the fifth tick, at 1.0 s, finishes on the target.
  EXPECT_EQ(alphas, (std::vector<int>{255, 191, 127, 63}));
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(tick(*fade, 0.25f), BR_FINISHED);
  EXPECT_EQ(quad.color(), 0x00FFFFFFu);
  EXPECT_EQ(counter.calls, 1);
}

TEST(ColorBot, ChannelsMoveBothWays) {
  QUAD quad(0xFF0080FFu);
  XC_BOT_COLOR bot(&quad.mesh, 1.0f, 0x80FF8000u, 0.0f);
  tick(bot, 0.5f);
  tick(bot, 0.5f);
  // Halfway: alpha 255 - 63.5, red 0 + 127.5, green 128, blue 255 - 127.5.
  EXPECT_EQ(quad.color(), 0xBF7F807Fu);
}

TEST(ColorBot, DelayCapturesStartWhenItRunsOut) {
  QUAD quad(0xFF000000u);
  XC_BOT_COLOR bot(&quad.mesh, 1.0f, 0xFF0000FFu, 0.5f);
  // The 0.5 s delay runs out on the second tick, so the start is read then and the blue 0x80 set
  // in between is taken. The next two ticks draw 0x80, then 128 + 127 * 0.5 = 191.5, shown as
  // 0xBF.
  tick(bot, 0.25f);
  quad.mesh.set_color(0xFF000080u);
  tick(bot, 0.25f);
  EXPECT_EQ(bot.start_color.get(), 0xFF000080u);
  tick(bot, 0.5f);
  EXPECT_EQ(quad.color(), 0xFF000080u);
  tick(bot, 0.5f);
  EXPECT_EQ(quad.color(), 0xFF0000BFu);
}

TEST(ColorBot, ZeroDurationAndFinishDuringDelay) {
  QUAD quad;
  // A zero duration finishes on the first tick and writes the target.
  XC_BOT_COLOR now(&quad.mesh, 0.0f, 0x11223344u, 0.0f);
  EXPECT_EQ(tick(now, 0.0f), BR_FINISHED);
  EXPECT_EQ(quad.color(), 0x11223344u);

  QUAD later;
  FINISH_COUNTER counter;
  XC_BOT_COLOR early(&later.mesh, 1.0f, 0x80000000u, 0.5f);
  set_finish_event(early, &counter.record);
  // Finishing during the delay writes the target and raises the event once. The later ticks still
  // answer 0, 0 and BR_FINISHED, write the target over the white again and raise no second event.
  early.message(BM_FINISH, 0, 0, 0, 0);
  EXPECT_EQ(later.color(), 0x80000000u);
  EXPECT_EQ(counter.calls, 1);
  later.mesh.set_color(0xFFFFFFFFu);
  EXPECT_EQ(ticks(early, 0.25f, 3), (std::vector<int32_t>{0, 0, BR_FINISHED}));
  EXPECT_EQ(later.color(), 0x80000000u);
  EXPECT_EQ(counter.calls, 1);
}

TEST(ColorBot, XsVariantChangesOnlyTheVariable) {
  XS_COLOR colour(0xFF000000u);
  std::unique_ptr<XC_BOT_COLOR_XS> bot(
      create_bot_color_xs(&colour, 1.0f, 0xFF0000FFu, 0.0f));
  std::vector<uint32_t> seen;
  for (int i = 0; i < 5; ++i) {
    tick(*bot, 0.25f);
    seen.push_back(colour.get());
  }
  // The ticks draw t = 0, .25, .5, .75 and 1. Blue 63.75, 127.5 and 191.25 truncate to 0x3F, 0x7F
  // and 0xBF.
  EXPECT_EQ(seen, (std::vector<uint32_t>{0xFF000000u, 0xFF00003Fu, 0xFF00007Fu,
                                         0xFF0000BFu, 0xFF0000FFu}));
}

TEST(ColorBot, DeletedByContainerAfterFinishing) {
  QUAD quad;
  XC_BOT_CONTAINER box;
  box.add(create_bot_color(&quad.mesh, 0.5f, 0u, 0.0f));
  xcFRAME_DELTA = 0.25f;
  // With 0.25 s frames and a 0.5 s fade, the third update finishes it and the container drops it.
  for (int i = 0; i < 3; ++i)
    box.update();
  EXPECT_EQ(box.size(), 0u);
  EXPECT_EQ(quad.color(), 0u);
}

TEST_F(ColourBotTest, AnalogWithoutSeriesNeverPausesOrEnds) {
  QUAD quad(0xFF204060u);
  std::unique_ptr<XC_BOT_BLINK_ANALOG> blink(create_bot_blink_analog(
      &quad.mesh, 0, 256, 0.1f, 0.3f, 0, 1.0f, 0, 0.5f, 0.0f));
  EXPECT_EQ(blink->name, "bot_blink_analog");
  // With no series the blinker never ends: 200 ticks are 10 s. Only alpha changes, and the colour
  // channels keep their values.
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(tick(*blink, 0.05f), 0);
  EXPECT_EQ(quad.color() & 0xFFFFFFu, 0x204060u);
  EXPECT_TRUE(quad.uniform());
}

TEST_F(ColourBotTest, AnalogEndsOpaqueInOwnColour) {
  QUAD quad(0x80204060u);
  FINISH_COUNTER counter;
  XC_BOT_BLINK_ANALOG blink(&quad.mesh, 0, 200, 0.2f, 0.4f, 3, 0.5f, 0, 2.0f,
                            0.5f);
  set_finish_event(blink, &counter.record);
  float time = 0.0f;
  int32_t answer = 0;
  // The loop stops on the finishing answer, or after 10 s as a guard.
  while (answer == 0 && time < 10.0f) {
    answer = tick(blink, 0.05f);
    time += 0.05f;
  }
  EXPECT_EQ(answer, BR_FINISHED);
  // The delay plus about the total time.
  EXPECT_NEAR(time, 2.55f, 0.06f);
  EXPECT_EQ(quad.color(), 0xFF204060u);
  EXPECT_TRUE(quad.uniform());
  // Stored, never fired.
  EXPECT_EQ(counter.calls, 0);
}

TEST_F(ColourBotTest, AnalogSlidesByItsSpeed) {
  QUAD quad(0x00FFFFFFu);
  // Change times fixed at 1 s, targets fixed at 100.
  XC_BOT_BLINK_ANALOG blink(&quad.mesh, 100, 101, 1.0f, 1.0f, 0, 0.0f, 1, 0.0f,
                            0.0f);
  std::vector<int> alphas;
  for (int i = 0; i < 4; ++i) {
    // Targets are fixed at 100 and the change time at 1 s, so the speed is 100 per second. Each
    // 0.25 s tick adds 25.
    tick(blink, 0.25f);
    alphas.push_back(quad.alpha());
  }
  EXPECT_EQ(alphas, (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(ColourBotTest, BlinkersEndingBeforeFirstChangeKeepMeshColour) {
  // The total time runs out before any change: the mesh must end opaque in
  // its own colour, not white.
  QUAD analog_quad(0x40102030u);
  XC_BOT_BLINK_ANALOG analog(&analog_quad.mesh, 0, 255, 1.0f, 1.0f, 2, 0.0f, 0,
                             0.0f, 0.0f);
  EXPECT_EQ(tick(analog, 0.1f), BR_FINISHED);
  EXPECT_EQ(analog_quad.color(), 0xFF102030u);

  QUAD pulse_quad(0x40102030u);
  XC_BOT_BLINK_PULSE pulse(&pulse_quad.mesh, 0, 255, 5.0f, 5.0f, 2, 0.0f, 0,
                           1.0f, 0.0f);
  // The pulse keeps the mesh's 0x40 alpha for four ticks and writes opaque on the fifth.
  EXPECT_EQ(ticks(pulse, 0.25f, 4), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(pulse_quad.color(), 0x40102030u);
  EXPECT_EQ(tick(pulse, 0.25f), BR_FINISHED);
  EXPECT_EQ(pulse_quad.color(), 0xFF102030u);
}

TEST_F(ColourBotTest, AnalogZeroChangeTimeJumpsWithoutNaN) {
  QUAD quad(0xFF000000u);
  XC_BOT_BLINK_ANALOG blink(&quad.mesh, 60, 61, 0.0f, 0.0f, 0, 0.0f, 1, 0.0f,
                            0.0f);
  // A zero change time sets alpha straight to the target and leaves the speed at 0 rather than
  // dividing by zero.
  tick(blink, 0.1f);
  EXPECT_EQ(quad.alpha(), 60);
  EXPECT_EQ(blink.alpha_speed, 0.0f);
}

TEST_F(ColourBotTest, PulseJumpsAfterHoldTimeAndNeverDrawsMax) {
  QUAD quad(0xFF102030u);
  std::unique_ptr<XC_BOT_BLINK_PULSE> pulse(create_bot_blink_pulse(
      &quad.mesh, 0, 1, 0.5f, 0.5f, 0, 0.0f, 1, 0.0f, 0.0f));
  EXPECT_EQ(pulse->name, "bot_blink_pulse");
  // A target range of 0 to 1 always gives 0, so 1 is never drawn. The 0.5 s hold lets the jump
  // come on the third tick, as ticks draw the time before their step.
  EXPECT_EQ(ticks(*pulse, 0.25f, 2), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(quad.alpha(), 255); // held its own alpha so far
  tick(*pulse, 0.25f);
  EXPECT_EQ(quad.color(), 0x00102030u);
  for (int i = 0; i < 20; ++i) {
    tick(*pulse, 0.25f);
    EXPECT_EQ(quad.alpha(), 0);
  }
}

TEST_F(ColourBotTest, PulseSeriesPausesBetweenSeries) {
  QUAD quad(0xFF000000u);
  XC_BOT_BLINK_PULSE pulse(&quad.mesh, 10, 11, 0.0f, 0.0f, 2, 0.5f, 1, 0.0f,
                           0.0f);
  // Jumps on every tick (hold 0), two per series, then a 0.5 s pause.
  for (int i = 0; i < 2; ++i)
    tick(pulse, 0.25f);
  // Hold 0 gives one change per tick. After two changes the 0.5 s pause takes two ticks, and the
  // next tick starts a new series.
  EXPECT_EQ(pulse.changes_done, 2);
  ticks(pulse, 0.25f, 2);
  EXPECT_EQ(pulse.changes_done, 2);
  EXPECT_EQ(pulse.pause_left, 0.0f);
  tick(pulse, 0.25f);
  EXPECT_EQ(pulse.changes_done, 1);
}

TEST(LazyBlinker, FadesInOncePausesAndGoesIdle) {
  QUAD quad(0x00FFFFFFu);
  std::unique_ptr<XC_BOT_LAZY_BLINKER> lazy(
      create_bot_lazy_blinker(&quad.mesh, 0, 1.0f, 0.5f, 77));
  EXPECT_EQ(lazy->name, "bot_lazy_blinker");
  // Unarmed: idle.
  ticks(*lazy, 0.25f, 3);
  EXPECT_EQ(quad.alpha(), 0);
  lazy->blink_once(0.0f);
  std::vector<int> alphas;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tick(*lazy, 0.25f), 0);
    alphas.push_back(quad.alpha());
  }
  // Fade 0, .25, .5, .75 (never the end colour), then the half-second pause.
  EXPECT_EQ(alphas, (std::vector<int>{0, 64, 128, 191, 191, 191}));
  EXPECT_EQ(lazy->state, 0);
  tick(*lazy, 0.25f);
  // When the pause ends, state becomes 1 with no blinks left, and the alpha stays at 191 from then
  // on.
  EXPECT_EQ(lazy->state, 1);
  EXPECT_EQ(lazy->blinks_left, 0);
  ticks(*lazy, 0.25f, 4);
  EXPECT_EQ(quad.alpha(), 191);
}

TEST(LazyBlinker, ToggleWithDelayPreparesWhenDelayEnds) {
  QUAD quad(0xFF000000u);
  XC_BOT_LAZY_BLINKER lazy(&quad.mesh, 0, 0.5f, 0.0f, 0);
  // Toggling sets state 1 at once even with a delay. The start is read only when the delay ends,
  // so the blue set here is taken and alpha heads down by 1.
  lazy.toggle(0.5f);
  EXPECT_EQ(lazy.state, 1);
  quad.mesh.set_color(0xFF0000FFu);
  ticks(lazy, 0.25f, 2);
  EXPECT_EQ(lazy.fade_start.b, 1.0f);
  EXPECT_EQ(lazy.fade_change.a, -1.0f);
  tick(lazy, 0.25f);
  tick(lazy, 0.25f);
  // The second tick after the delay draws 0.25 s of a 0.5 s fade out, so alpha is 127.5, rounded
  // to 0x80.
  EXPECT_EQ(quad.color(), 0x800000FFu);
}

TEST(ChartBoost, FinishesOnFirstTick) {
  std::unique_ptr<XC_BOT_CHART_BOOST> boost(
      create_bot_chart_boost("a", "b", 3));
  EXPECT_EQ(boost->name, "nonamed");
  EXPECT_EQ(boost->priority, 0.0f);
  EXPECT_EQ(boost->second_text, "b");
  EXPECT_EQ(boost->number, 3);
  // The chart boost ignores finish messages and answers 0. Only the first tick ends it.
  EXPECT_EQ(boost->message(BM_FINISH, 0, 0, 0, 0), 0);
  EXPECT_EQ(boost->message(BM_SET_FINISH_EVENT, 0, 0, 0, 0), 0);
  EXPECT_EQ(tick(*boost, 0.1f), BR_FINISHED);
}

} // namespace
} // namespace VEX
