// The characters a font is baked with.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fontbake {

// Printable ASCII, 32 to 126 ("?" among them, the engine's fallback glyph).
std::vector<std::uint32_t> ascii_characters();

// Printable ASCII, the printable Latin-1 range 160 to 255 (the accented
// letters of German, French, Spanish and their neighbours, ¡ ¿ « » and the
// like) and a few more that texts of those languages use: Œ œ Ÿ € and the
// typographic dashes, quotes, bullet, ellipsis and trade mark sign.
std::vector<std::uint32_t> latin_characters();

// The code points of UTF-8 text. Throws std::runtime_error on malformed text
// and on code points above 0xFFFF, which the engine's 16-bit text cannot
// address.
std::vector<std::uint32_t> utf8_code_points(const std::string &text);

} // namespace fontbake
