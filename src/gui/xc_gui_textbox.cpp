/*
 * Implements a one-line wide-text input box. Construction builds a centred background mesh and a
 * same-sized rectangular hit area, then derives the character limit from the width, the margin and
 * the font size. update is the only input path: it advances the caret blink and handles left
 * presses for focus and caret placement. While focused, it also handles the arrow, backspace and
 * delete keys and the typed character. update, the editing methods and draw share text,
 * caret_index and max_chars. draw lays glyphs left to right by each glyph's advance plus the
 * spacing, and draws a bar just left of the glyph at caret_index.
 */
#include "gui/xc_gui_textbox.hpp"

#include <algorithm>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "platform/xc_input.hpp"

namespace VEX {

// The box builds this font from the description and destroys it with itself.
XC_GUI_TEXTBOX::XC_GUI_TEXTBOX(int32_t id, const pugi::xml_node &description,
                               XC_TEXTURE *font_texture,
                               XC_TEXTURE *background_texture)
    : XC_GUI_OBJECT(id),
      own_font(std::make_unique<XC_FONT>(description, font_texture,
                                         XC_FONT::MIN_BUFFER_SIZE)),
      font(own_font.get()) {
  widget_type = GT_TEXTBOX;
  build(background_texture);
}

XC_GUI_TEXTBOX::XC_GUI_TEXTBOX(int32_t id, XC_FONT *given,
                               XC_TEXTURE *background_texture)
    : XC_GUI_OBJECT(id), font(given) {
  // Without a font, the background and hit area stay null, so update returns null, draw does
  // nothing and both measures are 0.
  if (font)
    build(background_texture);
}

XC_GUI_TEXTBOX::~XC_GUI_TEXTBOX() = default;

void XC_GUI_TEXTBOX::build(XC_TEXTURE *background_texture) {
  // The background shares the widget transform, and HS_MID centres it on the widget's position.
  background = std::make_unique<XC_MESH>(background_texture, &transform);
  background->set_hot_spot(HS_MID, 0, 0);
  width = int32_t(background->width());
  height = int32_t(background->height());
  // The line height stands in for every character's width in the limit.
  font_size = font->get_line_height();
  update_max_chars();
  // Built after the width and height are known, so the clickable rectangle matches the background.
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, float(width),
                                           float(height), 0, 0);
}

int32_t XC_GUI_TEXTBOX::left_margin() const {
  // E.g. a width of 200 with the default divisor of 20 gives a margin of 10.
  return margin_divisor != 0 ? width / margin_divisor : 0;
}

void XC_GUI_TEXTBOX::update_max_chars() {
  const int32_t per_char = font_size + spacing;
  // E.g. width 200, margin 10, font size 16 and spacing 2 give (200 - 20) / 18 = 10 characters.
  max_chars = per_char > 0 ? (width - 2 * left_margin()) / per_char : 0;
}

// --- Settings ----------------------------------------------------------------

void XC_GUI_TEXTBOX::set_spacing(int32_t n) {
  spacing = n;
  update_max_chars();
}

void XC_GUI_TEXTBOX::set_font(XC_FONT *given) {
  font = given;
  // Without a font, the font size is 0; with spacing 0 this gives a limit of 0.
  font_size = font ? font->get_line_height() : 0;
  update_max_chars();
}

void XC_GUI_TEXTBOX::set_font_scale(float s) {
  if (font && font->get_mesh())
    font->get_mesh()->set_scale(s, s, s);
}

int32_t XC_GUI_TEXTBOX::get_metric() const {
  return font ? font->get_metric() : -1;
}

void XC_GUI_TEXTBOX::set_size(int32_t w, int32_t h) {
  if (w != 0)
    width = w;
  if (h != 0)
    height = h;
  // The new limit only refuses further insertions; text already longer than it is kept.
  update_max_chars();
  if (background) {
    background->set_size(width, height);
    background->set_hot_spot(HS_MID, 0, 0);
  }
}

float XC_GUI_TEXTBOX::get_width() const {
  return background ? background->width() : 0.0f;
}

float XC_GUI_TEXTBOX::get_height() const {
  return background ? background->height() : 0.0f;
}

// --- Text --------------------------------------------------------------------

int32_t XC_GUI_TEXTBOX::append_char(wchar_t c) {
  return insert_char(c, uint32_t(text.size()));
}

int32_t XC_GUI_TEXTBOX::insert_char(wchar_t c, uint32_t index) {
  // Refused when the box is full or the index lies past the end; an index equal to the length
  // appends.
  if (int64_t(text.size()) >= max_chars || index > text.size())
    return 1;
  text.insert(text.begin() + index, c);
  return 0;
}

int32_t XC_GUI_TEXTBOX::handle_caret_key(bool backspace) {
  if (backspace) {
    // Backspace at the start does nothing; otherwise the caret steps left and the character there
    // goes, e.g. "abc" with the caret at 3 becomes "ab" with the caret at 2.
    if (caret_index == 0)
      return 1;
    text.erase(--caret_index, 1);
    return 0;
  }
  // Delete removes the character under the caret and leaves the caret where it is.
  if (text.empty() || caret_index >= text.size())
    return 1;
  text.erase(caret_index, 1);
  return 0;
}

void XC_GUI_TEXTBOX::clear() {
  // The caret is reset with the text so it cannot point past the end.
  caret_index = 0;
  text.clear();
}

void XC_GUI_TEXTBOX::set_text_narrow(const char *utf8) {
  text = pugi::as_wide(utf8 ? utf8 : "");
}

std::string XC_GUI_TEXTBOX::get_text_narrow() const {
  return pugi::as_utf8(text);
}

void XC_GUI_TEXTBOX::trim_trailing_spaces() {
  const size_t kept = text.find_last_not_of(L' ');
  // E.g. L"ab  " keeps up to index 1 and becomes L"ab"; an all-space text finds npos and is
  // emptied.
  text.erase(kept == std::wstring::npos ? 0 : kept + 1);
}

// --- Tick and drawing --------------------------------------------------------

XS_GUI_EVENT *XC_GUI_TEXTBOX::update() {
  event.type = GE_NONE;
  if (!font || !hit_area)
    return nullptr;
  // The caret shows for the first half unit of each cycle and hides for the second; from 1.0 on,
  // the timer restarts at 0.
  blink_timer += xcFRAME_DELTA;
  if (blink_timer < 0.5f) {
    caret_shown = true;
  } else if (blink_timer < 1.0f) {
    caret_shown = false;
  } else {
    blink_timer = 0;
  }
  const bool over = pointer_over(*this, hit_area.get());
  const int32_t per_char = font_size + spacing;
  if (over && key_went_down(LEFT_BUTTON)) {
    focus = true;
    event.type = GE_DOWN;
    const auto x = int32_t(transform.world().position.x);
    // The caret goes to the character cell under the pointer, e.g. width 200, box centre 300,
    // pointer 250 and 18 per character give (100 + 250 - 300) / 18 = 2, which is then clamped to
    // the text.
    int64_t index = per_char > 0 ? (width / 2 + *mouse_x - x) / per_char : 0;
    if (index < 0)
      index = 0;
    caret_index = uint32_t(std::min<int64_t>(index, int64_t(text.size())));
    return &event;
  }
  if (over && key_went_up(LEFT_BUTTON)) {
    if (focus)
      event.type = GE_CLICK;
    return reported(*this);
  }
  if (!over && key_went_down(LEFT_BUTTON)) {
    focus = false;
    return nullptr;
  }
  if (!focus || !XC_INPUT::instance)
    return nullptr;
  const XC_INPUT &input = *XC_INPUT::instance;
  // The right arrow stops at the end of the text and at the character limit.
  if (input.key_state(XK_RIGHT) == 1 && caret_index < text.size() &&
      int64_t(caret_index) < max_chars)
    ++caret_index;
  if (input.key_state(XK_LEFT) == 1 && caret_index > 0)
    --caret_index;
  if (input.key_state(XK_BACK) == 1)
    handle_caret_key(true);
  if (input.key_state(XK_DELETE) == 1)
    handle_caret_key(false);
  // Only the first typed character is taken in each tick; it is dropped when the box is full,
  // after a control key or no key, during a mouse press or when it is 0.
  const wchar_t c = input.typed[0];
  if (int64_t(text.size()) >= max_chars ||
      XC_INPUT::is_control_key(input.last_key) || input.last_key == 0 ||
      key_went_down(LEFT_BUTTON) || key_went_down(RIGHT_BUTTON) || c == 0)
    return nullptr;
  // Inserted at the old caret place, with the caret left just after the new character.
  ++caret_index;
  insert_char(c, caret_index - 1);
  return nullptr;
}

void XC_GUI_TEXTBOX::draw() {
  if (background)
    background->draw_world();
  if (!font)
    return;
  const XS_TRANSFORM3 w = transform.world();
  const float y = w.position.y;
  // The text starts at the left edge plus the margin, e.g. centre 300, width 200 and margin 10
  // give 210.
  const float x0 = w.position.x - float(width / 2 - left_margin());
  // The font's alignment is switched for drawing and restored at the end, so other users of a
  // shared font keep theirs.
  const int32_t kept_alignment = font->alignment;
  font->alignment = HS_UL;
  const bool caret = focus && caret_shown;
  int64_t s = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const float x = x0 + float(s);
    font->draw_glyph(int32_t(text[i]), int32_t(x), int32_t(y));
    if (caret && caret_index == i)
      font->print(int32_t(x - 5), int32_t(y), "|");
    // The draw advance is each glyph's own advance plus the spacing, not the font size used for
    // the limit.
    s += font->glyph_advance(int32_t(text[i])) + spacing;
  }
  if (caret && caret_index == text.size())
    font->print(int32_t(x0 + float(s) - 5), int32_t(y), "|");
  font->alignment = kept_alignment;
}

} // namespace VEX
