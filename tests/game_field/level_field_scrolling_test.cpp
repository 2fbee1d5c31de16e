#include <gtest/gtest.h>

#include <cmath>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "test_field_host.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace {

constexpr const char *INTRO_TIME = "timeOfScrollingFieldBeforeLevelStart";

struct SCROLLING : testing::Test {
  void set_up(int32_t kind, int32_t width, int32_t height,
              int32_t screen = 1024) {
    host.screenWidth = screen;
    data = test::make_level(width, height);
    data.scrollingType = kind;
    field.setup(data);
    host.moves.clear();
  }
  float moved_x() const {
    float sum = 0.0f;
    for (const auto &m : host.moves)
      sum += m.a;
    return sum;
  }
  float moved_y() const {
    float sum = 0.0f;
    for (const auto &m : host.moves)
      sum += m.b;
    return sum;
  }
  // Runs the intro; the number of frames it took, or -1 past the limit.
  int32_t run_intro(int32_t limit = 10000) {
    field.compute_scroll_speed();
    for (int32_t frame = 1; frame <= limit; ++frame)
      if (field.update_intro_scroll() == FIELD_SCROLL_STILL)
        return frame;
    return -1;
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
};

TEST_F(SCROLLING, OriginsOfEveryKindOnBothScreens) {
  const struct {
    int32_t kind, width, height, screen;
    float startX, startY, endX, endY;
  } cases[] = {
      {0, 15, 10, 1024, 137, 110, 137, 110},   // fits: start is end
      {0, 15, 300, 1366, 308, -14390, 308, 0}, // tall: ends at the top
      {1, 15, 10, 1024, 0, 75, 0, 75},         // fits
      {1, 60, 10, 1366, 0, 75, -1634, 75},     // wide: ends at the right
      {2, 20, 10, 1366, 183, 0, 183, 0},       // fits
      {2, 15, 30, 1024, 137, 0, 137, -750},    // tall: ends at the bottom
      {3, 60, 10, 1024, -1976, 325, 0, 75},    // wide: ends at the left
      {3, 20, 20, 1366, 366, -425, 366, -175}, // fits across, tall
  };
  for (const auto &c : cases) {
    set_up(c.kind, c.width, c.height, c.screen);
    const auto label = testing::Message()
                       << "kind " << c.kind << " " << c.width << "x" << c.height
                       << " on " << c.screen;
    EXPECT_THAT(field.start_origin(),
                IsVector(VEX::XS_VECTOR2(c.startX, c.startY)))
        << label;
    EXPECT_THAT(field.end_origin(), IsVector(VEX::XS_VECTOR2(c.endX, c.endY)))
        << label;
    // Every level first shows its end, in the field and its drawing.
    EXPECT_THAT(field.origin(), IsVector(field.end_origin())) << label;
    EXPECT_THAT(host.lastView->origin(), IsVector(field.end_origin())) << label;
    EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_INTRO) << label;
  }
}

TEST_F(SCROLLING, IntroArrivesExactlyAtTheStart) {
  host.config[INTRO_TIME] = 10.0f;
  const struct {
    int32_t kind, width, height;
    float speed; // whole pixels per second once truncated
  } cases[] = {
      {0, 15, 300, 1439.0f}, // (15000 - 610) / 10
      {1, 60, 10, 197.6f},   // (3000 - 1024) / 10
      {2, 15, 30, 75.0f},
      {3, 60, 10, 197.6f},
  };
  for (const auto &c : cases) {
    set_up(c.kind, c.width, c.height);
    const VEX::XS_VECTOR2 end = field.end_origin();
    const VEX::XS_VECTOR2 start = field.start_origin();
    const int32_t frames = run_intro();
    EXPECT_FLOAT_EQ(field.intro_speed(), c.speed) << c.kind;
    const bool vertical = c.kind % 2 == 0;
    const float distance =
        vertical ? std::fabs(start.y - end.y) : std::fabs(start.x - end.x);
    const float step = std::trunc(c.speed) * host.frameTime;
    EXPECT_EQ(frames, int32_t(std::ceil(distance / step))) << c.kind;
    // Only the scrolling axis moves.
    const VEX::XS_VECTOR2 arrived = vertical ? VEX::XS_VECTOR2(end.x, start.y)
                                             : VEX::XS_VECTOR2(start.x, end.y);
    EXPECT_THAT(field.origin(), IsVector(arrived)) << c.kind;
    EXPECT_THAT(host.lastView->origin(), IsVector(arrived)) << c.kind;
    // The scene's effects moved with the field, the last step only as far
    // as the start.
    EXPECT_NEAR(moved_x(), arrived.x - end.x, 0.05f) << c.kind;
    EXPECT_NEAR(moved_y(), arrived.y - end.y, 0.05f) << c.kind;
  }
  set_up(0, 15, 10); // start is end: over in the first frame
  EXPECT_EQ(run_intro(), 1);
}

TEST_F(SCROLLING, AnUnusableIntroTimePlacesTheFieldAtOnce) {
  // None, negative, or so long that the speed truncates to nothing.
  for (const float seconds : {0.0f, -3.0f, 1e9f}) {
    host.config[INTRO_TIME] = seconds;
    set_up(0, 15, 300);
    EXPECT_EQ(run_intro(), 1) << seconds;
    EXPECT_THAT(field.origin(), IsVector(field.start_origin())) << seconds;
    EXPECT_FLOAT_EQ(moved_y(), -14390.0f) << seconds;
  }
  // So short the field jumps past the start in one frame and is put back.
  host.config[INTRO_TIME] = 1e-20f;
  set_up(1, 60, 10);
  EXPECT_EQ(run_intro(), 1);
  EXPECT_THAT(field.origin(), IsVector(field.start_origin()));
}

TEST_F(SCROLLING, FollowsATargetAndStopsOnIt) {
  host.tutorialStep = 1;
  set_up(0, 15, 30); // start (137, -890), end (137, 0)
  field.set_origin(137.0f, -400.0f);
  test::put_pipe(data, 3, 20, 1, 90); // opens into (3, 19), centred at y 575
  field.rebuild_open_connections();
  field.follow_open_connections();
  ASSERT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET);
  EXPECT_EQ(field.scroll_direction(), 0);
  EXPECT_FLOAT_EQ(field.scroll_target().y, -425.0f);
  int32_t frames = 0;
  while (field.scroll_state() == FIELD_SCROLL_TO_TARGET && frames < 100) {
    field.update(16.0f);
    ++frames;
    if (field.scroll_state() == FIELD_SCROLL_TO_TARGET) {
      EXPECT_GE(field.origin().y, -425.0f); // not there yet
    }
  }
  // 25 pixels at 175 pixels per second, arriving strictly past it.
  EXPECT_EQ(frames, 10);
  EXPECT_THAT(field.origin(), IsVector(VEX::XS_VECTOR2(137.0f, -425.0f)));
  EXPECT_THAT(host.lastView->origin(), IsVector(field.origin()));
  EXPECT_FLOAT_EQ(moved_y(), -25.0f); // the overshoot is not reported
  // The tutorial's arrows moved with every step, then were placed again.
  ASSERT_EQ(host.arrows.size(), size_t(11));
  EXPECT_FLOAT_EQ(host.arrows[0].a, -175.0f / 64.0f);
  EXPECT_EQ(host.arrows.back().a, 0.0f);
  EXPECT_EQ(host.arrows.back().b, 1.0f);
  EXPECT_EQ(host.closeUps, 0);
}

TEST_F(SCROLLING, StaysCentredAcrossAScreenWidthSwitch) {
  host.config[INTRO_TIME] = 2.0f;
  for (const int32_t kind : {0, 2}) {
    set_up(kind, 15, 30);
    run_intro();
    const test::RECORDING_FIELD_VIEW *view = host.lastView;
    const VEX::XS_VECTOR2 before = field.origin();
    host.screenWidth = 1366;
    field.shift_for_screen_width(1024); // the width before the switch
    LEVEL_DATA wideData = test::make_level(15, 30);
    wideData.scrollingType = kind;
    LEVEL_FIELD wide(&host);
    wide.setup(wideData);
    EXPECT_THAT(field.start_origin(), IsVector(wide.start_origin())) << kind;
    EXPECT_THAT(field.end_origin(), IsVector(wide.end_origin())) << kind;
    EXPECT_THAT(field.origin(),
                IsVector(before + VEX::XS_VECTOR2(171.0f, 0.0f)))
        << kind;
    EXPECT_THAT(view->origin(), IsVector(field.origin())) << kind;
    EXPECT_EQ(view->log.back(), "visible window") << kind;
    host.screenWidth = 1024;
    field.shift_for_screen_width(1366);
    EXPECT_THAT(field.origin(), IsVector(before)) << kind;
    field.shift_for_screen_width(1024); // no switch at all: nothing moves
    EXPECT_THAT(field.origin(), IsVector(before)) << kind;
  }
  // Scrolling from the left edge: only the far end follows the width.
  set_up(1, 60, 10);
  run_intro();
  host.screenWidth = 1366;
  field.shift_for_screen_width(1024);
  EXPECT_THAT(field.origin(), IsVector(VEX::XS_VECTOR2(0.0f, 75.0f)));
  EXPECT_EQ(field.start_origin().x, 0.0f);
  EXPECT_EQ(field.end_origin().x, -1634.0f);
}

} // namespace
} // namespace game
