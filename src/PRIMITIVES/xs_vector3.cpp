/*
 * Implements the out-of-line members of XS_VECTOR3: component access, extremes, lengths,
 * normalising, the angle between two vectors and the text form. The arithmetic operators stay
 * inline in the header.
 */
#include "PRIMITIVES/xs_vector3.hpp"

#include <cmath>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {

float XS_VECTOR3::operator[](unsigned i) const {
  switch (i) {
  case 0:
    return x;
  case 1:
    return y;
  case 2:
    return z;
  default:
    return 0.0f;
  }
}

float XS_VECTOR3::min() const {
  const float m = x < y ? x : y;
  return m < z ? m : z;
}

float XS_VECTOR3::max() const {
  const float m = x > y ? x : y;
  return m > z ? m : z;
}

float XS_VECTOR3::length() const {
  return std::sqrt(length_squared());
}

float XS_VECTOR3::length_difference(const XS_VECTOR3 &b) const {
  // This is a difference of magnitudes, not of vectors: (3, 4, 0) and (0, 0, 5) give 0.
  return std::fabs(length() - b.length());
}

float XS_VECTOR3::normalize() {
  const float l = length();
  // Only an exact zero skips the division; a tiny length such as 1e-30 still divides.
  if (l == 0.0f)
    return 0.0f;
  x /= l;
  y /= l;
  z /= l;
  return l;
}

float XS_VECTOR3::angle_to(const XS_VECTOR3 &b) const {
  // A zero length makes this division give NaN or infinity, which is why the result is undefined
  // for a zero vector.
  const float d = dot(b) / (b.length() * length());
  return angle_from_cosine(d, x * b.y * z - y * b.x * b.z);
}

const char *XS_VECTOR3::to_str() const {
  static char buffer[3 * FLOAT_TEXT_WIDTH];
  const float values[] = {x, y, z};
  format_floats(buffer, sizeof buffer, values, 3);
  return buffer;
}

void XS_VECTOR3::by_str(const std::string &text) {
  float values[3];
  if (read_floats(text, values, 3))
    set(values[0], values[1], values[2]);
}

} // namespace VEX
