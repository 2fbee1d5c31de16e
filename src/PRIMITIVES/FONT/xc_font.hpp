// The engine's bitmap font: one texture page holding every glyph and the
// glyph table of a font description (the XML form of the BMFont layout).
//
// It measures and draws narrow text (a byte's code is the byte taken as
// signed, so bytes of 128 and up look up negative codes) and wide text (a
// character's code is its value), several lines split at newlines, with
// letter and line spacing, a colour, nine anchors (the hot-spot codes HS_MID
// to HS_MR) and the scale of the font's own quad. Every glyph is drawn by
// placing, sizing and drawing that one quad, so a font draws one text at a
// time and drawing allocates nothing. Fonts loaded with equal glyphs (every
// label of one description) share one glyph table.
//
// A character without a glyph is drawn as "?" when the font has that glyph,
// else skipped; measuring never falls back to "?". Narrow and wide text
// measure differently on purpose, as the game's layouts were made with it:
// the narrow width sums glyph widths and ignores the scale, the wide width
// sums advances times the x scale; the two also anchor differently at HS_UL
// and HS_UR (see vertical_offset and horizontal_offset).
//
// Sums of advances and spacing are taken in 64 bits and held to the int
// range, so no text or spacing can overflow a measure or a place.
//
// Text handed to draw_text and print_transformed is drawn literally; only
// print formats, into buffers the font allocates on its first print (most
// fonts never print). Main thread only.
//
// Sections: construction and loading; glyphs; measuring; drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PRIMITIVES/FONT/xc_glyph_table.hpp"
#include "PRIMITIVES/FONT/xs_glyph.hpp"
#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_transform3.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {

class XC_TEXTURE;

class XC_FONT {
public:
  // Print buffers never hold fewer characters than this.
  static constexpr int32_t MIN_BUFFER_SIZE = 600;
  static constexpr int32_t FALLBACK_CODE = '?';

  // --- Construction and loading -------------------------------------------
  // Buffers of max(buffer_size, MIN_BUFFER_SIZE) characters, then load; a
  // failed load leaves a font that draws nothing.
  XC_FONT(const pugi::xml_node &font, XC_TEXTURE *texture, int32_t buffer_size);
  // Misuse: says "Bad way creation font" in a message box and leaves a font
  // without quad, glyphs or buffers, which draws nothing.
  XC_FONT();
  ~XC_FONT();
  XC_FONT(const XC_FONT &) = delete;
  XC_FONT &operator=(const XC_FONT &) = delete;

  // Reads the element's common/lineHeight and its glyphs: the first child of
  // chars, then every following sibling named char. A code met twice keeps
  // the later glyph. The quad is made anew on the texture. A glyph whose
  // rectangle leaves the page, or whose offsets or advance reach beyond four
  // page sides, is dropped, and so is such a line height (it reads as 0):
  // one message says so for the whole description. A font without a
  // texture, or on one that stands in for a page that could not be loaded
  // (which whoever loaded it has told), takes the largest texture as its
  // page. 1 when at least one glyph was read, else -1 (the quad and page
  // size stay).
  int32_t load(const pugi::xml_node &font, XC_TEXTURE *texture);

  int32_t get_line_height() const { return line_height; }
  // Null without a quad.
  XC_TEXTURE *get_texture() const;
  XC_MESH *get_mesh() const { return mesh.get(); }
  // Colour of all text drawn from now on.
  void set_color(uint32_t argb);
  void set_mesh_hot_spot(int32_t code);
  int32_t get_buffer_size() const { return buffer_size; }
  // Glyph elements the last load read, duplicates included.
  int32_t get_glyph_element_count() const { return glyph_element_count; }
  size_t glyph_count() const { return glyphs->size(); }
  // Never null; shared with every font that loaded the same glyphs.
  const XC_GLYPH_TABLE *glyph_table() const { return glyphs.get(); }
  int32_t get_metric() const { return -1; }
  // The advance fixed_text_width counts per character: 20 once loaded, 0
  // before.
  int32_t get_fixed_char_width() const { return nominal_advance; }

  // --- Glyphs -------------------------------------------------------------
  // The code's glyph, else the glyph of "?", else null.
  const XS_GLYPH *find_glyph(int32_t code) const;
  // The code's own xadvance; 0 when it has no glyph (no "?" fallback).
  int32_t glyph_advance(int32_t code) const;
  // The lowest code's glyph; null when there is none.
  const XS_GLYPH *first_glyph() const;

  // --- Measuring (a null text is empty) -------------------------------------
  // 1 + the number of newlines.
  static int32_t count_lines(const char *text);
  static int32_t count_lines(const wchar_t *text);
  // Characters before the first newline or the end.
  static int32_t first_line_length(const char *text);
  // Width of the first line: narrow, the sum of letter spacing + glyph width
  // (unscaled); wide, the sum of (xadvance + letter spacing) times the quad's
  // x scale, truncated after each character. Characters without a glyph of
  // their own, and wide ones with xadvance 0, add nothing.
  int32_t text_width(const char *text) const;
  int32_t text_width(const wchar_t *text) const;
  // The first line's length times (letter spacing + 20); 0 without glyphs.
  int32_t fixed_text_width(const char *text) const;
  // Offsets of the text block for the current alignment: x for the line the
  // text starts with, y for the whole text.
  int32_t horizontal_offset(const char *text) const;
  int32_t horizontal_offset(const wchar_t *text) const;
  int32_t vertical_offset(const char *text) const;
  int32_t vertical_offset(const wchar_t *text) const;

  // --- Drawing --------------------------------------------------------------
  // One glyph with its upper-left corner at (x + xoffset, y + yoffset times
  // the y scale); its xadvance, or 0 when nothing was drawn.
  int32_t draw_glyph(int32_t code, int32_t x, int32_t y);
  // The text as it stands, anchored at (x, y) by the alignment.
  void draw_text(int32_t x, int32_t y, const char *text);
  void draw_text(int32_t x, int32_t y, const wchar_t *text);
  // Formats into the font's own buffer and draws the result. Narrow: at most
  // buffer size - 5 characters; wide: the wide formatter's rules, with the
  // buffer size as capacity.
  void print(int32_t x, int32_t y, const char *format, ...)
      __attribute__((format(printf, 4, 5)));
  void print(int32_t x, int32_t y, const wchar_t *format, ...);
  // The text placed by the transform (through its parent chain) and anchored
  // by the given alignment; the font's own alignment and its quad's parent
  // are put back afterwards. Drawn literally: the text is never a format, so
  // a player's name holding "%s" shows "%s".
  void print_transformed(const XS_TRANSFORM3 &transform, int32_t alignment,
                         const wchar_t *text);

  // Set directly by the font's users.
  int32_t letter_spacing = 0;
  int32_t line_spacing = 3;
  // Hot-spot code of the text block; HS_UL after a successful load.
  int32_t alignment = HS_UL;
  // Divides the block height for the middle anchors; 0 means no division.
  float vertical_divisor = 4.0f;

private:
  template <typename CHAR> int32_t block_height(const CHAR *text) const;
  template <typename CHAR> int32_t middle_offset(const CHAR *text) const;
  int32_t x_offset(int32_t width, bool wide) const;
  template <typename CHAR> int32_t y_offset(const CHAR *text) const;
  template <typename CHAR>
  void draw_lines(int32_t x, int32_t y, const CHAR *text);

  std::unique_ptr<XC_MESH> mesh;
  int32_t glyph_element_count = 0;
  int32_t line_height = 0;
  // Used only by fixed_text_width.
  int32_t nominal_advance = 0;
  std::shared_ptr<const XC_GLYPH_TABLE> glyphs = XC_GLYPH_TABLE::share({});
  std::vector<char> narrow_buffer;
  std::vector<wchar_t> wide_buffer;
  int32_t texture_width = 0;
  int32_t texture_height = 0;
  int32_t buffer_size = 0;
};

} // namespace VEX
