// Renders SVG documents to RGBA pixels with librsvg.
//
// A picture's pixel size is the document's own width and height (rounded up
// to whole pixels); documents without one are refused, so a picture never
// changes size behind the art's back. Pixels are straight (not
// premultiplied) alpha, rows from the top: what PNG files and the engine's
// textures hold. Clear pixels carry the colour of the nearest drawn pixel
// (clear_colour.hpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace svgrender {

struct svg_picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Throws std::runtime_error naming the file when it cannot be read, parsed
// or rendered, or has no size.
svg_picture render_svg_file(const std::string &path);

// The same for a document held in memory; `name` only labels errors.
svg_picture render_svg_text(const std::string &document,
                            const std::string &name);

} // namespace svgrender
