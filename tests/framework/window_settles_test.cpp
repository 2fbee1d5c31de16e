// A window that says it has opened stands where it comes to rest: the frame
// that reports ANIM_OPENED (and runs on_opened) draws it at its place, for
// every opening effect and both kinds of placement.
#include <gtest/gtest.h>

#include <string>

#include "window_fixture.hpp"

namespace framework_tests {
namespace {

using VEX_GF::ANIM_OPENED;

TEST_F(WindowTest, AWindowThatReportsItselfOpenStandsWhereItSettles) {
  const char *const placements[] = {
      "",
      "_typePos='POS_IN_PIX' _position='100 200'",
      "_typePos='POS_RELATIVE' _position='0.25 0.5'",
  };
  const char *const openings[] = {
      "SH_MOVE_DOWN", "SH_MOVE_UP", "SH_MOVE_LEFT", "SH_MOVE_RIGHT",
      "SH_MOMENTAL",  "SH_FADE",    "SH_SPIN"};
  for (const char *placement : placements) {
    for (const char *opening : openings) {
      const std::string xml = std::string("<window ") + placement +
                              " _typeOpen='" + opening + "'/>";
      const auto window = window_of(xml);
      window->load_resources();
      window->open();
      int frames_run = 0;
      for (; frames_run < 200 && window->get_animation() != ANIM_OPENED;
           ++frames_run)
        window->update();
      ASSERT_EQ(window->get_animation(), ANIM_OPENED) << xml;
      const float x = x_of(*window), y = y_of(*window);
      frames(*window, 10);
      EXPECT_FLOAT_EQ(x, x_of(*window)) << xml;
      EXPECT_FLOAT_EQ(y, y_of(*window)) << xml;
    }
  }
}

} // namespace
} // namespace framework_tests
