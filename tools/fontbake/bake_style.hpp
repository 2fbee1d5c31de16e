// How the glyphs of a baked font look: size, colours, outline and shadow.
#pragma once

#include <cstdint>
#include <string>

namespace fontbake {

struct rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct bake_style {
  int size = 24;   // pixel size (the em square)
  rgba fill;       // white by default, so the engine can tint it
  int outline = 0; // outline thickness in pixels; 0: none
  rgba outline_color{0, 0, 0, 255};
  bool shadow = false; // a copy of the glyph (with its outline) under it
  int shadow_x = 2, shadow_y = 2;
  rgba shadow_color{0, 0, 0, 160};
};

// Reads "RRGGBB" or "RRGGBBAA" in hexadecimal, with or without a leading
// "#"; six digits mean opaque. False when the text is not such a colour.
bool parse_color(const std::string &text, rgba &out);

} // namespace fontbake
