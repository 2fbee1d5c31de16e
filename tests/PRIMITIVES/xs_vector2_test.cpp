/*
 * Checks the two-component float vector against fixed numbers. It covers arithmetic by parts and
 * by scalar, indexing, lengths, normalizing, direction angles, the angle from one vector to
 * another, comparisons, and the text that to_str writes and by_str reads back. Each test builds
 * its own vectors, so no test depends on another's state.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "vector_matcher.hpp"

namespace VEX {
namespace {

TEST(Vector2, Arithmetic) {
  XS_VECTOR2 a(1.0f, 2.0f);
  const XS_VECTOR2 b(3.0f, 5.0f);
  EXPECT_THAT(a + b, IsVector(XS_VECTOR2(4.0f, 7.0f)));
  EXPECT_THAT(b - a, IsVector(XS_VECTOR2(2.0f, 3.0f)));
  // Products and quotients of two vectors are taken part by part: (1, 2) * (3, 5) is (3, 10), and
  // (3, 5) / (1, 2) is (3, 2.5).
  EXPECT_THAT(a * b, IsVector(XS_VECTOR2(3.0f, 10.0f)));
  EXPECT_THAT(b / a, IsVector(XS_VECTOR2(3.0f, 2.5f)));
  EXPECT_THAT(a * 2.0f, IsVector(XS_VECTOR2(2.0f, 4.0f)));
  // A scalar on the right acts on each part, so (1, 2) - 1 is (0, 1).
  EXPECT_THAT(a - 1.0f, IsVector(XS_VECTOR2(0.0f, 1.0f)));
  EXPECT_THAT(-a, IsVector(XS_VECTOR2(-1.0f, -2.0f)));
  // perpendicular turns (x, y) into (-y, x), so (1, 2) gives (-2, 1).
  EXPECT_THAT(a.perpendicular(), IsVector(XS_VECTOR2(-2.0f, 1.0f)));
  a += b;
  a *= 0.5f;
  // (1, 2) += (3, 5) gives (4, 7), and halving that gives (2, 3.5).
  EXPECT_THAT(a, IsVector(XS_VECTOR2(2.0f, 3.5f)));
  // Assigning a scalar sets both parts to it, as the one-argument constructor on the next check
  // does.
  a = 7.0f;
  EXPECT_THAT(a, IsVector(XS_VECTOR2(7.0f, 7.0f)));
  EXPECT_THAT(XS_VECTOR2(4.0f), IsVector(XS_VECTOR2(4.0f, 4.0f)));
  // Division by zero is not tested for: infinity comes out.
  EXPECT_TRUE(std::isinf((a / 0.0f).x));
}

TEST(Vector2, IndexMinMaxAndMeasures) {
  const XS_VECTOR2 v(3.0f, -4.0f);
  EXPECT_EQ(v[0], 3.0f);
  EXPECT_EQ(v[1], -4.0f);
  // An index past y reads 0 rather than failing.
  EXPECT_EQ(v[2], 0.0f);
  EXPECT_EQ(v.min(), -4.0f);
  EXPECT_EQ(v.max(), 3.0f);
  EXPECT_EQ(v.length_squared(), 25.0f);
  EXPECT_EQ(v.length(), 5.0f);
  // (3, -4) · (2, 1) = 6 - 4 = 2.
  EXPECT_EQ(v.dot(XS_VECTOR2(2.0f, 1.0f)), 2.0f);
  EXPECT_EQ(v.distance_to(XS_VECTOR2(0.0f, 0.0f)), 5.0f);
  EXPECT_TRUE(XS_VECTOR2().is_zero());
  EXPECT_FALSE(XS_VECTOR2(0.0f, 1.0f).is_zero());
}

TEST(Vector2, Normalize) {
  XS_VECTOR2 zero;
  // A zero vector stays zero and reports length 0, so normalizing it never divides by zero.
  EXPECT_EQ(zero.normalize(), 0.0f);
  EXPECT_TRUE(zero.is_zero());
  XS_VECTOR2 v(3.0f, 4.0f);
  // normalize returns the length from before scaling: (3, 4) reports 5 and becomes (0.6, 0.8).
  EXPECT_EQ(v.normalize(), 5.0f);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
}

TEST(Vector2, DirectionAngle) {
  // Angles run from +x toward +y over [0, 2π). So (0, -1) gives 3π/2, about 4.712389, rather than
  // -π/2, and the zero vector gives 0.
  const std::pair<XS_VECTOR2, float> cases[] = {
      {{1.0f, 0.0f}, 0.0f},         {{1.0f, 1.0f}, PI / 4},
      {{0.0f, 1.0f}, PI / 2},       {{-1.0f, 0.0f}, PI},
      {{0.0f, -1.0f}, 4.712389f},   {{1.0f, -1.0f}, 7 * PI / 4},
      {{-1.0f, -1.0f}, 5 * PI / 4}, {{0.0f, 0.0f}, 0.0f},
  };
  for (const auto &c : cases)
    EXPECT_FLOAT_EQ(c.first.angle(), c.second) << c.first.to_str();
}

TEST(Vector2, AngleTo) {
  const XS_VECTOR2 right(1.0f, 0.0f);
  const XS_VECTOR2 down(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(right.angle_to(down), PI / 2);
  // angle_to depends on order: the same pair read the other way gives the rest of the turn, 2π -
  // π/2.
  EXPECT_FLOAT_EQ(down.angle_to(right), 3 * PI / 2);
  // The same direction gives a full turn, not 0.
  EXPECT_FLOAT_EQ(right.angle_to(XS_VECTOR2(2.0f, 0.0f)), TWO_PI);
  EXPECT_FLOAT_EQ(right.angle_to(XS_VECTOR2(-1.0f, 0.0f)), PI);
}

// In floats the cosine of (1, 1) and (2, 2) comes out just above 1; acos of
// that is NaN unless it is clamped.
TEST(Vector2, AngleToParallelVectorsIsNotNan) {
  const XS_VECTOR2 a(1.0f, 1.0f);
  const XS_VECTOR2 b(2.0f, 2.0f);
  // Guards the premise: if the float cosine were not above 1, the checks below would prove nothing
  // about clamping.
  ASSERT_GT(a.dot(b) / (b.length() * a.length()), 1.0f);
  EXPECT_FLOAT_EQ(a.angle_to(b), TWO_PI);
  // Opposite directions give π, so a flipped sign does not hit the clamped case.
  EXPECT_FLOAT_EQ(a.angle_to(-b), PI);
}

TEST(Vector2, EqualityComparesLengthsInequalityComponents) {
  const XS_VECTOR2 a(3.0f, 4.0f);
  const XS_VECTOR2 b(5.0f, 0.0f);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(a < b);
  EXPECT_TRUE(a <= b);
  EXPECT_TRUE(a >= b);
  EXPECT_TRUE(XS_VECTOR2(1.0f, 0.0f) < a);
  EXPECT_TRUE(a > XS_VECTOR2(0.0f, 4.9f));
  EXPECT_TRUE(a == 5);
  EXPECT_FALSE(a != 5);
  EXPECT_TRUE(a < 6);
  EXPECT_TRUE(a > 4);
  EXPECT_TRUE(a <= 5);
  EXPECT_FALSE(a >= 6);
}

TEST(Vector2, ToStr) {
  // Each part prints with three decimals and one space between the parts, so 0.0005 shows rounded
  // to 0.001.
  EXPECT_STREQ(XS_VECTOR2(1.5f, -2.0f).to_str(), "1.500 -2.000");
  EXPECT_STREQ(XS_VECTOR2(0.0f, 0.0005f).to_str(), "0.000 0.001");
}

// The largest floats print with 39 digits each: the text must come out
// whole and read back, not run over its buffer.
TEST(Vector2, ToStrOfHugeValuesIsWholeAndReadsBack) {
  const XS_VECTOR2 v(-FLT_MAX, -FLT_MAX);
  const std::string text = v.to_str();
  // Each -FLT_MAX field is a sign, 39 digits, a point and three decimals, which is 44 characters;
  // two fields and one space make 89.
  EXPECT_EQ(text.size(), 2 * 44 + 1);
  XS_VECTOR2 back;
  back.by_str(text);
  EXPECT_EQ(back.x, -FLT_MAX);
  EXPECT_EQ(back.y, -FLT_MAX);
}

TEST(Vector2, ByStr) {
  struct CASE {
    const char *text;
    XS_VECTOR2 expected;
  };
  // Text splits at single spaces and needs at least two fields, or the vector is left as it was,
  // as "3.5" and the empty text show. An empty field, such as one between two spaces or before a
  // leading space, reads 0, as does a non-number like "abc". Fields past the second are ignored.
  const CASE cases[] = {
      {"1 2 3", {1.0f, 2.0f}},        {"3.5", {9.0f, 9.0f}},
      {"1  2", {1.0f, 0.0f}},         {"abc 2", {0.0f, 2.0f}},
      {" 4 5", {0.0f, 4.0f}},         {"", {9.0f, 9.0f}},
      {"-1.25 2e1", {-1.25f, 20.0f}}, {"7 8 ", {7.0f, 8.0f}},
  };
  for (const CASE &c : cases) {
    // Every case starts from (9, 9), so a vector left unchanged can be told apart from one read as
    // zeros.
    XS_VECTOR2 v(9.0f, 9.0f);
    v.by_str(c.text);
    EXPECT_EQ(v.x, c.expected.x) << '"' << c.text << '"';
    EXPECT_EQ(v.y, c.expected.y) << '"' << c.text << '"';
  }
}

} // namespace
} // namespace VEX
