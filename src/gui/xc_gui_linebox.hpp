// The one-line text input: a background picture centred on the widget's
// position, an input area inside it (the background less four margins), a
// wide text drawn with a bitmap font, a blinking caret, a length limit and a
// set of refused characters, edited with the keys of the input state.
//
// Input: a left press takes the focus when it lands in the input area
// (GE_DOWN) and drops it elsewhere; with the focus, left/right move the
// caret, backspace/delete remove a character (all four report nothing), and
// the typed character of the step is inserted at the caret (GE_CHANGED)
// while it fits. "Fits" is strict: the area must stay wider than the text
// plus twice the new character's advance, so the last two glyph widths of
// the area stay empty. With keep-focus set, every pointer pass hands the
// focus back and reports GE_FOCUS (the name window relies on it).
//
// Characters that are never inserted: NUL, tab, C0 and C1 controls,
// surrogates, characters the font has no glyph for, refused ones, and any
// character arriving with a control key. set_allowed_chars sets the REFUSED
// set (its name is what the windows call); set_accepted_chars, when given a
// non-empty set, narrows typing to its characters alone (a box for
// punctuation only).
//
// A line box made from names is built by its first load_textures; until
// then it draws nothing, measures 0 by 0, and set_text and set_alignment
// change nothing (so a layout's TEXT and ALIGNMENT have no effect: the
// build anchors left). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_FONT;
class XC_TEXTURE;

class XC_GUI_LINEBOX : public XC_GUI_OBJECT {
public:
  static constexpr uint32_t NO_LIMIT = 2147483647u;
  static constexpr wchar_t CARET_CODE = L'|';

  // The layout's form: built by the first load_textures.
  XC_GUI_LINEBOX(int32_t id, const std::string &background_texture_name,
                 const std::string &font_texture_name,
                 const std::string &font_description_name);
  // Built at once over a loaded texture and a font that stays the caller's.
  XC_GUI_LINEBOX(int32_t id, XC_TEXTURE *background_texture, XC_FONT *font);
  ~XC_GUI_LINEBOX() override;

  XS_GUI_EVENT *update() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void draw() override;
  float get_width() const override;
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;

  std::wstring get_text() const { return text; }
  // Kept only when it fits (font and area exist, no longer than the limit,
  // no wider than the area); then the caret goes to 0.
  void set_text(const std::wstring &new_text);
  void clear_text();
  bool is_empty() const { return text.empty(); }
  // 0 removes the limit. The text held is not shortened.
  void set_max_length(uint32_t n);
  uint32_t get_max_length() const { return max_length; }
  void set_allowed_chars(const std::wstring &refused);
  std::wstring get_allowed_chars() const { return refused_chars; }
  // Empty: every character not refused may be typed.
  void set_accepted_chars(const std::wstring &only) { accepted_chars = only; }
  std::wstring get_accepted_chars() const { return accepted_chars; }
  // Not refused and, with an accepted set, one of it.
  bool is_allowed_char(wchar_t c) const;
  void set_caret_position(int64_t index);
  uint32_t get_caret_position() const { return caret_index; }
  void set_caret_visible(bool shown) { caret_shown = shown; }
  bool is_caret_visible() const { return caret_shown; }
  void set_caret_blink_time(float seconds);
  void restart_caret_blink();
  void set_keep_focus(bool flag) { keep_focus = flag; }
  void set_font(XC_FONT *new_font) { font = new_font; }
  XC_FONT *get_font() const { return font; }
  // Hot-spot code 0..8 to left (HS_ML), centre (HS_MID) or right (HS_MR);
  // nothing without a font or above 8.
  void set_alignment(int32_t code);
  int32_t get_text_alignment() const { return text_anchor; }
  void set_margins(float left, float top, float right, float bottom);
  void set_margin(float m) { set_margins(m, m, m, m); }
  XS_HIT_AREA *get_input_area() const { return input_area.get(); }
  XS_TRANSFORM3 *get_text_transform() const { return text_transform.get(); }
  XC_MESH *get_background() const { return background.get(); }
  bool is_built() const { return built; }

  // Read at every draw; the owner writes it directly.
  XS_COLOR font_color;

private:
  void build(XC_TEXTURE *background_texture, const pugi::xml_node &font_node,
             XC_TEXTURE *font_texture);
  // The background and the input area over it (the font exists).
  void build_background(XC_TEXTURE *background_texture);
  // Whether typing may insert c now.
  bool accepts(wchar_t c, int32_t key) const;
  void draw_caret(int32_t x, int32_t y);

  float margin_left = 4, margin_top = 4, margin_right = 4, margin_bottom = 4;
  std::wstring text;
  std::wstring refused_chars;
  std::wstring accepted_chars;
  std::unique_ptr<XS_TRANSFORM3> area_transform;
  std::unique_ptr<XS_HIT_AREA> input_area;
  XC_FONT *font = nullptr;
  std::unique_ptr<XC_FONT> own_font;
  std::unique_ptr<XC_MESH> background;
  std::string background_texture_name;
  std::string font_texture_name;
  std::string font_description_name;
  std::unique_ptr<XS_TRANSFORM3> text_transform;
  int32_t text_anchor = HS_ML;
  uint32_t caret_index = 0;
  uint32_t max_length = NO_LIMIT;
  bool caret_shown = true;
  bool keep_focus = false;
  float blink_period = 0.5f;
  float blink_timer = 0.5f;
  bool built = false;
};

} // namespace VEX
