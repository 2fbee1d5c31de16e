/*
 * Builds the renderer's transforms in the row-vector convention: composition, translation,
 * scaling, rotation order, a left-handed view and a perspective projection. The three helpers in
 * the anonymous namespace serve look_at only.
 */
#include "platform/render_math.hpp"

#include <cmath>

namespace VEX {
namespace {

XS_VECTOR3 normalised(const XS_VECTOR3 &v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A zero-length vector comes back unchanged instead of being divided by zero.
  return length > 0 ? XS_VECTOR3(v.x / length, v.y / length, v.z / length) : v;
}

XS_VECTOR3 cross(const XS_VECTOR3 &a, const XS_VECTOR3 &b) {
  return XS_VECTOR3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z,
                    a.x * b.y - a.y * b.x);
}

float dot(const XS_VECTOR3 &a, const XS_VECTOR3 &b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

XS_MATRIX4 then(const XS_MATRIX4 &a, const XS_MATRIX4 &b) {
  return XS_MATRIX4::multiply(b, a);
}

XS_MATRIX4 translation_matrix(float x, float y, float z) {
  XS_MATRIX4 m;
  return m.translation(XS_VECTOR3(x, y, z));
}

XS_MATRIX4 scaling_matrix(float x, float y, float z) {
  XS_MATRIX4 m;
  return m.scaling(XS_VECTOR3(x, y, z));
}

XS_MATRIX4 yaw_pitch_roll(float yaw, float pitch, float roll) {
  XS_MATRIX4 z, x, y;
  z.rotation_z(roll);
  x.rotation_x(pitch);
  y.rotation_y(yaw);
  // Roll about z acts first, then pitch about x, then yaw about y.
  return then(then(z, x), y);
}

XS_MATRIX4 look_at(const XS_VECTOR3 &eye, const XS_VECTOR3 &at,
                   const XS_VECTOR3 &up) {
  const XS_VECTOR3 z =
      normalised(XS_VECTOR3(at.x - eye.x, at.y - eye.y, at.z - eye.z));
  const XS_VECTOR3 x = normalised(cross(up, z));
  // z and x are unit length and perpendicular, so their cross product is already unit length.
  const XS_VECTOR3 y = cross(z, x);
  XS_MATRIX4 m;
  const XS_VECTOR3 axes[3] = {x, y, z};
  for (int column = 0; column < 3; ++column) {
    m.m[0][column] = axes[column].x;
    m.m[1][column] = axes[column].y;
    m.m[2][column] = axes[column].z;
    // The fourth row is minus each axis dotted with the eye, so the eye maps to the origin.
    m.m[3][column] = -dot(axes[column], eye);
  }
  return m;
}

XS_MATRIX4 perspective(float fov_y, float aspect, float zn, float zf) {
  const float y_scale = 1.0f / std::tan(fov_y / 2);
  XS_MATRIX4 m;
  m.m[0][0] = y_scale / aspect;
  m.m[1][1] = y_scale;
  // Depth maps zn to 0 and zf to 1; with zn = 1 and zf = 11, view z = 11 gives (12.1 - 1.1) / 11 =
  // 1. Setting m[2][3] to 1 copies view z into w for the divide.
  m.m[2][2] = zf / (zf - zn);
  m.m[2][3] = 1.0f;
  m.m[3][2] = -zn * zf / (zf - zn);
  m.m[3][3] = 0.0f;
  return m;
}

} // namespace VEX
