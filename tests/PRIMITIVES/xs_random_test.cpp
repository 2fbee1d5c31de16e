/*
 * Tests XS_RANDOM, whose 32-bit state steps as state * 1664525 + 1013904223, and the
 * random_point_in_polygon helpers. Constructing a generator makes it XS_RANDOM::current and
 * destroying it clears that, so each polygon test constructs the generator it means to be drawn
 * from right before the call. Draws are checked against values worked out from seed 0 and against
 * replays of the same seed.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/xs_random.hpp"

namespace VEX {
namespace {

constexpr uint32_t FIRST_STATE = 1013904223u; // one step from seed 0

TEST(Random, SeedZeroGivesTheKnownSequence) {
  struct CASE {
    const char *draw;
    float expected;
    float (*run)(XS_RANDOM &);
  };
  // Each of these draws steps the state once from seed 0. range takes the state modulo the span,
  // 1013904223 mod 10 = 3 and mod 100 = 23; range_float scales the top 16 bits, 1013904223 >> 16 =
  // 15470, by 1 / 65535.
  const CASE cases[] = {
      {"range(0, 10)", 3, [](XS_RANDOM &r) { return float(r.range(0, 10)); }},
      {"range(0, 100)", 23,
       [](XS_RANDOM &r) { return float(r.range(0, 100)); }},
      {"range_float(0, 1)", 15470.0f / 65535.0f,
       [](XS_RANDOM &r) { return r.range_float(0.0f, 1.0f); }},
      {"next", float(FIRST_STATE),
       [](XS_RANDOM &r) { return float(r.next()); }},
  };
  for (const CASE &c : cases) {
    XS_RANDOM random(0);
    EXPECT_FLOAT_EQ(c.run(random), c.expected) << c.draw;
    EXPECT_EQ(random.state(), FIRST_STATE) << c.draw;
  }

  XS_RANDOM random(0);
  random.next();
  EXPECT_EQ(random.state(), FIRST_STATE);
  random.next();
  EXPECT_EQ(random.state(), FIRST_STATE * 1664525u + 1013904223u);
}

TEST(Random, ConstructionMakesCurrentSeedDoesNot) {
  XS_RANDOM first(1);
  EXPECT_EQ(XS_RANDOM::current, &first);
  {
    XS_RANDOM second(2);
    EXPECT_EQ(XS_RANDOM::current, &second);
    // seed changes only the state of the generator it is called on, not which one is current.
    first.seed(5);
    EXPECT_EQ(XS_RANDOM::current, &second);
    EXPECT_EQ(first.state(), 5u);
  }
  // The destroyed generator does not stay current.
  EXPECT_EQ(XS_RANDOM::current, nullptr);
}

TEST(Random, RangeBounds) {
  XS_RANDOM random(0);
  // An empty span returns the low bound without stepping the state.
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.state(), 0u);
  for (int i = 0; i < 500; ++i) {
    // With the second bound below the first the result stays from 5 to 7, whereas range(-3, 3)
    // stays below 3.
    const int32_t down = random.range(5, 2);
    EXPECT_GE(down, 5);
    EXPECT_LE(down, 7);
    const int32_t up = random.range(-3, 3);
    EXPECT_GE(up, -3);
    EXPECT_LT(up, 3);
    EXPECT_GE(random.next(), 0);
    const float f = random.range_float(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
    // next never returns a negative value, and next_signed stays within plus or minus 10000.
    const float s = random.next_signed();
    EXPECT_GE(s, -10000.0f);
    EXPECT_LE(s, 10000.0f);
  }
  // The full 32-bit span does not overflow.
  const int32_t wide = random.range(INT32_MIN, INT32_MAX);
  // The full span neither overflows nor reaches the upper bound.
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, DrawsThatStillStep) {
  XS_RANDOM random(0);
  // An empty float span still steps the state, unlike range.
  EXPECT_EQ(random.range_float(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(random.state(), FIRST_STATE);
  // From seed 0 the first twenty next_bool draws are all false.
  for (int i = 0; i < 20; ++i)
    EXPECT_FALSE(random.next_bool());

  XS_RANDOM rect(0);
  // Two draws are made even when both spans are 1.
  EXPECT_EQ(rect.point_in_rect(0, 0, 1, 1), XS_POINT(0, 0));
  EXPECT_EQ(rect.state(), FIRST_STATE * 1664525u + 1013904223u);

  XS_RANDOM order(0);
  // x is drawn first and y second: x is 3 from the first state, y uses the second state masked to
  // 31 bits, modulo 100.
  const XS_POINT p = order.point_in_rect(0, 100, 10, 200);
  EXPECT_EQ(p,
            XS_POINT(3, 100 + int32_t((FIRST_STATE * 1664525u + 1013904223u) &
                                      0x7FFFFFFFu) %
                                  100));
}

TEST(Random, PointInPolygonIsAWeightedMeanOfTheVertices) {
  XS_RANDOM random(0);
  const std::vector<XS_VECTOR2> square = {
      {0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
  for (int i = 0; i < 200; ++i) {
    const XS_VECTOR2 p = random_point_in_polygon(square);
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LE(p.x, 10.0f);
    EXPECT_GE(p.y, 0.0f);
    EXPECT_LE(p.y, 10.0f);
  }

  // One draw per vertex, in list order.
  XS_RANDOM replay(7);
  float w[2];
  for (float &weight : w) {
    // Replays the expected draws: each vertex weight is a uniform value from 0 to 1, cubed.
    const float u = replay.range_float(0.0f, 1.0f);
    weight = u * u * u;
  }
  XS_RANDOM drawn(7);
  const std::vector<XS_VECTOR2> segment = {{0.0f, 0.0f}, {8.0f, 4.0f}};
  const XS_VECTOR2 p = random_point_in_polygon(segment);
  // The point is the weighted mean of the vertices: with (0, 0) and (8, 4), x = 8 * w1 / (w0 +
  // w1), and exactly one draw per vertex is made.
  EXPECT_FLOAT_EQ(p.x, 8.0f * w[1] / (w[0] + w[1]));
  EXPECT_EQ(drawn.state(), replay.state());

  XS_RANDOM ints(7);
  const XS_POINT q =
      random_point_in_polygon(std::vector<XS_POINT>{{0, 0}, {8, 4}});
  // The integer form truncates the same weighted mean.
  EXPECT_EQ(q, XS_POINT(int32_t(p.x), int32_t(p.y)));
}

// The seed whose next step gives state: the multiplier is odd, so it has an
// inverse modulo 2^32 (Newton's iteration doubles the correct bits).
uint32_t seed_before(uint32_t state) {
  const uint32_t a = 1664525u;
  uint32_t inverse = a;
  for (int i = 0; i < 5; ++i)
    inverse *= 2u - a * inverse;
  // Undoes the increment, then multiplies by the inverse of the multiplier.
  return (state - 1013904223u) * inverse;
}

// With every weight 0 the mean would be 0 / 0. From the state 61318 (top 16
// bits clear, so u = 0) the next state's top 16 bits are clear as well: two
// draws of exactly 0 in a row.
TEST(Random, PointInPolygonWithAllWeightsZeroIsTheFirstVertex) {
  const uint32_t seed = seed_before(61318u);
  XS_RANDOM probe(seed);
  ASSERT_EQ(probe.range_float(0.0f, 1.0f), 0.0f);
  ASSERT_EQ(probe.state(), 61318u);
  ASSERT_EQ(probe.range_float(0.0f, 1.0f), 0.0f);

  XS_RANDOM random(seed);
  const XS_VECTOR2 p =
      random_point_in_polygon(std::vector<XS_VECTOR2>{{3, 4}, {100, 100}});
  // All-zero weights fall back to the first vertex.
  EXPECT_EQ(p.x, 3.0f);
  EXPECT_EQ(p.y, 4.0f);

  XS_RANDOM again(seed);
  EXPECT_EQ(random_point_in_polygon(std::vector<XS_POINT>{{3, 4}, {9, 9}}),
            XS_POINT(3, 4));
}

TEST(Random, PointInPolygonOfNothingIsTheOrigin) {
  XS_RANDOM random(0);
  // An empty list returns the origin without drawing.
  EXPECT_EQ(random_point_in_polygon(std::vector<XS_POINT>{}), XS_POINT());
  EXPECT_EQ(random.state(), 0u);
}

} // namespace
} // namespace VEX
