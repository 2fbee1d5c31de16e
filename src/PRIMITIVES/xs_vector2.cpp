/*
 * Implements the members of XS_VECTOR2 that need cmath or the shared helpers: length, normalising,
 * direction angles and the text form.
 */
#include "PRIMITIVES/xs_vector2.hpp"

#include <cmath>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {

float XS_VECTOR2::operator[](unsigned i) const {
  switch (i) {
  case 0:
    return x;
  case 1:
    return y;
  default:
    return 0.0f;
  }
}

float XS_VECTOR2::length() const {
  return std::sqrt(length_squared());
}

float XS_VECTOR2::normalize() {
  const float l = length();
  if (l == 0.0f)
    return 0.0f;
  x /= l;
  y /= l;
  return l;
}

float XS_VECTOR2::angle() const {
  // atan(y/x) alone covers only (-pi/2, pi/2), so the branches shift it by quadrant. For example,
  // (1, -1) gives -pi/4 + 2*pi = 7*pi/4, and (-1, 1) gives -pi/4 + pi = 3*pi/4.
  if (x > 0.0f) {
    const float a = std::atan(y / x);
    return y >= 0.0f ? a : a + TWO_PI;
  }
  if (x < 0.0f)
    return std::atan(y / x) + PI;
  if (y > 0.0f)
    return PI / 2.0f;
  if (y < 0.0f)
    return 3.0f * PI / 2.0f;
  return 0.0f;
}

float XS_VECTOR2::angle_to(const XS_VECTOR2 &b) const {
  const float d = dot(b) / (b.length() * length());
  // The 2D cross product x*b.y - y*b.x is passed as the side. It is positive when b lies
  // counter-clockwise of this vector.
  return angle_from_cosine(d, x * b.y - y * b.x);
}

const char *XS_VECTOR2::to_str() const {
  static char buffer[2 * FLOAT_TEXT_WIDTH];
  const float values[] = {x, y};
  format_floats(buffer, sizeof buffer, values, 2);
  return buffer;
}

void XS_VECTOR2::by_str(const std::string &text) {
  float values[2];
  if (read_floats(text, values, 2))
    set(values[0], values[1]);
}

} // namespace VEX
