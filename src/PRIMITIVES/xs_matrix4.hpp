// A 4x4 float matrix in the row-vector convention of the renderer: a point is
// a row multiplied on the left, the translation sits in the fourth row
// (m[3][0], m[3][1], m[3][2]).
//
// The setters (identity, translation, rotation_x, ...) replace the whole
// matrix and return it; the verbs (translate, rotate_x, scale, ...) compose
// in place as Op x M, so that Op acts first on a point.
//
// Kept as callers know them: the 16-value constructor fills column by column,
// and multiply(A, B) gives B x A.
#pragma once

#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {

struct XS_TRANSFORM3;

struct XS_MATRIX4 {
  // m[row][column]
  float m[4][4];

  // Identity.
  XS_MATRIX4() { identity(); }
  // The first four values are m00, m10, m20, m30: column by column.
  XS_MATRIX4(float c0r0, float c0r1, float c0r2, float c0r3, float c1r0,
             float c1r1, float c1r2, float c1r3, float c2r0, float c2r1,
             float c2r2, float c2r3, float c3r0, float c3r1, float c3r2,
             float c3r3);

  XS_MATRIX4 &identity();
  XS_MATRIX4 &translation(const XS_VECTOR3 &v);
  XS_MATRIX4 &translation_x(float value);
  XS_MATRIX4 &translation_y(float value);
  XS_MATRIX4 &translation_z(float value);
  XS_MATRIX4 &scaling(const XS_VECTOR3 &v);
  XS_MATRIX4 &rotation_x(float angle);
  XS_MATRIX4 &rotation_y(float angle);
  XS_MATRIX4 &rotation_z(float angle);
  // Normalises axis in place, then the rotation about it.
  XS_MATRIX4 &rotation_axis(float angle, XS_VECTOR3 &axis);

  // v as a point (with the translation row), in place.
  void transform_point(XS_VECTOR3 &v) const;
  // v as a direction (without the translation row), in place.
  void transform_vector(XS_VECTOR3 &v) const;
  // The matrix times v as a column (x, y, z, 1), first three rows.
  XS_VECTOR3 transform_column(const XS_VECTOR3 &v) const;

  XS_MATRIX4 add(const XS_MATRIX4 &b) const;
  XS_MATRIX4 subtract(const XS_MATRIX4 &b) const;
  XS_MATRIX4 scaled(float factor) const;
  XS_MATRIX4 transposed() const;
  // B x A (rows of B times columns of A).
  static XS_MATRIX4 multiply(const XS_MATRIX4 &a, const XS_MATRIX4 &b);
  // This becomes b x this.
  void multiply_by(const XS_MATRIX4 &b) { *this = multiply(*this, b); }

  void translate(float x, float y, float z);
  void translate_x(float value) { translate(value, 0.0f, 0.0f); }
  void translate_y(float value) { translate(0.0f, value, 0.0f); }
  void translate_z(float value) { translate(0.0f, 0.0f, value); }
  void scale(float x, float y, float z);
  void scale_x(float value) { scale(value, 1.0f, 1.0f); }
  void scale_y(float value) { scale(1.0f, value, 1.0f); }
  void scale_z(float value) { scale(1.0f, 1.0f, value); }
  void rotate_x(float angle);
  void rotate_y(float angle);
  void rotate_z(float angle);
  // rotate_x, then rotate_y, then rotate_z; zero angles skipped.
  void rotate_xyz(float ax, float ay, float az);

  // Composes the transform in place: a point is moved by -pivot (x, y),
  // scaled, turned about z, y and x, and moved to the position. Scaling
  // comes before rotation here, unlike the renderer's world matrix.
  void from_transform(const XS_TRANSFORM3 &t);
};

} // namespace VEX
