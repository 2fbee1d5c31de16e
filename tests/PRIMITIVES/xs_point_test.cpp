/*
 * Tests XS_POINT, an integer 2D point: component arithmetic with points and scalars, indexing,
 * ordering by coordinate sum, distances, and its text forms.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/xs_point.hpp"

namespace VEX {
namespace {

TEST(Point, Arithmetic) {
  const XS_POINT p(7, -7);
  // Division truncates toward zero: 7 / 2 = 3 and -7 / 2 = -3.
  EXPECT_EQ(p / 2, XS_POINT(3, -3));
  EXPECT_EQ(p + XS_POINT(1, 2), XS_POINT(8, -5));
  EXPECT_EQ(p - 7, XS_POINT(0, -14));
  EXPECT_EQ(p * XS_POINT(2, 3), XS_POINT(14, -21));
  // 7 / -2 = -3 and -7 / 7 = -1.
  EXPECT_EQ(p / XS_POINT(-2, 7), XS_POINT(-3, -1));
  EXPECT_EQ(-p, XS_POINT(-7, 7));
  // One value sets both coordinates: (15, 15) - (5, 0) = (10, 15), halved to (5, 7).
  XS_POINT q(5);
  q *= 3;
  q -= XS_POINT(5, 0);
  q /= 2;
  EXPECT_EQ(q, XS_POINT(5, 7));
  q = 4;
  EXPECT_EQ(q, XS_POINT(4, 4));
  // Wraps as 32-bit hardware arithmetic does, rather than being undefined.
  EXPECT_EQ(XS_POINT(INT32_MAX, 0) + 1, XS_POINT(INT32_MIN, 1));
}

TEST(Point, IndexAndZero) {
  const XS_POINT p(4, 9);
  EXPECT_EQ(p[0], 4);
  EXPECT_EQ(p[1], 9);
  // An index other than 0 or 1 reads 0.
  EXPECT_EQ(p[2], 0);
  EXPECT_TRUE(XS_POINT().is_zero());
  EXPECT_FALSE(XS_POINT(0, 1).is_zero());
}

TEST(Point, OrderComparesCoordinateSums) {
  const XS_POINT a(2, 3);
  const XS_POINT b(1, 5);
  // Sums 2 + 3 = 5 and 1 + 5 = 6 decide the order.
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a <= b);
  EXPECT_FALSE(a > b);
  EXPECT_TRUE(XS_POINT(3, 2) >= a);
  // (3, 2) and (2, 3) share the sum 5, so <= and >= both hold while == compares coordinates and
  // fails.
  EXPECT_TRUE(XS_POINT(3, 2) <= a);
  EXPECT_TRUE(XS_POINT(3, 2) != a);
  EXPECT_FALSE(XS_POINT(3, 2) == a);
}

TEST(Point, Distances) {
  const XS_POINT origin;
  EXPECT_EQ(origin.distance_to(XS_POINT(3, 4)), 5);
  // The integer distance truncates sqrt(2) to 1, while distance_to with two separate coordinates
  // returns the unrounded value.
  EXPECT_EQ(origin.distance_to(XS_POINT(1, 1)), 1);
  EXPECT_FLOAT_EQ(origin.distance_to(1, 1), 1.4142135f);
  // Far apart: the squares do not fit in 32 bits.
  EXPECT_EQ(XS_POINT(-60000, 0).distance_to(XS_POINT(60000, 0)), 120000);
}

TEST(Point, TextForms) {
  const std::pair<XS_POINT, const char *> cases[] = {
      {{7, 42}, "007 042"},
      {{-5, 1234}, "-005 1234"},
      {{0, INT32_MIN}, "000 -2147483648"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(c.first.to_str(), c.second);

  const std::pair<const char *, XS_POINT> reads[] = {
      {"12 -3", {12, -3}}, {"1 2 3", {1, 2}},  {"4", {9, 9}},
      {"x  5", {0, 0}},    {"7.9 08", {7, 8}},
  };
  for (const auto &r : reads) {
    XS_POINT p(9);
    p.by_str(r.first);
    EXPECT_EQ(p, r.second) << '"' << r.first << '"';
  }
}

} // namespace
} // namespace VEX
