// The 32-bit colour of every vertex, text, window background and clear
// colour.
//
// In memory the bytes are blue, green, red, alpha, so the colour read as one
// little-endian word is 0xAARRGGBB and goes to the graphics device unchanged
// (XS_VERTEX relies on this layout). Arithmetic is byte-wise modulo 256, with
// no saturation.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

struct XS_COLOR {
  uint8_t b = 255;
  uint8_t g = 255;
  uint8_t r = 255;
  uint8_t a = 255;

  // Opaque white.
  XS_COLOR() = default;
  explicit XS_COLOR(uint32_t argb) { set(argb); }
  // Each channel keeps the low 8 bits of its argument.
  XS_COLOR(int32_t alpha, int32_t red, int32_t green, int32_t blue)
      : b(uint8_t(blue)), g(uint8_t(green)), r(uint8_t(red)),
        a(uint8_t(alpha)) {}

  void set(uint32_t argb);
  uint32_t get() const;

  XS_COLOR operator+(const XS_COLOR &c) const;
  XS_COLOR operator-(const XS_COLOR &c) const;
  XS_COLOR operator*(uint8_t k) const;
  // k must not be 0.
  XS_COLOR operator/(uint8_t k) const;

  // Reads "alpha red green blue" as decimal numbers, each kept modulo 256
  // (300 gives 44, -1 gives 255). Leaves the colour unchanged when there are
  // fewer than four fields.
  void by_str(const std::string &text);
};

static_assert(sizeof(XS_COLOR) == 4, "XS_COLOR is one device colour word");

// The colour of the hexadecimal word in text, read with strtoul rules on a
// 32-bit word: white space, optional sign and 0x prefix, digits up to the
// first non-digit. More than 32 bits of value give all bits set; no digits
// give 0. Six digits therefore mean alpha 0: a fully transparent colour.
XS_COLOR color_from_hex(const std::string &text);

} // namespace VEX
