/*
 * Renders a glyph into an RGBA image. FreeType turns the outline, and with an outline style also a
 * stroked copy, into 8-bit coverage. The stroke and fill coverages merge into an outer layer, and
 * a float canvas draws shadow, outline and fill over one another, then rounds to bytes. The
 * constructor sets up the library, face, size and stroker and derives the base and line height;
 * render reuses them for every glyph.
 */
#include "fontbake/glyph_rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace fontbake {
namespace {

// 8-bit coverage placed relative to the pen on the baseline, y downwards.
struct coverage {
  // left and top place the bitmap's top-left corner against the pen; top is negative above the
  // baseline.
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> values;

  bool empty() const { return width == 0 || height == 0; }
  int at(int x, int y) const { // pen coordinates; 0 outside
    x -= left;
    y -= top;
    if (x < 0 || y < 0 || x >= width || y >= height)
      return 0;
    return values[static_cast<std::size_t>(y) * width + x];
  }
};

void check(FT_Error error, const std::string &what) {
  if (error != 0)
    throw std::runtime_error(what + " (FreeType error " +
                             std::to_string(error) + ")");
}

// Renders `glyph` (consumed) into coverage.
coverage rasterize(FT_Glyph glyph) {
  // The final argument 1 makes FreeType free the outline and replace glyph with the bitmap, so
  // only glyph is freed afterwards, on error as well.
  FT_Error error =
      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
  if (error != 0) {
    FT_Done_Glyph(glyph);
    check(error, "a glyph cannot be rendered");
  }
  const auto *bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap &bitmap = bitmap_glyph->bitmap;
  coverage out;
  if (bitmap.width > 0 && bitmap.rows > 0 &&
      bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
    out.left = bitmap_glyph->left;
    // FreeType's top counts upwards from the baseline; negating it gives y downwards.
    out.top = -bitmap_glyph->top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.values.resize(static_cast<std::size_t>(out.width) * out.height);
    const int stride = std::abs(bitmap.pitch);
    for (int row = 0; row < out.height; ++row) {
      // A negative pitch stores the rows bottom-up, so they are read in reverse.
      const int source_row = bitmap.pitch >= 0 ? row : out.height - 1 - row;
      std::copy_n(bitmap.buffer + static_cast<std::size_t>(source_row) * stride,
                  out.width,
                  &out.values[static_cast<std::size_t>(row) * out.width]);
    }
  }
  FT_Done_Glyph(glyph);
  return out;
}

// The union of two coverages (the larger value at each pixel).
coverage combine(const coverage &a, const coverage &b) {
  if (a.empty())
    return b;
  if (b.empty())
    return a;
  coverage out;
  out.left = std::min(a.left, b.left);
  out.top = std::min(a.top, b.top);
  // The result covers both boxes: a at left -2 with width 10 and b at left 0 with width 6 give
  // left -2 and width 10.
  out.width = std::max(a.left + a.width, b.left + b.width) - out.left;
  out.height = std::max(a.top + a.height, b.top + b.height) - out.top;
  out.values.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.values[static_cast<std::size_t>(y) * out.width + x] =
          static_cast<std::uint8_t>(std::max(a.at(out.left + x, out.top + y),
                                             b.at(out.left + x, out.top + y)));
  return out;
}

// Float RGBA canvas with straight alpha, composited with "over".
class canvas {
public:
  canvas(int left, int top, int width, int height, rgba background)
      : left_(left), top_(top), width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
      pixels_[i] = background.r;
      pixels_[i + 1] = background.g;
      pixels_[i + 2] = background.b;
      pixels_[i + 3] = 0.0f;
    }
  }

  void draw(const coverage &layer, rgba color, int dx, int dy) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // Subtracting dx and dy shifts the layer down and right on the canvas, which is how the
        // shadow gets its offset.
        const int value = layer.at(left_ + x - dx, top_ + y - dy);
        if (value == 0)
          continue;
        float *p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        // Coverage times colour alpha: full coverage of a shadow with alpha 160 gives about 0.63.
        const float source = value / 255.0f * color.a / 255.0f;
        const float below = p[3] * (1.0f - source);
        const float alpha = source + below;
        if (alpha <= 0.0f)
          continue;
        // Straight-alpha "over": each channel is the average of the source colour and the colour
        // below, weighted by their contributions and divided by the new alpha.
        p[0] = (color.r * source + p[0] * below) / alpha;
        p[1] = (color.g * source + p[1] * below) / alpha;
        p[2] = (color.b * source + p[2] * below) / alpha;
        p[3] = alpha;
      }
    }
  }

  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const float value = (i % 4 == 3) ? pixels_[i] * 255.0f : pixels_[i];
      out[i] =
          static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    return out;
  }

private:
  int left_, top_, width_, height_;
  std::vector<float> pixels_;
};

} // namespace

glyph_rasterizer::glyph_rasterizer(const std::string &font_path,
                                   const bake_style &style)
    : style_(style) {
  check(FT_Init_FreeType(&library_), "FreeType cannot start");
  // A destructor does not run when the constructor throws, so the catch frees whatever was made
  // and rethrows.
  try {
    check(FT_New_Face(library_, font_path.c_str(), 0, &face_),
          font_path + ": not a font FreeType can read");
    check(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(style.size)),
          font_path + ": cannot be sized to " + std::to_string(style.size) +
              " pixels");
    if (style.outline > 0) {
      check(FT_Stroker_New(library_, &stroker_), "no outline stroker");
      // FreeType takes the radius in 26.6 fixed point, hence the factor 64.
      FT_Stroker_Set(stroker_, style.outline * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
    }
  } catch (...) {
    if (stroker_)
      FT_Stroker_Done(stroker_);
    if (face_)
      FT_Done_Face(face_);
    FT_Done_FreeType(library_);
    throw;
  }
  const FT_Size_Metrics &metrics = face_->size->metrics;
  // Rounds the 26.6 ascender up to whole pixels (1150 gives 18), then moves the baseline down by
  // the outline so the stroke above the tallest glyph still fits.
  base_ = static_cast<int>((metrics.ascender + 63) / 64) + style.outline;
  line_height_ =
      static_cast<int>((metrics.height + 63) / 64) + 2 * style.outline;
}

glyph_rasterizer::~glyph_rasterizer() {
  if (stroker_)
    FT_Stroker_Done(stroker_);
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

std::string glyph_rasterizer::face_name() const {
  return face_->family_name ? face_->family_name : "";
}

rgba glyph_rasterizer::background() const {
  if (style_.shadow)
    return style_.shadow_color;
  return style_.outline > 0 ? style_.outline_color : style_.fill;
}

bool glyph_rasterizer::has_glyph(std::uint32_t code) const {
  // Index 0 is the font's missing-glyph slot, so it means the code is absent.
  return FT_Get_Char_Index(face_, code) != 0;
}

glyph_image glyph_rasterizer::render(std::uint32_t code) const {
  const std::string what = "glyph U+" + std::to_string(code);
  check(FT_Load_Glyph(face_, FT_Get_Char_Index(face_, code), FT_LOAD_DEFAULT),
        what + " cannot be loaded");
  FT_Glyph outline_glyph = nullptr;
  check(FT_Get_Glyph(face_->glyph, &outline_glyph), what + " cannot be read");

  coverage stroke;
  if (stroker_) {
    FT_Glyph copy = nullptr;
    // Strokes a copy and keeps outline_glyph for the fill; with 1, FreeType frees the copy's old
    // outline on success.
    FT_Error error = FT_Glyph_Copy(outline_glyph, &copy);
    if (error == 0)
      error = FT_Glyph_Stroke(&copy, stroker_, 1);
    if (error != 0) {
      if (copy)
        FT_Done_Glyph(copy);
      FT_Done_Glyph(outline_glyph);
      check(error, what + " cannot be outlined");
    }
    stroke = rasterize(copy);
  }
  const coverage fill = rasterize(outline_glyph);
  // The outline layer covers the glyph's inside too, so no seam of
  // background shows between outline and fill.
  const coverage outer = stroker_ ? combine(stroke, fill) : fill;

  glyph_image image;
  baked_glyph &glyph = image.glyph;
  glyph.code = code;
  // Rounds the 26.6 advance to the nearest pixel (600 gives 9), then adds the outline on both
  // sides.
  glyph.xadvance = static_cast<int>((face_->glyph->advance.x + 32) / 64) +
                   2 * style_.outline;
  // Glyphs without ink, such as the space, keep a zero rectangle at 0, 0 and carry only an
  // advance.
  if (outer.empty())
    return image;

  int left = outer.left, top = outer.top;
  int right = outer.left + outer.width, bottom = outer.top + outer.height;
  // The shadow grows the box by its offset, which may be negative in either direction.
  if (style_.shadow) {
    left = std::min(left, outer.left + style_.shadow_x);
    top = std::min(top, outer.top + style_.shadow_y);
    right = std::max(right, outer.left + outer.width + style_.shadow_x);
    bottom = std::max(bottom, outer.top + outer.height + style_.shadow_y);
  }
  canvas picture(left, top, right - left, bottom - top, background());
  // The order matters: shadow first, then outline, then fill on top. The shadow uses outer, so it
  // copies both outline and fill.
  if (style_.shadow)
    picture.draw(outer, style_.shadow_color, style_.shadow_x, style_.shadow_y);
  if (stroker_)
    picture.draw(outer, style_.outline_color, 0, 0);
  picture.draw(fill, style_.fill, 0, 0);

  glyph.width = right - left;
  glyph.height = bottom - top;
  // Adding the outline puts the stroke's left edge near the pen, in line with the widened advance.
  // yoffset turns the baseline-relative top into a line-top-relative one: base 19 and top -17 give
  // 2.
  glyph.xoffset = left + style_.outline;
  glyph.yoffset = base_ + top;
  image.pixels = picture.bytes();
  return image;
}

} // namespace fontbake
