// A font's glyphs, one per code, sorted by code.
//
// Every label builds a font of its own from its description, for its own
// colour, spacing and quad; the glyphs are the same for all fonts of one
// description on one page. share hands out one table for equal glyphs, so a
// window of labels keeps each font's glyphs once. A shared table never
// changes; it lives as long as a font holds it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PRIMITIVES/FONT/xs_glyph.hpp"

namespace VEX {

class XC_GLYPH_TABLE {
public:
  // The glyphs in any order; of a code met twice the later one stays.
  explicit XC_GLYPH_TABLE(std::vector<XS_GLYPH> glyphs);

  // The table of these glyphs that a live font already holds, else a new one.
  static std::shared_ptr<const XC_GLYPH_TABLE>
  share(std::vector<XS_GLYPH> glyphs);

  // The code's glyph; null when it has none.
  const XS_GLYPH *find(int32_t code) const;
  // The lowest code's glyph; null for an empty table.
  const XS_GLYPH *first() const;
  size_t size() const { return glyphs.size(); }
  bool empty() const { return glyphs.empty(); }

private:
  bool same_glyphs(const XC_GLYPH_TABLE &other) const;

  std::vector<XS_GLYPH> glyphs;
};

} // namespace VEX
