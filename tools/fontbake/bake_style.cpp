/*
 * Parses hexadecimal colour text into an rgba, and assigns out only after every digit is valid, so
 * a failed parse leaves it untouched.
 */
#include "fontbake/bake_style.hpp"

namespace fontbake {

bool parse_color(const std::string &text, rgba &out) {
  std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 && digits.size() != 8)
    return false;
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    int value;
    if (c >= '0' && c <= '9')
      value = c - '0';
    else if (c >= 'a' && c <= 'f')
      value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      value = c - 'A' + 10;
    else
      return false;
    // Even positions set a byte's high nibble and odd ones its low nibble, so "#FF8000" gives 255,
    // 128, 0, with alpha left at 255.
    if (i % 2 == 0)
      bytes[i / 2] = static_cast<std::uint8_t>(value << 4);
    else
      bytes[i / 2] = static_cast<std::uint8_t>(bytes[i / 2] | value);
  }
  out = {bytes[0], bytes[1], bytes[2], bytes[3]};
  return true;
}

} // namespace fontbake
