/*
 * Bakes a font in two stages. bake_font drops duplicate codes, renders each glyph the font has,
 * packs the rectangles and copies the images onto one page. write_baked_font then encodes that
 * page as PNG and writes it next to the XML description. The baked_font returned by the first
 * stage is the only state passed to the second.
 */
#include "fontbake/font_baker.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "common/png_encode.hpp"
#include "common/whole_file.hpp"
#include "fontbake/font_description.hpp"
#include "fontbake/glyph_rasterizer.hpp"
#include "fontbake/page_packer.hpp"

namespace fontbake {

baked_font bake_font(const bake_request &request,
                     std::vector<std::uint32_t> *missing) {
  std::vector<std::uint32_t> codes = request.codes;
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

  const glyph_rasterizer rasterizer(request.font_path, request.style);
  if (!rasterizer.has_glyph('?'))
    throw std::runtime_error(request.font_path +
                             ": has no \"?\", the fallback glyph");
  // Adds '?' at its sorted place when the request lacks it, so the codes stay ascending and the
  // glyph table does too.
  if (std::find(codes.begin(), codes.end(), std::uint32_t{'?'}) == codes.end())
    codes.insert(std::upper_bound(codes.begin(), codes.end(), '?'), '?');

  std::vector<glyph_image> images;
  std::vector<rect_size> sizes;
  for (std::uint32_t code : codes) {
    // Skipping a code here drops it from images and sizes alike, which keeps them in step, so
    // packed.places[k] belongs to images[k].
    if (code > 0xFFFF || !rasterizer.has_glyph(code)) {
      if (missing)
        missing->push_back(code);
      continue;
    }
    images.push_back(rasterizer.render(code));
    sizes.push_back({images.back().glyph.width, images.back().glyph.height});
  }
  const packed_page packed = pack_rectangles(sizes);

  baked_font font;
  font.face = rasterizer.face_name();
  font.size = request.style.size;
  font.line_height = rasterizer.line_height();
  font.base = rasterizer.base();
  font.page_width = packed.width;
  font.page_height = packed.height;
  const rgba clear = rasterizer.background();
  font.page.resize(static_cast<std::size_t>(packed.width) * packed.height * 4);
  // Empty page pixels take the outermost layer's colour at alpha 0, the same as the glyphs' own
  // transparent pixels.
  for (std::size_t i = 0; i < font.page.size(); i += 4) {
    font.page[i] = clear.r;
    font.page[i + 1] = clear.g;
    font.page[i + 2] = clear.b;
    font.page[i + 3] = 0;
  }
  for (std::size_t k = 0; k < images.size(); ++k) {
    baked_glyph glyph = images[k].glyph;
    glyph.x = packed.places[k].x;
    glyph.y = packed.places[k].y;
    // Copies each glyph row whole. A row starts at byte ((y + row) * width + x) * 4; for a glyph
    // at 10, 3 on a 256-wide page, row 0 starts at (3 * 256 + 10) * 4 = 3112.
    for (int row = 0; row < glyph.height; ++row)
      std::memcpy(
          &font.page[(static_cast<std::size_t>(glyph.y + row) * packed.width +
                      glyph.x) *
                     4],
          &images[k].pixels[static_cast<std::size_t>(row) * glyph.width * 4],
          static_cast<std::size_t>(glyph.width) * 4);
    font.glyphs.push_back(glyph);
  }
  return font;
}

void write_baked_font(const baked_font &font, const std::string &base_path) {
  const std::string page_path = base_path + ".png";
  // The description names the page without its directory, so out/hud24 gives hud24.png.
  const std::size_t slash = page_path.find_last_of('/');
  const std::string page_file =
      slash == std::string::npos ? page_path : page_path.substr(slash + 1);
  const std::vector<std::uint8_t> png =
      tool_common::encode_png(font.page_width, font.page_height, font.page);
  tool_common::write_whole_file(
      page_path, {reinterpret_cast<const char *>(png.data()), png.size()});
  tool_common::write_whole_file(base_path + ".xml",
                                font_description_xml(font, page_file));
}

} // namespace fontbake
