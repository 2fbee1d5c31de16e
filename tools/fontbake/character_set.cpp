/*
 * Builds the code point lists a font is baked with: two fixed sets, ASCII and Latin, and a strict
 * UTF-8 decoder for extra text. The decoder accepts only one- to three-byte sequences and throws
 * std::runtime_error on anything else.
 */
#include "fontbake/character_set.hpp"

namespace fontbake {

std::vector<std::uint32_t> ascii_characters() {
  std::vector<std::uint32_t> codes;
  for (std::uint32_t code = 32; code <= 126; ++code)
    codes.push_back(code);
  return codes;
}

std::vector<std::uint32_t> latin_characters() {
  std::vector<std::uint32_t> codes = ascii_characters();
  for (std::uint32_t code = 160; code <= 255; ++code)
    codes.push_back(code);
  const std::uint32_t extra[] = {
      0x0152, 0x0153, 0x0178, // Œ œ Ÿ
      0x2013, 0x2014,         // – —
      0x2018, 0x2019, 0x201A, // ‘ ’ ‚
      0x201C, 0x201D, 0x201E, // “ ” „
      0x2022, 0x2026,         // • …
      0x20AC, 0x2122,         // € ™
  };
  // The extras go last; bake_font sorts the codes and drops duplicates, so the order here does not
  // matter.
  codes.insert(codes.end(), std::begin(extra), std::end(extra));
  return codes;
}

std::vector<std::uint32_t> utf8_code_points(const std::string &text) {
  std::vector<std::uint32_t> codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte: 110xxxxx gives 2 and 1110xxxx gives 3. Continuation
    // bytes and four-byte leads get 0 and are rejected, which keeps every code at most 0xFFFF.
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                                     : 0;
    if (length == 0 || i + length > text.size())
      throw std::runtime_error("the extra characters are not valid UTF-8, or "
                               "hold a character above U+FFFF");
    std::uint32_t code =
        length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80)
        throw std::runtime_error("the extra characters are not valid UTF-8");
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, this rejects overlong forms (C0 80 decodes to 0, below 0x80) and the
    // surrogate range.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800};
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF))
      throw std::runtime_error("the extra characters are not valid UTF-8");
    codes.push_back(code);
    i += length;
  }
  return codes;
}

} // namespace fontbake
