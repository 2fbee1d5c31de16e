/*
 * Checks the curve helpers against hand-computed values for scalars, vectors and transforms. It
 * covers lerp and Bézier curves of one to sixty control points and their behaviour at and beyond
 * the ends of t. Scalar lerp and scalar Béziers extrapolate outside 0..1, while vector lerp and
 * the transform forms clamp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PRIMITIVES/curves.hpp"
#include "vector_matcher.hpp"

namespace VEX {
namespace {

// Sets each body float to base plus its index, so body i of body_of(0) is i and of body_of(10) is
// i + 10, and every float differs between the two.
XS_TRANSFORM3 body_of(float base) {
  XS_TRANSFORM3 t;
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    t.body(i) = base + float(i);
  return t;
}

TEST(Curves, ScalarCurves) {
  struct CASE {
    const char *name;
    float actual;
    float expected;
  };
  // The quadratic 0, 10, 0 at 0.5 is 2 * 0.5 * 0.5 * 10 = 5; the cubic 0, 0, 10, 10 at 0.5 is 3 *
  // 0.125 * 10 + 0.125 * 10 = 5.
  const CASE cases[] = {
      {"lerp middle", lerp(2.0f, 4.0f, 0.5f), 3.0f},
      {"lerp extrapolates", lerp(2.0f, 4.0f, 1.5f), 5.0f},
      {"lerp start", lerp(2.0f, 4.0f, 0.0f), 2.0f},
      {"quadratic middle", quadratic_bezier(0.0f, 10.0f, 0.0f, 0.5f), 5.0f},
      {"quadratic end", quadratic_bezier(0.0f, 10.0f, 0.0f, 1.0f), 0.0f},
      {"quadratic start", quadratic_bezier(7.0f, 10.0f, 0.0f, 0.0f), 7.0f},
      {"cubic middle", cubic_bezier(0.0f, 0.0f, 10.0f, 10.0f, 0.5f), 5.0f},
      {"cubic end", cubic_bezier(0.0f, 0.0f, 10.0f, 10.0f, 1.0f), 10.0f},
  };
  for (const CASE &c : cases)
    EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
  // At t = 0.999 the cubic is 10 * (3 * 0.001 * 0.999² + 0.999³), about 9.99997, within 1e-3 of
  // its end.
  EXPECT_NEAR(cubic_bezier(0.0f, 0.0f, 10.0f, 10.0f, 0.999f), 10.0f, 1e-3f);
  // At t = -1 the scalar quadratic is not clamped: 2 * (1 - t) * t * 10 = 2 * 2 * -1 * 10 = -40.
  EXPECT_FLOAT_EQ(quadratic_bezier(0.0f, 10.0f, 0.0f, -1.0f), -40.0f);
}

TEST(Curves, VectorLerpIsClamped) {
  const XS_VECTOR2 a(0.0f, 0.0f);
  const XS_VECTOR2 b(10.0f, 20.0f);
  EXPECT_THAT(lerp(a, b, 1.5f), IsVector(b));
  EXPECT_THAT(lerp(a, b, -0.5f), IsVector(a));
  EXPECT_THAT(lerp(a, b, 0.25f), IsVector(XS_VECTOR2(2.5f, 5.0f)));
  const XS_VECTOR3 c(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(lerp(c, c * 3.0f, 0.5f), c * 2.0f);
  EXPECT_EQ(lerp(c, c * 3.0f, 2.0f), c * 3.0f);
}

TEST(Curves, VectorBeziersMatchTheScalarFormula) {
  const XS_VECTOR3 a(0, 0, 1), b(10, 0, 2), c(10, 10, 3), d(0, 10, 4);
  const XS_VECTOR3 q = quadratic_bezier(a, b, c, 0.3f);
  EXPECT_FLOAT_EQ(q.x, quadratic_bezier(0.0f, 10.0f, 10.0f, 0.3f));
  EXPECT_FLOAT_EQ(q.z, quadratic_bezier(1.0f, 2.0f, 3.0f, 0.3f));
  const XS_VECTOR2 k =
      cubic_bezier(XS_VECTOR2(0, 0), XS_VECTOR2(10, 0), XS_VECTOR2(10, 10),
                   XS_VECTOR2(0, 10), 0.7f);
  EXPECT_FLOAT_EQ(k.y, cubic_bezier(0.0f, 0.0f, 10.0f, 10.0f, 0.7f));
  EXPECT_EQ(cubic_bezier(a, b, c, d, 1.0f), d);
}

TEST(Curves, BezierOfAnyOrder) {
  const float two[] = {3.0f, 11.0f};
  // Two points reduce to a lerp, three to the quadratic and four to the cubic, so each order is
  // checked against its named form.
  EXPECT_FLOAT_EQ(bezier(two, 2, 0.25f), lerp(3.0f, 11.0f, 0.25f));
  const float three[] = {0.0f, 10.0f, 0.0f};
  EXPECT_FLOAT_EQ(bezier(three, 3, 0.3f),
                  quadratic_bezier(0.0f, 10.0f, 0.0f, 0.3f));
  const float four[] = {1.0f, -2.0f, 8.0f, 4.0f};
  EXPECT_FLOAT_EQ(bezier(four, 4, 0.6f),
                  cubic_bezier(1.0f, -2.0f, 8.0f, 4.0f, 0.6f));
  EXPECT_EQ(bezier(four, 4, 0.0f), 1.0f);
  EXPECT_EQ(bezier(four, 4, 1.0f), 4.0f);
  const float one[] = {6.0f};
  EXPECT_EQ(bezier(one, 1, 0.4f), 6.0f);

  const std::vector<XS_VECTOR2> points = {{0, 0}, {10, 0}, {10, 10}};
  // With three points at t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 10 + 0.25 * 10 =
  // 7.5 and y = 0.25 * 10 = 2.5.
  const XS_VECTOR2 p = bezier(points, 0.5f);
  EXPECT_FLOAT_EQ(p.x, 7.5f);
  EXPECT_FLOAT_EQ(p.y, 2.5f);
  const std::vector<XS_VECTOR3> points3 = {{0, 0, 0}, {4, 4, 4}};
  EXPECT_EQ(bezier(points3, 0.25f), XS_VECTOR3(1.0f));
  EXPECT_EQ(bezier(points3.data(), 2, 1.0f), XS_VECTOR3(4.0f));
}

// With many control points the weights near t = 1 are tiny powers of
// (1 - t); in float, or built by dividing by (1 - t), they vanish and the
// curve collapses to 0 instead of ending at its last point.
TEST(Curves, BezierOfManyPointsStaysOnTheCurveNearTheEnd) {
  // With sixty equal points the curve should sit on that point for every t, so any loss in the
  // weights' sum shows as a drift.
  const int count = 60;
  std::vector<XS_VECTOR3> points(count, XS_VECTOR3(5.0f, -3.0f, 1.0f));
  std::vector<float> scalars(count, 2.0f);
  for (const float t : {0.5f, 0.99f, 0.9999f, std::nextafter(1.0f, 0.0f)}) {
    const XS_VECTOR3 p = bezier(points, t);
    EXPECT_NEAR(p.x, 5.0f, 1e-4f) << t;
    EXPECT_NEAR(p.y, -3.0f, 1e-4f) << t;
    EXPECT_NEAR(bezier(scalars.data(), count, t), 2.0f, 1e-5f) << t;
  }
  // A ramp 0..59 moves toward its end as t does.
  for (int i = 0; i < count; ++i)
    scalars[std::size_t(i)] = float(i);
  // Bernstein weights reproduce a linear ramp: the curve of 0..59 at t is 59 * t, which is 29.5 at
  // the middle.
  EXPECT_NEAR(bezier(scalars.data(), count, 0.5f), 29.5f, 1e-3f);
  EXPECT_NEAR(bezier(scalars.data(), count, std::nextafter(1.0f, 0.0f)), 59.0f,
              1e-3f);
}

TEST(Curves, BodyLerpLeavesEqualFloatsAlone) {
  XS_TRANSFORM3 a = body_of(0.0f);
  XS_TRANSFORM3 b = body_of(10.0f);
  b.position.x = a.position.x; // equal in both
  XS_TRANSFORM3 out;
  out.position.x = -77.0f;
  out.flags = 3;
  XS_TRANSFORM3 parent;
  out.parent = &parent;
  // Halfway, each differing float becomes its index plus 5, so pivot.x and scale.z sit at body
  // indices 0 and 8. flags and parent lie outside the body and keep their values.
  lerp(out, a, b, 0.5f);
  EXPECT_EQ(out.position.x, -77.0f);
  EXPECT_EQ(out.pivot.x, 5.0f);
  EXPECT_EQ(out.scale.z, 13.0f);
  EXPECT_EQ(out.flags, 3u);
  EXPECT_EQ(out.parent, &parent);

  // At and beyond the ends the whole body is copied, equal floats too.
  lerp(out, a, b, 0.0f);
  EXPECT_EQ(out.position.x, a.position.x);
  lerp(out, a, b, 1.5f);
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_EQ(out.body(i), b.body(i));
}

TEST(Curves, BodyCurves) {
  const XS_TRANSFORM3 a1 = body_of(0.0f);
  const XS_TRANSFORM3 a2 = body_of(10.0f);
  const XS_TRANSFORM3 a3 = body_of(0.0f);
  const XS_TRANSFORM3 a4 = body_of(30.0f);
  XS_TRANSFORM3 out;

  // a1 and a3 are equal, so halfway the quadratic gives 0.25 * i + 0.5 * (i + 10) + 0.25 * i = i +
  // 5 for every float.
  quadratic_bezier(out, a1, a2, a3, 0.5f);
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_FLOAT_EQ(out.body(i), float(i) + 5.0f) << i;
  // Outside 0..1 the transform form clamps, which gives a1 here.
  quadratic_bezier(out, a1, a2, a3, -1.0f);
  EXPECT_EQ(out.scale.x, a1.scale.x);

  cubic_bezier(out, a1, a2, a3, a4, 0.25f);
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_FLOAT_EQ(out.body(i), cubic_bezier(a1.body(i), a2.body(i),
                                              a3.body(i), a4.body(i), 0.25f))
        << i;
  cubic_bezier(out, a1, a2, a3, a4, 1.0f);
  EXPECT_EQ(out.position.z, a4.position.z);

  // Between the ends, a list of transforms is blended float by float with
  // the Bernstein weights: with four it is the cubic curve.
  XS_TRANSFORM3 cubic;
  cubic_bezier(cubic, a1, a2, a3, a4, 0.25f);
  const XS_TRANSFORM3 list[] = {a1, a2, a3, a4};
  XS_TRANSFORM3 blended;
  bezier(blended, list, 4, 0.25f);
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_NEAR(blended.body(i), cubic.body(i), 1e-4f) << i;
  bezier(blended, list, 4, 2.0f);
  EXPECT_EQ(blended.pivot.y, a4.pivot.y);
  bezier(blended, list, 4, 0.0f);
  EXPECT_EQ(blended.pivot.y, a1.pivot.y);
}

} // namespace
} // namespace VEX
