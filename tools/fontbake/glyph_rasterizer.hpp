// Renders the glyphs of a TrueType font with FreeType, each as a small RGBA
// image in the bake style (shadow under outline under fill).
//
// Metrics are whole pixels as the description format wants them: the line
// height and the base come from the face's hinted size metrics, grown by
// the outline on both sides; an outline also widens every advance by twice
// its thickness, so the ink keeps the same spacing as without one.
// Not copyable; owns its FreeType library, face and stroker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fontbake/bake_style.hpp"
#include "fontbake/baked_font.hpp"

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;
typedef struct FT_StrokerRec_ *FT_Stroker;

namespace fontbake {

struct glyph_image {
  baked_glyph glyph;                // x and y are left at 0
  std::vector<std::uint8_t> pixels; // width * height RGBA, straight alpha
};

class glyph_rasterizer {
public:
  // Throws std::runtime_error when the font cannot be opened or sized.
  glyph_rasterizer(const std::string &font_path, const bake_style &style);
  ~glyph_rasterizer();
  glyph_rasterizer(const glyph_rasterizer &) = delete;
  glyph_rasterizer &operator=(const glyph_rasterizer &) = delete;

  std::string face_name() const;
  int line_height() const { return line_height_; }
  int base() const { return base_; }
  // The colour given to fully transparent pixels: that of the outermost
  // layer, so that filtering at glyph edges does not darken them.
  rgba background() const;

  bool has_glyph(std::uint32_t code) const;
  // Throws std::runtime_error when FreeType fails on the glyph.
  glyph_image render(std::uint32_t code) const;

private:
  bake_style style_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  int line_height_ = 0;
  int base_ = 0;
};

} // namespace fontbake
