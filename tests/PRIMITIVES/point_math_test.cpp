/*
 * Checks the point helpers: rotating a point in place about a centre, in float and int32_t forms,
 * rotating into an XS_VECTOR2, and the distance between two points, each against hand-worked
 * results.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/point_math.hpp"

namespace VEX {
namespace {

TEST(PointMath, RotatePointAbout) {
  float x = 10.0f;
  float y = 0.0f;
  // A quarter turn counterclockwise takes (10, 0) to (0, 10); cos(PI / 2) is not exactly zero in
  // float, hence the tolerance.
  rotate_point_about(0.0f, 0.0f, x, y, PI / 2);
  EXPECT_NEAR(x, 0.0f, 1e-5f);
  EXPECT_NEAR(y, 10.0f, 1e-5f);

  x = 10.0f;
  y = 0.0f;
  // A zero angle must leave the point exactly where it was, whatever the centre.
  rotate_point_about(5.0f, 5.0f, x, y, 0.0f);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 0.0f);

  // About a centre other than the origin, half a turn.
  x = 3.0f;
  y = 5.0f;
  rotate_point_about(2.0f, 5.0f, x, y, PI);
  EXPECT_NEAR(x, 1.0f, 1e-5f);
  EXPECT_NEAR(y, 5.0f, 1e-5f);
}

TEST(PointMath, RotateIntegerPointTruncates) {
  int32_t x = 10;
  int32_t y = 0;
  // 10 * cos(PI / 4) is about 7.07 and becomes 7 in both coordinates.
  rotate_point_about(0.0f, 0.0f, x, y, PI / 4);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  x = 10;
  y = 0;
  // Here x is about -7.07 and becomes -7, so the cut goes toward zero, not down.
  rotate_point_about(0.0f, 0.0f, x, y, 3 * PI / 4);
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, 7);
}

TEST(PointMath, RotatePointInDouble) {
  // (2, 1) lies one unit right of the centre (1, 1); a quarter turn puts it one unit above, at (1,
  // 2).
  const XS_VECTOR2 p = rotate_point(1.0f, 1.0f, 2.0f, 1.0f, PI / 2);
  EXPECT_NEAR(p.x, 1.0f, 1e-6f);
  EXPECT_NEAR(p.y, 2.0f, 1e-6f);
  const XS_VECTOR2 same = rotate_point(1.0f, 1.0f, 2.5f, 3.5f, 0.0f);
  EXPECT_EQ(same.x, 2.5f);
  EXPECT_EQ(same.y, 3.5f);
}

TEST(PointMath, Distance) {
  EXPECT_EQ(distance(0.0f, 0.0f, 3.0f, -4.0f), 5.0f);
  EXPECT_EQ(distance(1, 1, 4, 5), 5.0f);
  EXPECT_FLOAT_EQ(distance(0, 0, 1, 1), 1.4142135f);
}

} // namespace
} // namespace VEX
