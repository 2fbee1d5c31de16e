/*
 * Checks the three-component float vector: arithmetic by parts, dot and cross products,
 * perpendicular, lengths and normalizing, comparisons, the angle between two vectors, and the text
 * written by to_str and read back by by_str. Results are checked with the vector's own ==, which
 * here compares components.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {
namespace {

TEST(Vector3, ArithmeticAndProducts) {
  const XS_VECTOR3 a(1.0f, 2.0f, 3.0f);
  const XS_VECTOR3 b(4.0f, 5.0f, 6.0f);
  EXPECT_EQ(a + b, XS_VECTOR3(5.0f, 7.0f, 9.0f));
  EXPECT_EQ(b - a, XS_VECTOR3(3.0f));
  EXPECT_EQ(a * b, XS_VECTOR3(4.0f, 10.0f, 18.0f));
  EXPECT_EQ(b / 2.0f, XS_VECTOR3(2.0f, 2.5f, 3.0f));
  EXPECT_EQ(-a, XS_VECTOR3(-1.0f, -2.0f, -3.0f));
  // perpendicular swaps x and y, negates the new x and leaves z alone, so (1, 2, 3) gives (-2, 1,
  // 3).
  EXPECT_EQ(a.perpendicular(), XS_VECTOR3(-2.0f, 1.0f, 3.0f));
  EXPECT_EQ(a.dot(b), 32.0f);
  // (1, 2, 3) × (4, 5, 6) = (2·6 - 3·5, 3·4 - 1·6, 1·5 - 2·4) = (-3, 6, -3). The check that x × y
  // = z fixes the handedness.
  EXPECT_EQ(a.cross(b), XS_VECTOR3(-3.0f, 6.0f, -3.0f));
  EXPECT_EQ(XS_VECTOR3(1, 0, 0).cross(XS_VECTOR3(0, 1, 0)),
            XS_VECTOR3(0, 0, 1));
  XS_VECTOR3 c = a;
  c -= 1.0f;
  c /= XS_VECTOR3(1.0f, 2.0f, 4.0f);
  // (1, 2, 3) less 1 is (0, 1, 2); divided part by part by (1, 2, 4), that is (0, 0.5, 0.5).
  EXPECT_EQ(c, XS_VECTOR3(0.0f, 0.5f, 0.5f));
  EXPECT_EQ(zero_vector3(), XS_VECTOR3());
}

TEST(Vector3, IndexMinMaxLengths) {
  const XS_VECTOR3 v(2.0f, -3.0f, 6.0f);
  EXPECT_EQ(v[2], 6.0f);
  // An index past z reads 0.
  EXPECT_EQ(v[3], 0.0f);
  EXPECT_EQ(v.min(), -3.0f);
  EXPECT_EQ(v.max(), 6.0f);
  EXPECT_EQ(v.length(), 7.0f);
  // The lengths 7 and 10 differ by 3.
  EXPECT_EQ(v.length_difference(XS_VECTOR3(0.0f, 0.0f, 10.0f)), 3.0f);
  EXPECT_FALSE(XS_VECTOR3(0.0f, 0.0f, 5.0f).is_zero());
  EXPECT_TRUE(XS_VECTOR3().is_zero());
  XS_VECTOR3 n = v;
  EXPECT_EQ(n.normalize(), 7.0f);
  EXPECT_FLOAT_EQ(n.z, 6.0f / 7.0f);
  XS_VECTOR3 zero;
  EXPECT_EQ(zero.normalize(), 0.0f);
  EXPECT_TRUE(zero.is_zero());
}

TEST(Vector3, EqualityComparesComponentsOrderLengths) {
  const XS_VECTOR3 a(3.0f, 4.0f, 0.0f);
  const XS_VECTOR3 b(0.0f, 0.0f, 5.0f);
  // Here == compares components, while <, <= and >= compare lengths, and both vectors have length
  // 5. Comparisons with a scalar also use the length.
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a <= b);
  EXPECT_TRUE(a >= b);
  EXPECT_FALSE(a < b);
  EXPECT_TRUE(a == 5);
  EXPECT_TRUE(a < 6);
  EXPECT_TRUE(a != 4);
}

TEST(Vector3, AngleTo) {
  // The side test x*b.y*z - y*b.x*b.z is zero in the z = 0 plane, so there
  // every angle reads as the long way round.
  const XS_VECTOR3 x(1.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(x.angle_to(XS_VECTOR3(0.0f, 1.0f, 0.0f)), 3 * PI / 2);
  EXPECT_FLOAT_EQ(
      XS_VECTOR3(1.0f, 0.0f, 1.0f).angle_to(XS_VECTOR3(0.0f, 1.0f, 1.0f)),
      PI / 3);
  EXPECT_FLOAT_EQ(x.angle_to(-x), PI);
}

TEST(Vector3, AngleToParallelVectorsIsNotNan) {
  const XS_VECTOR3 a(1.0f, 1.0f, 4.0f);
  const XS_VECTOR3 b(2.0f, 2.0f, 8.0f);
  // Premise: the float cosine of these parallel vectors is above 1, so the expected 2π shows the
  // clamping.
  ASSERT_GT(a.dot(b) / (b.length() * a.length()), 1.0f);
  EXPECT_FLOAT_EQ(a.angle_to(b), TWO_PI);
}

TEST(Vector3, TextForms) {
  EXPECT_STREQ(XS_VECTOR3(1.0f, -0.25f, 100.0f).to_str(),
               "1.000 -0.250 100.000");

  // Three of the largest floats do not fit 128 characters; the text must
  // still come out whole.
  const XS_VECTOR3 huge(-FLT_MAX, FLT_MAX, -FLT_MAX);
  const std::string text = huge.to_str();
  // Three 44-character fields and two spaces make 134; less one for the positive middle value,
  // which has no minus sign, that is 133.
  EXPECT_EQ(text.size(), 3 * 44 + 2 - 1);
  XS_VECTOR3 back;
  back.by_str(text);
  EXPECT_EQ(back, huge);

  XS_VECTOR3 v(9.0f);
  // Fewer than three fields leave the vector unchanged.
  v.by_str("1 2");
  EXPECT_EQ(v, XS_VECTOR3(9.0f));
  // The empty field between the two spaces reads 0, and the fourth field is ignored.
  v.by_str("1  3 4");
  EXPECT_EQ(v, XS_VECTOR3(1.0f, 0.0f, 3.0f));
}

} // namespace
} // namespace VEX
