// A wide text drawn with a bitmap font through the widget's world transform,
// anchored by its hot-spot code, literally ("%d" shows as two characters).
// The game's windows find these by id and change their text at run time.
//
// Made from a font description name and a font texture name (the layout's
// WLABEL), it has no font until its window's first load_textures, which
// builds one from the description with the label's colour and spacing; later
// loads only rebind the texture, and a release swaps in the default
// texture. Until the font exists it draws nothing and measures 0 by 0.
// Made from a shared font it borrows that font, never deletes it, and its
// texture passes leave it alone. It reacts to no input.
//
// Spacing: letter spacing and the vertical divisor reach the font together
// only when both were given (the layout's LETTER_SPACE with MID_DIV), letter
// spacing alone whenever it is not 0; the line spacing always, so a label
// without LINE_SPACE spaces its lines by 0, not by the font's own 3.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_color.hpp"
#include "gui/xc_gui_object.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {

class XC_FONT;
class XC_TEXTURE;

class XC_GUI_WLABEL : public XC_GUI_OBJECT {
public:
  explicit XC_GUI_WLABEL(int32_t id);
  // Borrows the font.
  XC_GUI_WLABEL(int32_t id, XC_FONT *shared_font, const std::wstring &text);
  XC_GUI_WLABEL(int32_t id, const std::string &font_name,
                const std::string &font_texture_name, const std::wstring &text);
  ~XC_GUI_WLABEL() override;

  void draw() override;
  // The first line's width in the font; 0 without a font.
  float get_width() const override;
  // One line height, whatever the text; 0 without a font.
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;

  // Drawn from the next frame on; the font is not rebuilt.
  void set_text(const std::wstring &new_text) { text = new_text; }
  const std::wstring &get_text() const { return text; }
  // The text as it was when the font was built.
  const std::wstring &get_built_text() const { return built_text; }
  // Each stored, and passed on at once when the font exists.
  void set_letter_space(int32_t n);
  void set_mid_div(int32_t n);
  void set_line_space(int32_t n);
  void set_spacing_set(bool flag) { spacing_set = flag; }
  void set_alignment(int32_t code) { alignment = code; }
  int32_t get_alignment() const { return alignment; }
  void set_color(XS_COLOR new_color);
  XS_COLOR get_color() const { return color; }
  void set_text_id(int32_t id) { text_id = id; }
  int32_t get_text_id() const { return text_id; }
  // Builds the label's own font from the description over the texture.
  void build_font(const pugi::xml_node &description, XC_TEXTURE *texture);
  XC_FONT *get_font() const { return font; }
  bool is_built() const { return built; }

  std::wstring text;
  std::string font_name;
  std::string font_texture_name;

private:
  std::wstring built_text;
  XS_COLOR color;
  int32_t alignment = 0;
  int32_t text_id = 0;
  XC_FONT *font = nullptr;
  std::unique_ptr<XC_FONT> own_font;
  bool built = false;
  int32_t letter_space = 0;
  int32_t mid_div = 4;
  int32_t line_space = 0;
  bool spacing_set = false;
};

} // namespace VEX
