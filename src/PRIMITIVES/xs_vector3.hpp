// A 3D float vector: movement paths, particle positions and speeds, the sound
// listener.
//
// A plain value. Comparisons are exact. Unlike XS_VECTOR2, == compares
// components; the ordered comparisons compare lengths.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_length_order.hpp"

namespace VEX {

struct XS_VECTOR3 : XS_LENGTH_ORDER<XS_VECTOR3> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  XS_VECTOR3() = default;
  explicit XS_VECTOR3(float v) : x(v), y(v), z(v) {}
  XS_VECTOR3(float x, float y, float z) : x(x), y(y), z(z) {}

  void set(float new_x, float new_y, float new_z) {
    x = new_x;
    y = new_y;
    z = new_z;
  }
  void clear() { set(0.0f, 0.0f, 0.0f); }
  XS_VECTOR3 &operator=(float v) {
    set(v, v, v);
    return *this;
  }

  XS_VECTOR3 operator+(const XS_VECTOR3 &b) const {
    return {x + b.x, y + b.y, z + b.z};
  }
  XS_VECTOR3 operator-(const XS_VECTOR3 &b) const {
    return {x - b.x, y - b.y, z - b.z};
  }
  XS_VECTOR3 operator*(const XS_VECTOR3 &b) const {
    return {x * b.x, y * b.y, z * b.z};
  }
  XS_VECTOR3 operator/(const XS_VECTOR3 &b) const {
    return {x / b.x, y / b.y, z / b.z};
  }
  XS_VECTOR3 operator+(float s) const { return {x + s, y + s, z + s}; }
  XS_VECTOR3 operator-(float s) const { return {x - s, y - s, z - s}; }
  XS_VECTOR3 operator*(float s) const { return {x * s, y * s, z * s}; }
  XS_VECTOR3 operator/(float s) const { return {x / s, y / s, z / s}; }
  XS_VECTOR3 &operator+=(const XS_VECTOR3 &b) { return *this = *this + b; }
  XS_VECTOR3 &operator-=(const XS_VECTOR3 &b) { return *this = *this - b; }
  XS_VECTOR3 &operator*=(const XS_VECTOR3 &b) { return *this = *this * b; }
  XS_VECTOR3 &operator/=(const XS_VECTOR3 &b) { return *this = *this / b; }
  XS_VECTOR3 &operator+=(float s) { return *this = *this + s; }
  XS_VECTOR3 &operator-=(float s) { return *this = *this - s; }
  XS_VECTOR3 &operator*=(float s) { return *this = *this * s; }
  XS_VECTOR3 &operator/=(float s) { return *this = *this / s; }
  XS_VECTOR3 operator-() const { return {-x, -y, -z}; }

  // (-y, x, z): a quarter turn in the xy plane.
  XS_VECTOR3 perpendicular() const { return {-y, x, z}; }
  // 0 for any index past z.
  float operator[](unsigned i) const;
  float min() const;
  float max() const;

  float dot(const XS_VECTOR3 &b) const { return x * b.x + y * b.y + z * b.z; }
  XS_VECTOR3 cross(const XS_VECTOR3 &b) const {
    return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
  }
  float length_squared() const { return x * x + y * y + z * z; }
  float length() const;
  float length_difference(const XS_VECTOR3 &b) const;
  float distance_to(const XS_VECTOR3 &b) const { return (*this - b).length(); }
  // Leaves a zero vector unchanged; answers the length before normalising.
  float normalize();
  // Angle from this vector to b in (0, 2*pi]. The side test is
  // x*b.y*z - y*b.x*b.z, kept as callers have always seen it. Undefined for
  // a zero vector.
  float angle_to(const XS_VECTOR3 &b) const;
  bool is_zero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  bool operator==(const XS_VECTOR3 &b) const {
    return x == b.x && y == b.y && z == b.z;
  }
  bool operator!=(const XS_VECTOR3 &b) const { return !(*this == b); }
  // <, <=, >, >= and the comparisons with an integer: by length.
  using XS_LENGTH_ORDER::operator==;
  using XS_LENGTH_ORDER::operator!=;

  // "x y z" with three decimals, in a buffer shared by all XS_VECTOR3 values
  // and overwritten by the next call. It holds any three floats in full.
  const char *to_str() const;
  // Reads "x y z"; leaves the vector unchanged when there are fewer fields.
  void by_str(const std::string &text);
};

static_assert(sizeof(XS_VECTOR3) == 3 * sizeof(float),
              "a vector is its floats only");

inline XS_VECTOR3 zero_vector3() {
  return {};
}

} // namespace VEX
