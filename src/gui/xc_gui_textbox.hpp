// A simpler one-line text input than the line box: a background picture
// centred on the widget's position, a wide text drawn glyph by glyph from
// the box's left edge (a twentieth of its width in), a caret blinking once a
// second, and a character limit from the box width and the font size:
// (width - 2 x (width / margin divisor)) / (font size + spacing). All its
// input handling runs in the tick: a left press over it takes the focus and
// places the caret, a press elsewhere drops it, the arrow, backspace and
// delete keys act in the step they went down, and the typed character of a
// key-down is inserted at the caret. Its texture passes do nothing: the
// textures it is given stay in use for its life. Nothing in the game makes
// one; it is part of the widget library.
//
// Made safe: its divisions are guarded (a margin divisor of 0 gives no
// margin, a font size plus spacing of 0 no characters), a typed character
// of 0 is never inserted, set_text_narrow reads UTF-8, texts are returned
// by value, and it frees the font it made, its background and its hit area.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_FONT;
class XC_TEXTURE;

class XC_GUI_TEXTBOX : public XC_GUI_OBJECT {
public:
  XC_GUI_TEXTBOX(int32_t id, const pugi::xml_node &font_description,
                 XC_TEXTURE *font_texture, XC_TEXTURE *background_texture);
  // The font stays the caller's; without one nothing is built.
  XC_GUI_TEXTBOX(int32_t id, XC_FONT *font, XC_TEXTURE *background_texture);
  ~XC_GUI_TEXTBOX() override;

  XS_GUI_EVENT *update() override;
  void draw() override;
  // 0 keeps that dimension.
  void set_size(int32_t width, int32_t height) override;
  float get_width() const override;
  float get_height() const override;

  void set_spacing(int32_t n);
  void set_margin_divisor(int32_t n) { margin_divisor = n; }
  void set_font(XC_FONT *font);
  XC_FONT *get_font() const { return font; }
  void set_font_scale(float s);
  // 1 when refused (the box is full), 0 when added.
  int32_t append_char(wchar_t c);
  int32_t insert_char(wchar_t c, uint32_t index);
  // Backspace (true) or delete; 1 when nothing was done.
  int32_t handle_caret_key(bool backspace);
  void clear();
  void set_text_narrow(const char *utf8);
  std::string get_text_narrow() const;
  std::wstring get_text_copy() const { return text; }
  void trim_trailing_spaces();
  int32_t get_metric() const;
  int32_t get_max_chars() const { return max_chars; }
  uint32_t get_caret_index() const { return caret_index; }
  bool is_caret_shown() const { return caret_shown; }

private:
  void build(XC_TEXTURE *background_texture);
  void update_max_chars();
  // Width / margin divisor; 0 for a divisor of 0.
  int32_t left_margin() const;

  std::wstring text;
  std::unique_ptr<XC_FONT> own_font;
  XC_FONT *font = nullptr;
  std::unique_ptr<XC_MESH> background;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  int32_t width = 0, height = 0;
  int32_t font_size = 0;
  int32_t spacing = 0;
  int32_t max_chars = 0;
  int32_t margin_divisor = 20;
  bool caret_shown = true;
  uint32_t caret_index = 0;
  float blink_timer = 0;
};

} // namespace VEX
