#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/field/pipe_press.hpp"
#include "piece_fixture.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace {

// A panel that writes down every call, with the numbers it was given.
class RECORDING_PANEL : public PRESS_PANEL {
public:
  void measure() override { calls.push_back("measure"); }
  VEX::XS_VECTOR2 rest_position() const override { return {800.0f, 600.0f}; }
  VEX::XS_VECTOR2 picture_size() const override { return {120.0f, 80.0f}; }
  void set_ready() override { calls.push_back("ready"); }
  void set_upgraded(bool upgraded) override {
    calls.push_back(upgraded ? "upgraded" : "plain");
  }
  void begin_pressing() override { calls.push_back("begin"); }
  void set_press_progress(float fraction) override {
    progress.push_back(fraction);
  }
  void end_pressing() override { calls.push_back("end"); }
  void set_cooldown_seconds(int32_t seconds) override {
    seconds_.push_back(seconds);
  }
  void slide_out(float fraction) override { slideOut.push_back(fraction); }
  void slide_in(float fraction) override { slideIn.push_back(fraction); }

  std::vector<std::string> calls;
  std::vector<float> progress, slideOut, slideIn;
  std::vector<int32_t> seconds_;
};

class TEST_PRESS_HOST : public PRESS_HOST {
public:
  PRESS_PANEL *find_press_panel() override {
    return hasPanel ? &panel : nullptr;
  }
  float frame_time() const override { return 0.125f; }
  int32_t config_int(const std::string &key) const override {
    return int32_t(config_float(key));
  }
  float config_float(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0.0f : found->second;
  }
  int32_t shop_level(int32_t item) const override {
    return item == 9 ? pressLevel : 0;
  }
  void play_sound(const std::string &name, bool looped, float, float) override {
    sounds.push_back(name + (looped ? " looped" : " once"));
  }

  RECORDING_PANEL panel;
  bool hasPanel = true;
  std::map<std::string, float> config = {
      {"baseSpeedOfCoolDownOfPressInSeconds", 1.0f},
      {"pressMovingTime", 0.25f},
      {"pressAnimationFrameTime", 0.1f}};
  int32_t pressLevel = 0;
  std::vector<std::string> sounds;
};

// Frames of 1/8 second: 3 frames of glide (0.3 s), 4 of pressing (0.5 s),
// 8 of cool-down (1 s), of which 2 slide out (0.25 s), and 2 sliding back.
TEST(PipePress, RunsItsCycleAndSaysOnceThatAPieceIsPressed) {
  TEST_PRESS_HOST host;
  PIPE_PRESS press(&host);
  press.setup();
  EXPECT_EQ(host.panel.calls, (std::vector<std::string>{"measure", "ready"}));
  EXPECT_THAT(press.centre(), IsVector(VEX::XS_VECTOR2(860.0f, 640.0f)));
  EXPECT_EQ(press.cool_down(), 1.0f);
  EXPECT_EQ(press.state(), PRESS_READY);
  EXPECT_TRUE(press.is_free());

  auto piece = test::make_piece(5);
  piece->set_position(500.0f, 700.0f);
  press.accept_piece(std::move(piece));
  EXPECT_EQ(host.sounds, std::vector<std::string>{"sound_tube_box once"});
  EXPECT_FALSE(press.is_free());

  std::vector<int32_t> states;
  int32_t pressed = 0;
  int32_t frames = 0;
  do {
    pressed += press.update();
    states.push_back(press.state());
    ++frames;
  } while (press.state() != PRESS_READY && frames < 100);
  // The glide ends in its third frame, the pressing in its fourth; the
  // cool-down counts from the next frame and the slide back starts in the
  // frame the cool-down ends.
  const std::vector<int32_t> expected = {1, 1, 4, 4, 4, 4, 2, 2,
                                         2, 2, 2, 2, 2, 2, 3, 0};
  EXPECT_EQ(states, expected);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(press.is_free());
  EXPECT_EQ(host.panel.progress,
            (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  // The seconds are shown before each frame's time is added.
  EXPECT_EQ(host.panel.seconds_,
            (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  // The slide ends at its end, off the screen, even when a frame jumps past
  // the moving time: no box stays over the tape for the cool-down.
  EXPECT_EQ(host.panel.slideOut, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(host.panel.slideIn, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(
      host.panel.calls,
      (std::vector<std::string>{"measure", "ready", "begin", "end", "ready"}));
}

TEST(PipePress, TheGlideRunsFromThePieceToTheCentre) {
  TEST_PRESS_HOST host;
  host.hasPanel = false; // without a window the press still runs
  PIPE_PRESS press(&host);
  press.setup();
  EXPECT_THAT(press.centre(), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));
  auto piece = test::make_piece(5);
  piece->set_position(300.0f, 600.0f);
  PIPE_PIECE *held = piece.get();
  press.accept_piece(std::move(piece));
  EXPECT_FALSE(press.update());
  EXPECT_FLOAT_EQ(held->position().x, 300.0f - 300.0f * 0.125f / 0.3f);
  EXPECT_FLOAT_EQ(held->glide_duration(), 0.3f);
  EXPECT_THAT(held->glide_start(), IsVector(VEX::XS_VECTOR2(300.0f, 600.0f)));
  press.draw_piece();

  // A reset during the glide drops the piece and leaves the press ready.
  press.reset();
  EXPECT_TRUE(press.is_free());
  EXPECT_EQ(press.state(), PRESS_READY);
  EXPECT_FALSE(press.update());
  EXPECT_EQ(press.state(), PRESS_READY);
  press.accept_piece(nullptr); // nothing to glide: stays ready
  EXPECT_EQ(press.state(), PRESS_READY);
  EXPECT_EQ(press.finished_piece_id(), -1);
  EXPECT_EQ(press.give_piece(), nullptr);
}

TEST(PipePress, CoolDownTakesTheUpgradeOff) {
  TEST_PRESS_HOST host;
  host.config["baseSpeedOfCoolDownOfPressInSeconds"] = 10.0f;
  host.config["shop_9_upgrade2_value"] = 3.0f;
  host.pressLevel = 2;
  PIPE_PRESS press(&host);
  press.setup();
  EXPECT_EQ(press.cool_down(), 7.0f);
  EXPECT_EQ(host.panel.calls,
            (std::vector<std::string>{"measure", "ready", "upgraded"}));

  host.pressLevel = 0;
  press.compute_cool_down();
  EXPECT_EQ(press.cool_down(), 10.0f);
  press.accept_piece(test::make_piece(1));
  while (press.state() != PRESS_COOLING)
    press.update();
  // Pressing ended: the panel shows 10 in the first cool-down frame, and
  // the press is ready 10 seconds plus the moving time later, less the frame
  // in which both the cool-down ends and the slide back begins.
  int32_t frames = 0;
  while (press.state() != PRESS_READY) {
    press.update();
    ++frames;
    if (frames == 1) {
      EXPECT_EQ(host.panel.seconds_.front(), 10);
      EXPECT_EQ(press.cool_down_left(), 9);
    }
  }
  EXPECT_EQ(frames, 80 + 2 - 1);
}

TEST(PipePress, ShortOrZeroTimesEndTheirStepsAtOnce) {
  TEST_PRESS_HOST host;
  host.config = {{"pressMovingTime", 1.0f}}; // longer than the cool-down
  PIPE_PRESS press(&host);
  press.setup();
  press.accept_piece(test::make_piece(1));
  std::vector<int32_t> states;
  while (press.state() != PRESS_READY) {
    press.update();
    states.push_back(press.state());
  }
  // No pressing time: pressed in one frame. No cool-down: it ends in its
  // first frame, the slide-out cut short after one step.
  EXPECT_EQ(states, (std::vector<int32_t>{1, 1, 4, 2, 3, 3, 3, 3, 3, 3, 3, 0}));
  EXPECT_EQ(host.panel.progress, std::vector<float>{1.0f});
  EXPECT_EQ(host.panel.slideOut, std::vector<float>{0.125f});
  EXPECT_EQ(host.panel.slideIn.size(), 8u);
  EXPECT_EQ(host.panel.slideIn.back(), 1.0f);
}

} // namespace
} // namespace game
