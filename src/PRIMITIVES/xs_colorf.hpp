// A colour of four floats, nominally 0 to 1, for colours blended over time
// (particles, blinking behaviours); turned back into a word for drawing.
// No clamping anywhere but in to_dword.
#pragma once

#include <cstdint>

namespace VEX {

struct XS_COLORF {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  XS_COLORF() = default;
  XS_COLORF(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Each channel is its byte times the float 1/255.
  explicit XS_COLORF(uint32_t argb);

  // Each channel as a byte: 255 from 1 up, 0 from 0 down, otherwise
  // c * 255 + 0.5 truncated; packed as 0xAARRGGBB.
  uint32_t to_dword() const;

  XS_COLORF operator+(const XS_COLORF &c) const {
    return {r + c.r, g + c.g, b + c.b, a + c.a};
  }
  XS_COLORF operator-(const XS_COLORF &c) const {
    return {r - c.r, g - c.g, b - c.b, a - c.a};
  }
  XS_COLORF operator*(const XS_COLORF &c) const {
    return {r * c.r, g * c.g, b * c.b, a * c.a};
  }
  XS_COLORF operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  XS_COLORF operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  XS_COLORF &operator+=(const XS_COLORF &c) { return *this = *this + c; }
  XS_COLORF &operator-=(const XS_COLORF &c) { return *this = *this - c; }
  XS_COLORF &operator*=(float s) { return *this = *this * s; }

  bool operator==(const XS_COLORF &c) const {
    return r == c.r && g == c.g && b == c.b && a == c.a;
  }
  bool operator!=(const XS_COLORF &c) const { return !(*this == c); }
};

} // namespace VEX
