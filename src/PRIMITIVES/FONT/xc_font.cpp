/*
 * Loads a bitmap font's glyph rectangles from an XML description, then measures and draws narrow
 * and wide text by placing one quad per glyph. load fills the line height, the page size and a
 * shared glyph table that every later lookup goes through. Measuring (text_width, block height)
 * feeds the anchor offsets, which draw_lines adds to each glyph's pen position before draw_glyph
 * draws the quad. Sums that could leave the int range are taken in 64 bits and held by saturate or
 * truncate. print formats into buffers made on first use and then takes the same draw path, while
 * print_transformed swaps the quad's parent transform and the alignment around one draw.
 */
#include "PRIMITIVES/FONT/xc_font.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "platform/render_math.hpp"
#include "platform/wide_format.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

// The byte is taken as signed, so a byte of 200 looks up code -56, never 200.
int32_t code_of(char c) {
  return int32_t(static_cast<signed char>(c));
}
int32_t code_of(wchar_t c) {
  return int32_t(c);
}

// Toward zero, held to the int range (NaN gives 0), so an odd scale or
// divisor cannot make a conversion undefined.
int32_t truncate(float value) {
  if (std::isnan(value))
    return 0;
  // 2147483647 is not exact as a float and rounds up to 2^31, so this test catches every value
  // past INT32_MAX before the cast.
  if (value >= 2147483647.0f)
    return INT32_MAX;
  if (value <= -2147483648.0f)
    return INT32_MIN;
  return int32_t(value);
}

int32_t attribute_int(const pugi::xml_node &node, const char *name) {
  return text_to_int(node.attribute(name).value());
}

// Held to the int range, for sums that may leave it.
int32_t saturate(int64_t value) {
  if (value > INT32_MAX)
    return INT32_MAX;
  if (value < INT32_MIN)
    return INT32_MIN;
  return int32_t(value);
}

// Negating INT32_MIN in 32 bits would overflow; through 64 bits it saturates to INT32_MAX.
int32_t negate(int32_t value) {
  return saturate(-int64_t(value));
}

// A page of unknown size may be as large as any texture.
constexpr int64_t UNKNOWN_PAGE_SIDE = MAX_TEXTURE_SIDE;
// How far offsets, advances and the line height may reach, in page sides.
constexpr int64_t REACH_IN_PAGES = 4;

// The rectangle lies on the page, and the numbers that move the pen stay
// within a few pages: then no sum of them while measuring or drawing can
// leave the int range.
bool is_sane_glyph(int64_t x, int64_t y, const XS_GLYPH &glyph, int64_t page_w,
                   int64_t page_h) {
  // Example: on a 256 by 512 page the reach is 4 * 512 = 2048, so an xadvance of 3000 drops the
  // glyph.
  const int64_t reach = REACH_IN_PAGES * std::max(page_w, page_h);
  auto within = [reach](int64_t value) {
    return value >= -reach && value <= reach;
  };
  // Sums are taken in 64 bits so x + width cannot wrap; a 10-wide glyph at x 250 on a 256-wide
  // page ends at 260 and is refused.
  return x >= 0 && y >= 0 && glyph.width >= 0 && glyph.height >= 0 &&
         x + glyph.width <= page_w && y + glyph.height <= page_h &&
         within(glyph.xoffset) && within(glyph.yoffset) &&
         within(glyph.xadvance);
}

// Pixels to a texture fraction, in double precision as the page sizes may
// not divide evenly; a page without size gives 0.
float fraction(int32_t pixels, int32_t size) {
  // Example: 64 pixels on a 256-wide page give 0.25; with size 0 every fraction is 0.
  return size > 0 ? float(double(pixels) / double(size)) : 0.0f;
}

template <typename CHAR> const CHAR *empty_text();
template <> const char *empty_text<char>() {
  return "";
}
template <> const wchar_t *empty_text<wchar_t>() {
  return L"";
}

template <typename CHAR> const CHAR *or_empty(const CHAR *text) {
  return text ? text : empty_text<CHAR>();
}

// Counts newlines only, so a trailing newline still adds a line: "a\n" has 2 lines.
template <typename CHAR> int32_t lines_in(const CHAR *text) {
  int32_t lines = 1;
  for (const CHAR *c = or_empty(text); *c; ++c)
    if (*c == '\n')
      ++lines;
  return lines;
}

} // namespace

// --- Construction and loading
// -------------------------------------------------

XC_FONT::XC_FONT(const pugi::xml_node &font, XC_TEXTURE *texture, int32_t size)
    : buffer_size(size > MIN_BUFFER_SIZE ? size : MIN_BUFFER_SIZE) {
  load(font, texture);
  // Set after load, which never touches line_spacing.
  line_spacing = 3;
  letter_spacing = 0;
}

XC_FONT::XC_FONT() {
  message_box("Bad way creation font", "PRIMITIVES\\FONT\\XC_FONT");
}

XC_FONT::~XC_FONT() = default;

int32_t XC_FONT::load(const pugi::xml_node &font, XC_TEXTURE *texture) {
  line_height = attribute_int(font.child("common"), "lineHeight");
  letter_spacing = 0;
  // A new quad on each load, so a reload drops the previous quad together with its colour, scale
  // and transform.
  mesh = std::make_unique<XC_MESH>(texture);
  texture_width = texture ? texture->size.x : 0;
  texture_height = texture ? texture->size.y : 0;
  // Reset first so a failed load leaves 0, which fixed_text_width and get_fixed_char_width then
  // report.
  nominal_advance = 0;
  glyph_element_count = 0;

  // A stand-in's size says nothing of the description, whose glyphs are
  // then held only to the reach of any page.
  const bool page_known = texture && !texture->stands_in();
  // Without a usable page size both sides fall back to the largest texture side, so only offsets
  // far past any page are refused.
  const int64_t page_w =
      page_known && texture_width > 0 ? texture_width : UNKNOWN_PAGE_SIDE;
  const int64_t page_h =
      page_known && texture_height > 0 ? texture_height : UNKNOWN_PAGE_SIDE;
  std::string refused;
  // Example: on a page 128 high the limit is 512, so a lineHeight of 600 is refused and read as 0.
  if (std::abs(int64_t(line_height)) > REACH_IN_PAGES * page_h) {
    refused = "its line height " + std::to_string(line_height);
    line_height = 0;
  }
  int32_t dropped = 0;
  std::vector<XS_GLYPH> read;
  // The first child of chars is read whatever its name; after it only siblings named char are
  // visited.
  for (pugi::xml_node node = font.child("chars").first_child(); node;
       node = node.next_sibling("char")) {
    // Counted before the checks, so dropped and duplicate elements count too.
    ++glyph_element_count;
    XS_GLYPH glyph;
    glyph.code = attribute_int(node, "id");
    const int32_t x = attribute_int(node, "x");
    const int32_t y = attribute_int(node, "y");
    glyph.width = attribute_int(node, "width");
    glyph.height = attribute_int(node, "height");
    glyph.xoffset = attribute_int(node, "xoffset");
    glyph.yoffset = attribute_int(node, "yoffset");
    glyph.xadvance = attribute_int(node, "xadvance");
    if (!is_sane_glyph(x, y, glyph, page_w, page_h)) {
      // Only the first dropped glyph is named; the others are only counted, for the suffix added
      // after the loop.
      if (dropped++ == 0)
        refused += std::string(refused.empty() ? "" : " and ") +
                   "the glyph of code " + std::to_string(glyph.code);
      continue;
    }
    // Fractions use the real texture size, not page_w and page_h, so without a texture they are
    // all 0.
    glyph.left = fraction(x, texture_width);
    glyph.top = fraction(y, texture_height);
    glyph.right = fraction(x + glyph.width, texture_width);
    glyph.bottom = fraction(y + glyph.height, texture_height);
    read.push_back(glyph);
  }
  // share sorts, keeps the last glyph of a repeated code, and may return a table another font
  // already holds.
  glyphs = XC_GLYPH_TABLE::share(std::move(read));
  if (dropped > 1)
    refused += " (and " + std::to_string(dropped - 1) + " more glyphs)";
  if (!refused.empty())
    message_box("A font description leaves its page or reaches too far with " +
                    refused + "; dropped.",
                "PRIMITIVES\\FONT\\XC_FONT");
  // Returns after the table and quad were replaced, so a failed font keeps an empty table and a
  // fresh quad, while alignment stays as it was.
  if (glyphs->empty())
    return -1;
  nominal_advance = 20;
  mesh->set_text_hot_spot(HS_MID, 0, 0);
  alignment = HS_UL;
  return 1;
}

XC_TEXTURE *XC_FONT::get_texture() const {
  return mesh ? mesh->get_texture() : nullptr;
}

void XC_FONT::set_color(uint32_t argb) {
  if (mesh)
    mesh->set_color(argb);
}

void XC_FONT::set_mesh_hot_spot(int32_t code) {
  if (mesh)
    mesh->set_text_hot_spot(code, 0, 0);
}

// --- Glyphs
// -------------------------------------------------------------------

const XS_GLYPH *XC_FONT::find_glyph(int32_t code) const {
  // A missing code falls back to the glyph of '?', and to null when that is missing too.
  const XS_GLYPH *found = glyphs->find(code);
  return found ? found : glyphs->find(FALLBACK_CODE);
}

int32_t XC_FONT::glyph_advance(int32_t code) const {
  // No fallback here, unlike find_glyph: a missing code gives 0.
  const XS_GLYPH *found = glyphs->find(code);
  return found ? found->xadvance : 0;
}

const XS_GLYPH *XC_FONT::first_glyph() const {
  return glyphs->first();
}

// --- Measuring
// ----------------------------------------------------------------

int32_t XC_FONT::count_lines(const char *text) {
  return lines_in(text);
}

int32_t XC_FONT::count_lines(const wchar_t *text) {
  return lines_in(text);
}

int32_t XC_FONT::first_line_length(const char *text) {
  int32_t length = 0;
  for (const char *c = or_empty(text); *c && *c != '\n'; ++c)
    ++length;
  return length;
}

int32_t XC_FONT::text_width(const char *text) const {
  int64_t width = 0;
  // Stops at the first newline, and a missing glyph adds nothing, not even spacing. Example:
  // spacing 2 and glyph widths 10 and 12 give 2 + 10 + 2 + 12 = 26.
  for (const char *c = or_empty(text); *c && *c != '\n'; ++c) {
    if (const XS_GLYPH *found = glyphs->find(code_of(*c)))
      width += int64_t(letter_spacing) + found->width;
  }
  return saturate(width);
}

int32_t XC_FONT::text_width(const wchar_t *text) const {
  if (glyphs->empty())
    return 0;
  // Without a quad the scale is 1.
  const float sx = mesh ? mesh->get_scale_x() : 1.0f;
  int32_t width = 0;
  for (const wchar_t *c = or_empty(text); *c && *c != '\n'; ++c) {
    const XS_GLYPH *found = glyphs->find(code_of(*c));
    // Truncation after each character drops fractions glyph by glyph: at scale 1.5 with advances 5
    // and 5 and spacing 0, the steps are 7.5 to 7, then 14.5 to 14, not 15.
    if (found && found->xadvance > 0)
      width = truncate(float(width) +
                       float(int64_t(found->xadvance) + letter_spacing) * sx);
  }
  return width;
}

int32_t XC_FONT::fixed_text_width(const char *text) const {
  if (glyphs->empty())
    return 0;
  // Example: "abc" with spacing 1 gives 3 * (1 + 20) = 63.
  return saturate(int64_t(first_line_length(text)) *
                  (int64_t(letter_spacing) + nominal_advance));
}

template <typename CHAR> int32_t XC_FONT::block_height(const CHAR *text) const {
  // Example: 3 lines at lineHeight 20 give 60; line_spacing is left out here, although draw_lines
  // adds it between lines.
  return saturate(int64_t(lines_in(text)) * line_height);
}

template <typename CHAR>
int32_t XC_FONT::middle_offset(const CHAR *text) const {
  const int32_t height = block_height(text);
  // With divisor 0 the block moves up by its full height.
  if (vertical_divisor == 0)
    return negate(height);
  // Example: a height of 60 with divisor 4 gives -15.
  return negate(truncate(float(height) / vertical_divisor));
}

// The anchor table. Narrow and wide text differ on purpose at HS_UR (only
// wide text moves left) and HS_UL (only narrow text moves down).
int32_t XC_FONT::x_offset(int32_t w, bool wide) const {
  switch (alignment) {
  case HS_MID:
  case HS_MU:
  case HS_MD:
    // w / 2 truncates toward zero, so a width of 25 moves the text left by 12.
    return negate(w / 2);
  case HS_UR:
    return wide ? negate(w) : 0;
  case HS_DR:
  case HS_MR:
    return negate(w);
  default: // HS_UL, HS_DL, HS_ML and unknown codes
    return 0;
  }
}

template <typename CHAR> int32_t XC_FONT::y_offset(const CHAR *text) const {
  constexpr bool wide = std::is_same<CHAR, wchar_t>::value;
  switch (alignment) {
  case HS_MID:
  case HS_ML:
  case HS_MR:
    return middle_offset(text);
  case HS_UL:
    // Narrow text moves down by half the block height here, wide text not at all.
    return wide ? 0 : block_height(text) / 2;
  case HS_MU:
    return block_height(text) / 2;
  case HS_DR:
  case HS_MD:
    return negate(block_height(text));
  default:
    return 0;
  }
}

int32_t XC_FONT::horizontal_offset(const char *text) const {
  // Measures only up to the first newline, which is why draw_lines asks again after each newline.
  return x_offset(text_width(text), false);
}

int32_t XC_FONT::horizontal_offset(const wchar_t *text) const {
  return x_offset(text_width(text), true);
}

int32_t XC_FONT::vertical_offset(const char *text) const {
  return y_offset(text);
}

int32_t XC_FONT::vertical_offset(const wchar_t *text) const {
  return y_offset(text);
}

// --- Drawing
// ------------------------------------------------------------------

int32_t XC_FONT::draw_glyph(int32_t code, int32_t x, int32_t y) {
  const XS_GLYPH *glyph = find_glyph(code);
  // With no quad, or with neither the code's own glyph nor '?', nothing is drawn and 0 is
  // returned, which also keeps the wide pen from moving.
  if (!glyph || !mesh)
    return 0;
  // The x offset is added unscaled, while the y offset is multiplied by the quad's y scale.
  mesh->draw_region(float(int64_t(x) + glyph->xoffset),
                    float(y) + float(glyph->yoffset) * mesh->get_scale_y(),
                    glyph->left, glyph->top, glyph->right, glyph->bottom,
                    glyph->width, glyph->height);
  return glyph->xadvance;
}

template <typename CHAR>
void XC_FONT::draw_lines(int32_t x, int32_t y, const CHAR *text) {
  constexpr bool wide = std::is_same<CHAR, wchar_t>::value;
  text = or_empty(text);
  // Empty text returns before any offset is measured.
  if (!mesh || !*text)
    return;
  const float sx = mesh->get_scale_x();
  // hx changes per line, while vy is taken once for the whole block.
  int32_t hx = horizontal_offset(text);
  const int32_t vy = vertical_offset(text);
  int64_t line = 0;
  int64_t pen = 0;
  float wide_pen = 0;
  for (const CHAR *c = text; *c; ++c) {
    if (*c == '\n') {
      ++line;
      pen = 0;
      wide_pen = 0;
      // c + 1 starts the next line, so each line gets its own horizontal anchor: centred lines
      // each centre on x.
      hx = horizontal_offset(c + 1);
      continue;
    }
    // Line n sits n * (line_spacing + line_height) below the first: with spacing 3 and height 20
    // the third line (n = 2) is 46 lower.
    const int32_t line_y = saturate(
        int64_t(y) + vy + line * (int64_t(line_spacing) + line_height));
    if (wide) {
      // The wide pen scales with the quad; a glyph that was not drawn moves
      // it not even by the letter spacing.
      const int32_t advance = draw_glyph(
          code_of(*c), truncate(wide_pen + float(int64_t(x) + hx)), line_y);
      if (advance != 0)
        wide_pen += float(int64_t(advance) + letter_spacing) * sx;
    } else {
      // The narrow pen is unscaled and adds the letter spacing even when draw_glyph returns 0 for
      // a character it could not draw.
      pen += int64_t(letter_spacing) +
             draw_glyph(code_of(*c), saturate(int64_t(x) + hx + pen), line_y);
    }
  }
}

void XC_FONT::draw_text(int32_t x, int32_t y, const char *text) {
  draw_lines(x, y, text);
}

void XC_FONT::draw_text(int32_t x, int32_t y, const wchar_t *text) {
  draw_lines(x, y, text);
}

void XC_FONT::print(int32_t x, int32_t y, const char *format, ...) {
  // Only a font built without a size has a buffer size of 0; such a font, or a null format, draws
  // nothing.
  if (buffer_size <= 0 || !format)
    return;
  // Made on the first print: most fonts (every label's) never print.
  if (narrow_buffer.empty())
    narrow_buffer.assign(size_t(buffer_size), '\0');
  va_list arguments;
  va_start(arguments, format);
  // The output is cut at buffer size - 5 characters plus the terminator, and whatever was written
  // is drawn.
  std::vsnprintf(narrow_buffer.data(), size_t(buffer_size - 4), format,
                 arguments);
  va_end(arguments);
  draw_text(x, y, narrow_buffer.data());
}

void XC_FONT::print(int32_t x, int32_t y, const wchar_t *format, ...) {
  if (buffer_size <= 0)
    return;
  if (wide_buffer.empty())
    wide_buffer.assign(size_t(buffer_size), L'\0');
  va_list arguments;
  va_start(arguments, format);
  const int32_t written =
      wide_format(wide_buffer.data(), wide_buffer.size(), format, arguments);
  va_end(arguments);
  // Drawn only when the wide formatter reports characters written; zero or a negative result draws
  // nothing.
  if (written > 0)
    draw_text(x, y, wide_buffer.data());
}

void XC_FONT::print_transformed(const XS_TRANSFORM3 &transform,
                                int32_t given_alignment, const wchar_t *text) {
  if (!mesh)
    return;
  // The quad needs a transform of its own for the placement to hang under.
  if (!mesh->get_transform())
    mesh->init_transform(nullptr);
  // The given transform in world form, cut from its parent, so its chain is applied once.
  XS_TRANSFORM3 placed = transform.world();
  placed.parent = nullptr;
  XS_TRANSFORM3 &own = *mesh->get_transform();
  XS_TRANSFORM3 *const kept_parent = own.parent;
  const int32_t kept_alignment = alignment;
  // placed lives in this call, so the quad's parent must be put back before returning, which the
  // last line does.
  own.parent = &placed;
  alignment = given_alignment;
  // Drawn at (0, 0): the position comes from the parent transform.
  draw_text(0, 0, text);
  alignment = kept_alignment;
  own.parent = kept_parent;
}

} // namespace VEX
