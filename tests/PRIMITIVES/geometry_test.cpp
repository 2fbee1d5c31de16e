#include <gtest/gtest.h>

#include <cmath>

#include "PRIMITIVES/geometry.hpp"
#include "PRIMITIVES/point_math.hpp"

namespace VEX {
namespace {

TEST(Geometry, Clamp) {
  EXPECT_EQ(clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(clamp(2.0f, 0.0f, 3.0f), 2.0f);
  // min wins when the bounds cross.
  EXPECT_EQ(clamp(2.0f, 5.0f, 1.0f), 5.0f);
}

TEST(Geometry, PointInRectIsStrict) {
  const std::pair<XS_POINT, bool> cases[] = {
      {{5, 5}, true},  {{0, 5}, false},  {{10, 5}, false},
      {{5, 0}, false}, {{5, 10}, false}, {{1, 9}, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(point_in_rect(c.first, 0, 0, 10, 10), c.second)
        << c.first.to_str();
}

class SquareTest : public ::testing::Test {
protected:
  const std::vector<XS_VECTOR2> square = {
      {0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
  const std::vector<XS_POINT> int_square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
};

TEST_F(SquareTest, PointInPolygon) {

  struct CASE {
    int32_t x;
    int32_t y;
    bool inside;
  };
  const CASE cases[] = {
      {5, 5, true},   {10, 5, true},  {5, 10, true},  {0, 5, false},
      {5, 0, false},  {11, 5, false}, {-1, 5, false}, {5, 11, false},
      {10, 10, true}, {0, 0, false},
  };
  for (const CASE &c : cases) {
    EXPECT_EQ(point_in_polygon(square, float(c.x), float(c.y)), c.inside)
        << c.x << ", " << c.y;
    EXPECT_EQ(point_in_polygon(int_square, c.x, c.y), c.inside)
        << c.x << ", " << c.y << " (integer)";
  }
  EXPECT_FALSE(point_in_polygon(std::vector<XS_VECTOR2>{}, 0.0f, 0.0f));
  EXPECT_FALSE(point_in_polygon(std::vector<XS_POINT>{}, 0, 0));
}

TEST(Geometry, PointInPolygonEvenOddAndIntegerCrossing) {
  // A concave "U": the notch between the arms is outside.
  const std::vector<XS_POINT> u = {{0, 0}, {3, 0}, {3, 6}, {6, 6},
                                   {6, 0}, {9, 0}, {9, 9}, {0, 9}};
  EXPECT_TRUE(point_in_polygon(u, 1, 3));
  EXPECT_FALSE(point_in_polygon(u, 4, 3));
  EXPECT_TRUE(point_in_polygon(u, 4, 8));

  // Integer crossings truncate: the edge from (3, 10) to (0, 0) crosses
  // y = 5 at 3 + (-15 / 10) = 3 - 1 = 2 instead of 1.5, so x = 2 lies on it
  // (outside) in integers but right of it (inside) in floats.
  const std::vector<XS_POINT> slanted = {{0, 0}, {3, 10}, {20, 10}, {20, 0}};
  const std::vector<XS_VECTOR2> slanted_f = {
      {0, 0}, {3, 10}, {20, 10}, {20, 0}};
  EXPECT_FALSE(point_in_polygon(slanted, 2, 5));
  EXPECT_TRUE(point_in_polygon(slanted, 3, 5));
  EXPECT_TRUE(point_in_polygon(slanted_f, 2.0f, 5.0f));
  EXPECT_FALSE(point_in_polygon(slanted_f, 1.5f, 5.0f));
  // Coordinates whose crossing product overflows 32 bits.
  const std::vector<XS_POINT> big = {
      {0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
  EXPECT_TRUE(point_in_polygon(big, 50000, 99999));
}

TEST_F(SquareTest, PointInPolygonAtUsesTheWorldPosition) {

  XS_TRANSFORM3 parent;
  parent.set_position(60.0f, 40.0f, 0.0f);
  XS_TRANSFORM3 t;
  t.set_position(40.7f, 60.0f, 0.0f);
  t.set_scale(5.0f, 5.0f, 1.0f);    // plays no part
  t.set_rotation(0.0f, 0.0f, 1.0f); // plays no part
  t.parent = &parent;               // world position (100.7, 100)

  EXPECT_TRUE(point_in_polygon_at(square, 105.0f, 105.0f, t));
  EXPECT_FALSE(point_in_polygon_at(square, 95.0f, 105.0f, t));
  // x - 100.7 = 0.3 is inside in floats; the integer form truncates the
  // position to 100, so 101 - 100 = 1 is inside too, and 100 on the left edge
  // is not.
  EXPECT_TRUE(point_in_polygon_at(square, 101.0f, 105.0f, t));
  EXPECT_TRUE(point_in_polygon_at(int_square, 101, 105, t));
  EXPECT_FALSE(point_in_polygon_at(int_square, 100, 105, t));
  EXPECT_FALSE(point_in_polygon_at(square, 100.5f, 105.0f, t));
}

TEST(Geometry, DampedOscillation) {
  EXPECT_EQ(damped_oscillation(0.0f, 3.0f, 2.0f, 1.0f), 0.0f);
  for (const float t : {0.1f, 0.3f, 0.8f})
    EXPECT_FLOAT_EQ(damped_oscillation(t, 2.0f, 3.0f, 0.0f),
                    3.0f * std::sin(TWO_PI * 2.0f * t));
  EXPECT_NEAR(damped_oscillation(0.25f, 1.0f, 1.0f, 1.0f),
              1.0f / std::exp(PI / 2), 1e-5f);
  EXPECT_NEAR(damped_oscillation(0.25f, 1.0f, 1.0f, 1.0f), 0.208f, 1e-3f);
  // A negative damping large enough to push the divisor under 0.001.
  EXPECT_EQ(damped_oscillation(0.25f, 1.0f, 1.0f, -5.0f), 0.0f);
  EXPECT_NE(damped_oscillation(0.25f, 1.0f, 1.0f, -4.0f), 0.0f);
}

} // namespace
} // namespace VEX
