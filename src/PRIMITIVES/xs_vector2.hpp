// A 2D float vector: screen positions, sizes, offsets and directions.
//
// A plain value. Comparisons are exact. Kept on purpose because stored data
// and callers rely on it: == and the ordered comparisons compare lengths,
// while != compares components, so (3, 4) == (5, 0) and (3, 4) != (5, 0) are
// both true.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_length_order.hpp"

namespace VEX {

struct XS_VECTOR2 : XS_LENGTH_ORDER<XS_VECTOR2> {
  float x = 0.0f;
  float y = 0.0f;

  XS_VECTOR2() = default;
  explicit XS_VECTOR2(float v) : x(v), y(v) {}
  XS_VECTOR2(float x, float y) : x(x), y(y) {}

  void set(float new_x, float new_y) {
    x = new_x;
    y = new_y;
  }
  void clear() { set(0.0f, 0.0f); }
  XS_VECTOR2 &operator=(float v) {
    set(v, v);
    return *this;
  }

  XS_VECTOR2 operator+(const XS_VECTOR2 &b) const { return {x + b.x, y + b.y}; }
  XS_VECTOR2 operator-(const XS_VECTOR2 &b) const { return {x - b.x, y - b.y}; }
  XS_VECTOR2 operator*(const XS_VECTOR2 &b) const { return {x * b.x, y * b.y}; }
  XS_VECTOR2 operator/(const XS_VECTOR2 &b) const { return {x / b.x, y / b.y}; }
  XS_VECTOR2 operator+(float s) const { return {x + s, y + s}; }
  XS_VECTOR2 operator-(float s) const { return {x - s, y - s}; }
  XS_VECTOR2 operator*(float s) const { return {x * s, y * s}; }
  XS_VECTOR2 operator/(float s) const { return {x / s, y / s}; }
  XS_VECTOR2 &operator+=(const XS_VECTOR2 &b) { return *this = *this + b; }
  XS_VECTOR2 &operator-=(const XS_VECTOR2 &b) { return *this = *this - b; }
  XS_VECTOR2 &operator*=(const XS_VECTOR2 &b) { return *this = *this * b; }
  XS_VECTOR2 &operator/=(const XS_VECTOR2 &b) { return *this = *this / b; }
  XS_VECTOR2 &operator+=(float s) { return *this = *this + s; }
  XS_VECTOR2 &operator-=(float s) { return *this = *this - s; }
  XS_VECTOR2 &operator*=(float s) { return *this = *this * s; }
  XS_VECTOR2 &operator/=(float s) { return *this = *this / s; }
  XS_VECTOR2 operator-() const { return {-x, -y}; }

  XS_VECTOR2 perpendicular() const { return {-y, x}; }
  // 0 for any index past y.
  float operator[](unsigned i) const;
  float min() const { return x < y ? x : y; }
  float max() const { return x > y ? x : y; }

  float dot(const XS_VECTOR2 &b) const { return x * b.x + y * b.y; }
  float length_squared() const { return x * x + y * y; }
  float length() const;
  float distance_to(const XS_VECTOR2 &b) const { return (*this - b).length(); }
  // Leaves a zero vector unchanged; answers the length before normalising.
  float normalize();
  // Direction in [0, 2*pi); 0 for the zero vector.
  float angle() const;
  // Angle from this vector to b in (0, 2*pi]: same directions give 2*pi,
  // opposite ones pi. Undefined for a zero vector.
  float angle_to(const XS_VECTOR2 &b) const;
  bool is_zero() const { return x == 0.0f && y == 0.0f; }

  bool operator!=(const XS_VECTOR2 &b) const { return x != b.x || y != b.y; }
  bool operator==(const XS_VECTOR2 &b) const { return length() == b.length(); }
  // <, <=, >, >= and the comparisons with an integer: by length.
  using XS_LENGTH_ORDER::operator==;
  using XS_LENGTH_ORDER::operator!=;

  // "x y" with three decimals, in a buffer shared by all XS_VECTOR2 values
  // and overwritten by the next call. It holds any two floats in full.
  const char *to_str() const;
  // Reads "x y"; leaves the vector unchanged when there are fewer fields.
  void by_str(const std::string &text);
};

static_assert(sizeof(XS_VECTOR2) == 2 * sizeof(float),
              "a vector is its floats only");

} // namespace VEX
