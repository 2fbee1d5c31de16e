/*
 * A 4x4 float matrix kept as m[row][column] in row-vector form: a point is a row multiplied on the
 * left, with translation in row 3. The builders overwrite the whole matrix and return *this for
 * chaining. translate, scale and the rotate methods build such a factor in a temporary and pass it
 * to multiply_by. from_transform chains those calls for a transform's position, rotation, scale
 * and pivot.
 */
#include "PRIMITIVES/xs_matrix4.hpp"

#include <cmath>

#include "PRIMITIVES/xs_transform3.hpp"

namespace VEX {

// Arguments are given column by column, yet m is indexed by row and then column: c1r0 lands in
// m[0][1].
XS_MATRIX4::XS_MATRIX4(float c0r0, float c0r1, float c0r2, float c0r3,
                       float c1r0, float c1r1, float c1r2, float c1r3,
                       float c2r0, float c2r1, float c2r2, float c2r3,
                       float c3r0, float c3r1, float c3r2, float c3r3)
    : m{{c0r0, c1r0, c2r0, c3r0},
        {c0r1, c1r1, c2r1, c3r1},
        {c0r2, c1r2, c2r2, c3r2},
        {c0r3, c1r3, c2r3, c3r3}} {}

XS_MATRIX4 &XS_MATRIX4::identity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      m[r][c] = r == c ? 1.0f : 0.0f;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::translation(const XS_VECTOR3 &v) {
  identity();
  // Translation goes in row 3, where transform_point reads it.
  m[3][0] = v.x;
  m[3][1] = v.y;
  m[3][2] = v.z;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::translation_x(float value) {
  return translation({value, 0.0f, 0.0f});
}

XS_MATRIX4 &XS_MATRIX4::translation_y(float value) {
  return translation({0.0f, value, 0.0f});
}

XS_MATRIX4 &XS_MATRIX4::translation_z(float value) {
  return translation({0.0f, 0.0f, value});
}

XS_MATRIX4 &XS_MATRIX4::scaling(const XS_VECTOR3 &v) {
  identity();
  m[0][0] = v.x;
  m[1][1] = v.y;
  m[2][2] = v.z;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::rotation_x(float angle) {
  identity();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // With row vectors at angle pi/2, (0, 1, 0) turns to (0, 0, 1).
  m[1][1] = c;
  m[1][2] = s;
  m[2][1] = -s;
  m[2][2] = c;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::rotation_y(float angle) {
  identity();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // At angle pi/2, (1, 0, 0) turns to (0, 0, -1).
  m[0][0] = c;
  m[0][2] = -s;
  m[2][0] = s;
  m[2][2] = c;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::rotation_z(float angle) {
  identity();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // At angle pi/2, (1, 0, 0) turns to (0, 1, 0).
  m[0][0] = c;
  m[0][1] = s;
  m[1][0] = -s;
  m[1][1] = c;
  return *this;
}

XS_MATRIX4 &XS_MATRIX4::rotation_axis(float angle, XS_VECTOR3 &axis) {
  // The caller's axis is normalised in place.
  axis.normalize();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float t = 1.0f - c;
  const float x = axis.x;
  const float y = axis.y;
  const float z = axis.z;
  *this = XS_MATRIX4();
  m[0][0] = c + t * x * x;
  m[0][1] = t * x * y + s * z;
  m[0][2] = t * x * z - s * y;
  m[1][0] = t * x * y - s * z;
  m[1][1] = c + t * y * y;
  m[1][2] = t * y * z + s * x;
  m[2][0] = t * x * z + s * y;
  m[2][1] = t * y * z - s * x;
  m[2][2] = c + t * z * z;
  return *this;
}

void XS_MATRIX4::transform_point(XS_VECTOR3 &v) const {
  // Only the upper 3x3 and row 3 are used; column 3 plays no part, so there is no division by w.
  transform_vector(v);
  v.x += m[3][0];
  v.y += m[3][1];
  v.z += m[3][2];
}

void XS_MATRIX4::transform_vector(XS_VECTOR3 &v) const {
  // The copy is taken first because v is both the input and the output.
  const XS_VECTOR3 p = v;
  v.x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0];
  v.y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1];
  v.z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2];
}

XS_VECTOR3 XS_MATRIX4::transform_column(const XS_VECTOR3 &v) const {
  // Multiplies v as a column and reads translation from column 3. On a matrix built in this file's
  // row-vector form, this applies the transpose of its 3x3, which for a pure rotation is the
  // inverse turn.
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]};
}

XS_MATRIX4 XS_MATRIX4::add(const XS_MATRIX4 &b) const {
  XS_MATRIX4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      result.m[r][c] = m[r][c] + b.m[r][c];
  return result;
}

XS_MATRIX4 XS_MATRIX4::subtract(const XS_MATRIX4 &b) const {
  return add(b.scaled(-1.0f));
}

XS_MATRIX4 XS_MATRIX4::scaled(float factor) const {
  XS_MATRIX4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      result.m[r][c] = m[r][c] * factor;
  return result;
}

XS_MATRIX4 XS_MATRIX4::transposed() const {
  XS_MATRIX4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      result.m[r][c] = m[c][r];
  return result;
}

XS_MATRIX4 XS_MATRIX4::multiply(const XS_MATRIX4 &a, const XS_MATRIX4 &b) {
  XS_MATRIX4 result;
  // The result is b times a in the usual row-by-column sense, so a row-vector point goes through b
  // first and then through a.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      result.m[r][c] = b.m[r][0] * a.m[0][c] + b.m[r][1] * a.m[1][c] +
                       b.m[r][2] * a.m[2][c] + b.m[r][3] * a.m[3][c];
  return result;
}

void XS_MATRIX4::translate(float x, float y, float z) {
  multiply_by(XS_MATRIX4().translation({x, y, z}));
}

void XS_MATRIX4::scale(float x, float y, float z) {
  multiply_by(XS_MATRIX4().scaling({x, y, z}));
}

void XS_MATRIX4::rotate_x(float angle) {
  multiply_by(XS_MATRIX4().rotation_x(angle));
}

void XS_MATRIX4::rotate_y(float angle) {
  multiply_by(XS_MATRIX4().rotation_y(angle));
}

void XS_MATRIX4::rotate_z(float angle) {
  multiply_by(XS_MATRIX4().rotation_z(angle));
}

void XS_MATRIX4::rotate_xyz(float ax, float ay, float az) {
  // Zero angles are skipped because their factor would be the identity; the non-zero ones go x,
  // then y, then z.
  if (ax != 0.0f)
    rotate_x(ax);
  if (ay != 0.0f)
    rotate_y(ay);
  if (az != 0.0f)
    rotate_z(az);
}

void XS_MATRIX4::from_transform(const XS_TRANSFORM3 &t) {
  // The matrix is not reset first; the four factors go to multiply_by in this order, and the
  // pivot's z is not used.
  translate(t.position.x, t.position.y, t.position.z);
  rotate_xyz(t.rotation.x, t.rotation.y, t.rotation.z);
  scale(t.scale.x, t.scale.y, t.scale.z);
  translate(-t.pivot.x, -t.pivot.y, 0.0f);
}

} // namespace VEX
