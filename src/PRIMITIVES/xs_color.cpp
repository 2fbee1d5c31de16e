/*
 * Converts colours between words, byte channels and text. The arithmetic goes through int
 * promotion and the four-int constructor, which keeps the low byte of each result. color_from_hex
 * parses by hand with a fixed white-space set, following strtoul rules.
 */
#include "PRIMITIVES/xs_color.hpp"

#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

} // namespace

void XS_COLOR::set(uint32_t argb) {
  b = uint8_t(argb);
  g = uint8_t(argb >> 8);
  r = uint8_t(argb >> 16);
  a = uint8_t(argb >> 24);
}

uint32_t XS_COLOR::get() const {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

XS_COLOR XS_COLOR::operator+(const XS_COLOR &c) const {
  // Each sum is an int cut to its low byte by the constructor: 200 + 100 gives 44.
  return {a + c.a, r + c.r, g + c.g, b + c.b};
}

XS_COLOR XS_COLOR::operator-(const XS_COLOR &c) const {
  return {a - c.a, r - c.r, g - c.g, b - c.b};
}

XS_COLOR XS_COLOR::operator*(uint8_t k) const {
  return {a * k, r * k, g * k, b * k};
}

XS_COLOR XS_COLOR::operator/(uint8_t k) const {
  return {a / k, r / k, g / k, b / k};
}

void XS_COLOR::by_str(const std::string &text) {
  int32_t values[4];
  if (read_ints(text, values, 4))
    *this = XS_COLOR(values[0], values[1], values[2], values[3]);
}

XS_COLOR color_from_hex(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i]))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  // "0x" counts as a prefix only when a digit follows; otherwise the 0 is
  // the number.
  if (i + 2 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X') && hex_digit(text[i + 2]) >= 0)
    i += 2;

  uint64_t value = 0;
  bool too_big = false;
  for (; i < text.size() && hex_digit(text[i]) >= 0; ++i) {
    value = value << 4 | uint64_t(hex_digit(text[i]));
    // value is 64 bits wide, so one extra digit cannot shift bits out before this check sees it.
    if (value > UINT32_MAX) {
      too_big = true;
      break;
    }
  }
  // All bits are set even when a minus sign was read.
  if (too_big)
    return XS_COLOR(UINT32_MAX);
  const auto word = uint32_t(value);
  // Negation happens in unsigned arithmetic: "-1" gives 0xFFFFFFFF, opaque white.
  return XS_COLOR(negative ? 0u - word : word);
}

} // namespace VEX
