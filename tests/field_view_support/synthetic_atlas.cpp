/*
 * Packs named rectangles into rows and turns them into an XML description and a PNG of flat per-id
 * colours, so tests can build atlases the game loads. add moves a cursor along a row and starts a
 * new row when the next rectangle and its one-pixel gap would pass the row width; height() closes
 * the last row. picture, description, id_at and rect all read the same entry list, so a texture
 * coordinate or pixel maps back to the id that was drawn.
 */
#include "field_view_support/synthetic_atlas.hpp"

#include <algorithm>

#include "platform/file_fixtures.hpp"

namespace field_view_test {

namespace {

// Pixels of a rim entry at least this far from every edge stay transparent, because the image is
// zero-filled.
constexpr int32_t RIM_WIDTH = 8;

// The id must be longer than the suffix, so "_frame" on its own is not a rim.
bool is_rim(const std::string &id) {
  const std::string suffix = "_frame";
  return id.size() > suffix.size() &&
         id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

SYNTHETIC_ATLAS SYNTHETIC_ATLAS::whole_picture(const std::string &id,
                                               int32_t width, int32_t height) {
  SYNTHETIC_ATLAS atlas(width);
  atlas.entries_.push_back({id, 0, 0, width, height});
  // With rowHeight_ still 0, height() gives height - 1 + 0 + 1, so a 64 x 32 picture reports
  // exactly 32.
  atlas.cursorY_ = height - 1; // no margin below
  return atlas;
}

void SYNTHETIC_ATLAS::add(const std::string &id, int32_t width,
                          int32_t height) {
  // The + 1 keeps a gap before the row's end: with width 1024, cursorX_ 951 and a 100 px entry,
  // 1052 > 1024, so the entry wraps below the tallest rectangle of the row.
  if (cursorX_ + width + 1 > rowWidth_) {
    cursorX_ = 1;
    cursorY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  entries_.push_back({id, cursorX_, cursorY_, width, height});
  cursorX_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
}

int32_t SYNTHETIC_ATLAS::height() const {
  // Bottom of the last row plus a one-pixel margin.
  return cursorY_ + rowHeight_ + 1;
}

std::string SYNTHETIC_ATLAS::description() const {
  std::string text = "<images>" + extraChildren;
  for (const ENTRY &e : entries_)
    text += "<image id='" + e.id + "' aX='" + std::to_string(e.x) + "' aY='" +
            std::to_string(e.y) + "' aW='" + std::to_string(e.width) +
            "' aH='" + std::to_string(e.height) + "'/>";
  return text + "</images>";
}

VEX::XS_IMAGE SYNTHETIC_ATLAS::picture() const {
  VEX::XS_IMAGE image;
  image.width = width();
  image.height = height();
  image.pixels.assign(size_t(image.width) * size_t(image.height) * 4, 0);
  for (const ENTRY &e : entries_) {
    const uint32_t argb = colour_of(e.id);
    const bool rim = is_rim(e.id);
    // Rectangles wider than the row are clipped to the image.
    for (int32_t y = e.y; y < e.y + e.height && y < image.height; ++y)
      for (int32_t x = e.x; x < e.x + e.width && x < image.width; ++x) {
        // Distance to the nearer vertical edge: at x = e.x + 3 in a 50 px entry, min(3, 46) = 3.
        const int32_t inX = std::min(x - e.x, e.x + e.width - 1 - x);
        const int32_t inY = std::min(y - e.y, e.y + e.height - 1 - y);
        if (rim && inX >= RIM_WIDTH && inY >= RIM_WIDTH)
          continue;
        // Bytes go red, green, blue, alpha, taken from the ARGB value.
        uint8_t *p =
            &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        p[0] = uint8_t(argb >> 16);
        p[1] = uint8_t(argb >> 8);
        p[2] = uint8_t(argb);
        p[3] = 0xFF;
      }
  }
  return image;
}

void SYNTHETIC_ATLAS::write(const std::string &folder,
                            const std::string &descriptionPath,
                            const std::string &picturePath) const {
  if (!descriptionPath.empty())
    file_fixtures::write_file(folder + "/" + descriptionPath, description());
  file_fixtures::write_file(folder + "/" + picturePath,
                            VEX::encode_png(picture()));
}

std::string SYNTHETIC_ATLAS::id_at(float u, float v) const {
  // Strict bounds: a point on a rectangle's edge matches no id; for a repeated id the first entry
  // wins.
  const float px = u * float(width()), py = v * float(height());
  for (const ENTRY &e : entries_)
    if (px > float(e.x) && px < float(e.x + e.width) && py > float(e.y) &&
        py < float(e.y + e.height))
      return e.id;
  return std::string();
}

game::ATLAS_RECT SYNTHETIC_ATLAS::rect(const std::string &id) const {
  for (const ENTRY &e : entries_)
    if (e.id == id)
      return {float(e.x), float(e.y), float(e.width), float(e.height)};
  // An unknown id gives a default-constructed rectangle.
  return game::ATLAS_RECT();
}

// Well apart from black and white, so a probe never mistakes the clear
// colour or a blank texture for a picture.
uint32_t SYNTHETIC_ATLAS::colour_of(const std::string &id) {
  // FNV-1a over the id's bytes; each channel is then scaled from 0..255 into 40..215.
  uint32_t hash = 2166136261u;
  for (const char c : id)
    hash = (hash ^ uint8_t(c)) * 16777619u;
  const auto channel = [&](int shift) {
    return 40u + ((hash >> shift) & 0xFFu) * 176u / 256u;
  };
  return 0xFF000000u | channel(0) << 16 | channel(8) << 8 | channel(16);
}

} // namespace field_view_test
