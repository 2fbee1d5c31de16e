// Bakes a bitmap font: renders the chosen characters, packs them on one page
// and writes the page (PNG) and the font description (XML) the engine reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fontbake/bake_style.hpp"
#include "fontbake/baked_font.hpp"

namespace fontbake {

constexpr const char *default_font_path =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct bake_request {
  std::string font_path = default_font_path;
  bake_style style;
  std::vector<std::uint32_t> codes; // duplicates are ignored
};

// Throws std::runtime_error when the font cannot be read, lacks "?" (the
// engine's fallback glyph) or the glyphs do not fit a page. Characters the
// font does not have are left out and listed in `missing` when given.
baked_font bake_font(const bake_request &request,
                     std::vector<std::uint32_t> *missing = nullptr);

// Writes `base_path`.png and `base_path`.xml, each whole or not at all; the
// description names the page by its file name alone.
void write_baked_font(const baked_font &font, const std::string &base_path);

} // namespace fontbake
