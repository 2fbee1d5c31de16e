/*
 * Tests XS_MATRIX4, a 4x4 float matrix used with row vectors: a point is multiplied on the left,
 * so the translation sits in row 3. counting() fills 1 to 16 row by row so misplaced elements
 * show, and expect_matrix_near compares element by element. Checks cover the sixteen-value
 * constructor, the identity default, multiplication order, element-wise operations, rotations,
 * transforming points, directions and columns, in-place operations that act first on a point, and
 * building a matrix from an XS_TRANSFORM3.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_transform3.hpp"

namespace VEX {
namespace {

void expect_matrix_near(const XS_MATRIX4 &a, const XS_MATRIX4 &b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5f) << "m" << r << c;
}

void expect_near(const XS_VECTOR3 &a, const XS_VECTOR3 &b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// 1..16 in row-major order, for telling elements apart.
XS_MATRIX4 counting() {
  XS_MATRIX4 a;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      a.m[r][c] = float(r * 4 + c + 1);
  return a;
}

TEST(Matrix4, SixteenValuesFillColumns) {
  // The sixteen arguments fill column by column, so the result is the transpose of counting().
  const XS_MATRIX4 a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_EQ(a.m[0][0], 1.0f);
  EXPECT_EQ(a.m[1][0], 2.0f);
  EXPECT_EQ(a.m[3][0], 4.0f);
  EXPECT_EQ(a.m[0][1], 5.0f);
  EXPECT_EQ(a.m[3][3], 16.0f);
  expect_matrix_near(a, counting().transposed());
}

TEST(Matrix4, DefaultIsIdentity) {
  const XS_MATRIX4 i;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(i.m[r][c], r == c ? 1.0f : 0.0f);
}

TEST(Matrix4, MultiplyGivesTheSecondTimesTheFirst) {
  const XS_MATRIX4 a = counting();
  const XS_MATRIX4 i;
  expect_matrix_near(XS_MATRIX4::multiply(a, i), a);
  expect_matrix_near(XS_MATRIX4::multiply(i, a), a);

  XS_MATRIX4 b;
  b.translation({5.0f, 6.0f, 7.0f});
  const XS_MATRIX4 ab = XS_MATRIX4::multiply(a, b);
  // Row 3 of B x A: (5, 6, 7, 1) times the columns of A.
  EXPECT_EQ(ab.m[3][0], 5 * 1 + 6 * 5 + 7 * 9 + 13);
  // Row 0 of b is (1, 0, 0, 0), so row 0 of the product is row 0 of a.
  EXPECT_EQ(ab.m[0][0], 1.0f);
  XS_MATRIX4 c = a;
  // multiply_by gives the same product as multiply(a, b), in place.
  c.multiply_by(b);
  expect_matrix_near(c, ab);
}

TEST(Matrix4, ElementWiseOperations) {
  const XS_MATRIX4 a = counting();
  const XS_MATRIX4 twice = a.scaled(2.0f);
  expect_matrix_near(a.add(a), twice);
  expect_matrix_near(twice.subtract(a), a);
  // Element [0][3] of the transpose is [3][0] of the original, 13.
  EXPECT_EQ(a.transposed().m[0][3], 13.0f);
}

TEST(Matrix4, RotationsFollowTheRowVectorConvention) {
  XS_MATRIX4 z;
  // Each quarter turn checks the direction: about z, x goes to y; about x, y goes to z; about y, z
  // goes to x.
  z.rotation_z(PI / 2);
  XS_VECTOR3 v(1.0f, 0.0f, 0.0f);
  z.transform_vector(v);
  expect_near(v, {0.0f, 1.0f, 0.0f});

  XS_MATRIX4 x;
  x.rotation_x(PI / 2);
  v.set(0.0f, 1.0f, 0.0f);
  x.transform_vector(v);
  expect_near(v, {0.0f, 0.0f, 1.0f});

  XS_MATRIX4 y;
  y.rotation_y(PI / 2);
  v.set(0.0f, 0.0f, 1.0f);
  y.transform_vector(v);
  expect_near(v, {1.0f, 0.0f, 0.0f});
}

TEST(Matrix4, RotationAxisNormalisesItsAxis) {
  XS_VECTOR3 axis(0.0f, 0.0f, 2.0f);
  XS_MATRIX4 about;
  about.rotation_axis(PI / 2, axis);
  // The axis passed in is normalised in place, and the call returns the matrix, as the chained
  // form below uses.
  EXPECT_EQ(axis, XS_VECTOR3(0.0f, 0.0f, 1.0f));
  XS_MATRIX4 z;
  z.rotation_z(PI / 2);
  expect_matrix_near(about, z);

  XS_VECTOR3 x_axis(3.0f, 0.0f, 0.0f);
  XS_MATRIX4 x;
  x.rotation_x(0.7f);
  expect_matrix_near(XS_MATRIX4().rotation_axis(0.7f, x_axis), x);
}

TEST(Matrix4, TransformPointVectorAndColumn) {
  XS_MATRIX4 t;
  t.translation({5.0f, 6.0f, 7.0f});
  XS_VECTOR3 p(1.0f, 2.0f, 3.0f);
  // A point takes the translation row; a direction vector does not.
  t.transform_point(p);
  EXPECT_EQ(p, XS_VECTOR3(6.0f, 8.0f, 10.0f));
  XS_VECTOR3 d(1.0f, 2.0f, 3.0f);
  t.transform_vector(d);
  EXPECT_EQ(d, XS_VECTOR3(1.0f, 2.0f, 3.0f));
  // As a column the translation row is not reached, the fourth column is.
  EXPECT_EQ(t.transform_column({1.0f, 2.0f, 3.0f}), XS_VECTOR3(1, 2, 3));
  // Each row of counting() is summed with a fourth element of 1: 1 + 2 + 3 + 4 = 10, 5 to 8 give
  // 26, 9 to 12 give 42.
  EXPECT_EQ(counting().transform_column({1.0f, 1.0f, 1.0f}),
            XS_VECTOR3(10.0f, 26.0f, 42.0f));
}

TEST(Matrix4, InPlaceOperationsActFirstOnAPoint) {
  // M = translate by 10 along x; then scale(2): the scale acts first.
  XS_MATRIX4 m;
  m.translate(10.0f, 0.0f, 0.0f);
  m.scale(2.0f, 2.0f, 2.0f);
  XS_VECTOR3 p(1.0f, 1.0f, 1.0f);
  m.transform_point(p);
  // (1, 1, 1) is scaled to (2, 2, 2) and then moved to (12, 2, 2).
  EXPECT_EQ(p, XS_VECTOR3(12.0f, 2.0f, 2.0f));

  XS_MATRIX4 a;
  a.translate_y(3.0f);
  // The last call acts first: (1, 0, 0) moves along z to (1, 0, 1), is scaled to (4, 0, 1), then
  // moves along y to (4, 3, 1).
  a.scale_x(4.0f);
  a.translate_z(1.0f);
  XS_VECTOR3 q(1.0f, 0.0f, 0.0f);
  a.transform_point(q);
  EXPECT_EQ(q, XS_VECTOR3(4.0f, 3.0f, 1.0f));
}

TEST(Matrix4, RotateXyzSkipsZeroAngles) {
  XS_MATRIX4 a;
  a.translate(1.0f, 2.0f, 3.0f);
  XS_MATRIX4 b = a;
  // Zero angles are skipped, so only the z turn is applied to the translated matrix.
  a.rotate_xyz(0.0f, 0.0f, 0.6f);
  b.rotate_z(0.6f);
  expect_matrix_near(a, b);

  XS_MATRIX4 all;
  // With all three set, rotate_xyz equals rotate_x, rotate_y and rotate_z called in that order.
  all.rotate_xyz(0.1f, 0.2f, 0.3f);
  XS_MATRIX4 steps;
  steps.rotate_x(0.1f);
  steps.rotate_y(0.2f);
  steps.rotate_z(0.3f);
  expect_matrix_near(all, steps);
}

TEST(Matrix4, FromTransformScalesBeforeTurning) {
  XS_TRANSFORM3 t;
  t.set_position(100.0f, 50.0f, 0.0f);
  t.set_pivot(10.0f, 0.0f, 0.0f);
  t.set_scale(2.0f, 3.0f, 1.0f);
  t.set_rotation(0.0f, 0.0f, PI / 2);
  XS_MATRIX4 m;
  m.from_transform(t);
  // (12, 1) - pivot = (2, 1); scaled (4, 3); turned a quarter (-3, 4);
  // moved (97, 54).
  XS_VECTOR3 p(12.0f, 1.0f, 0.0f);
  m.transform_point(p);
  expect_near(p, {97.0f, 54.0f, 0.0f});
}

} // namespace
} // namespace VEX
