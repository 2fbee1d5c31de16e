/*
 * Implements the one-line editor. A background mesh sits on the widget's transform, and a hit-area
 * rectangle sits on a child transform shrunk by the margins. Under that is a text transform where
 * the font is anchored left, centre or right. Pointer and key passes move the focus and edit a
 * wide string at the caret, while update toggles the caret on a timer. Drawing places the glyphs
 * one by one, so the caret can go between them. Boxes made from names build on their first
 * load_textures; later loads only swap textures.
 */
#include "gui/xc_gui_linebox.hpp"

#include <algorithm>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

bool is_tab_or_control(uint32_t code) {
  // Below 0x20 are NUL, tab and the C0 controls; 0x7F to 0x9F are DEL and the C1 controls.
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool is_surrogate(uint32_t code) {
  return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

XC_GUI_LINEBOX::XC_GUI_LINEBOX(int32_t id, const std::string &background_name,
                               const std::string &font_texture,
                               const std::string &font_description)
    : XC_GUI_OBJECT(id), background_texture_name(background_name),
      font_texture_name(font_texture), font_description_name(font_description),
      text_transform(std::make_unique<XS_TRANSFORM3>()) {
  widget_type = GT_LINEBOX;
}

XC_GUI_LINEBOX::XC_GUI_LINEBOX(int32_t id, XC_TEXTURE *background_texture,
                               XC_FONT *given_font)
    : XC_GUI_OBJECT(id), font(given_font),
      text_transform(std::make_unique<XS_TRANSFORM3>()) {
  widget_type = GT_LINEBOX;
  build_background(background_texture);
  built = true;
}

XC_GUI_LINEBOX::~XC_GUI_LINEBOX() = default;

// --- Text and caret ----------------------------------------------------------

void XC_GUI_LINEBOX::set_text(const std::wstring &new_text) {
  if (!font || !input_area || new_text.size() > max_length ||
      input_area->size < float(font->text_width(new_text.c_str())))
    return;
  text = new_text;
  caret_index = 0;
}

void XC_GUI_LINEBOX::clear_text() {
  text.clear();
  caret_index = 0;
}

void XC_GUI_LINEBOX::set_max_length(uint32_t n) {
  // Zero maps to NO_LIMIT, so the length test in accepts never blocks in practice.
  max_length = n == 0 ? NO_LIMIT : n;
}

void XC_GUI_LINEBOX::set_allowed_chars(const std::wstring &refused) {
  refused_chars = refused;
}

bool XC_GUI_LINEBOX::is_allowed_char(wchar_t c) const {
  return refused_chars.find(c) == std::wstring::npos &&
         (accepted_chars.empty() ||
          accepted_chars.find(c) != std::wstring::npos);
}

void XC_GUI_LINEBOX::set_caret_position(int64_t index) {
  // The index is clamped into 0 through the text length: with 5 characters, -3 gives 0 and 9 gives
  // 5.
  caret_index =
      index < 0 ? 0u : uint32_t(std::min<int64_t>(index, int64_t(text.size())));
}

void XC_GUI_LINEBOX::set_caret_blink_time(float seconds) {
  blink_period = seconds;
  caret_shown = true;
  blink_timer = seconds;
}

void XC_GUI_LINEBOX::restart_caret_blink() {
  blink_timer = blink_period;
  caret_shown = true;
}

// --- Layout of the input area ------------------------------------------------

void XC_GUI_LINEBOX::set_alignment(int32_t code) {
  if (!font || code > 8 || !input_area)
    return;
  const float half_char = float(font->get_fixed_char_width() / 2);
  const float half_area = input_area->size / 2;
  float x;
  switch (code) {
  case HS_MID:
  case HS_MU:
  case HS_MD:
    text_anchor = HS_MID;
    x = 0;
    break;
  case HS_UR:
  case HS_DR:
  case HS_MR:
    text_anchor = HS_MR;
    // An area 200 wide with 8-pixel characters puts a right-anchored origin at 104 and a
    // left-anchored one at -96.
    x = half_area + half_char;
    break;
  default:
    text_anchor = HS_ML;
    x = -half_area + half_char;
    break;
  }
  text_transform->set_position(x, 0, 0);
}

void XC_GUI_LINEBOX::set_margins(float left, float top, float right,
                                 float bottom) {
  margin_left = left;
  margin_top = top;
  margin_right = right;
  margin_bottom = bottom;
  if (!input_area)
    return;
  // The area becomes the background's size less the margins. The offsets below recentre it: left 4
  // and right 8 move it to x = -2.
  input_area->set_height(get_height() - top - bottom);
  input_area->set_width(get_width() - left - right);
  area_transform->position.x = (left - right) / 2;
  area_transform->position.y = (top - bottom) / 2;
  // Re-anchoring is needed because the left and right origins depend on the new area width.
  set_alignment(text_anchor);
}

float XC_GUI_LINEBOX::get_width() const {
  return background ? background->width() : 0.0f;
}

float XC_GUI_LINEBOX::get_height() const {
  return background ? background->height() : 0.0f;
}

// --- Passes --------------------------------------------------------------

XS_GUI_EVENT *XC_GUI_LINEBOX::update() {
  event.type = GE_NONE;
  if (!focus) {
    caret_shown = false;
  } else if (blink_timer > 0) {
    // The timer counts down by frame time. At or below 0 the caret flips and the period restarts,
    // so a 0.5 s period flips it about twice a second.
    blink_timer -= xcFRAME_DELTA;
  } else {
    blink_timer = blink_period;
    caret_shown = !caret_shown;
  }
  return nullptr;
}

XS_GUI_EVENT *XC_GUI_LINEBOX::on_pointer_move() {
  event.type = GE_NONE;
  // Pointer motion grants focus only when keep_focus is set.
  if (!keep_focus)
    return nullptr;
  focus = true;
  event.type = GE_FOCUS;
  return &event;
}

bool XC_GUI_LINEBOX::accepts(wchar_t c, int32_t key) const {
  const auto code = uint32_t(c);
  if (code == 0 || is_tab_or_control(code) || is_surrogate(code) ||
      text.size() >= max_length || XC_INPUT::is_control_key(key) ||
      !is_allowed_char(c) || !font || !input_area)
    return false;
  const int32_t advance = font->glyph_advance(int32_t(code));
  // A character the font cannot draw would show as "?" and measure 0.
  if (advance == 0)
    return false;
  // With a text 10 wide, an advance of 6 and a spacing of 1, the area must be wider than 10 + 14 =
  // 24.
  const float needed = float(font->text_width(text.c_str())) +
                       2.0f * float(advance + font->letter_spacing);
  return input_area->size > needed;
}

XS_GUI_EVENT *XC_GUI_LINEBOX::on_key_down() {
  event.type = GE_NONE;
  // A left press is handled on its own: it sets focus from the hit test, and no key or character
  // of that step is processed.
  if (key_went_down(LEFT_BUTTON)) {
    focus = pointer_over(*this, input_area.get());
    if (focus)
      event.type = GE_DOWN;
    return reported(*this);
  }
  if (!focus || !XC_INPUT::instance)
    return nullptr;
  const XC_INPUT &input = *XC_INPUT::instance;
  const int32_t key = input.last_key;
  if (key != 0) {
    // Any key restarts the blink, so the caret stays visible while typing.
    restart_caret_blink();
    switch (key) {
    case XK_LEFT:
      if (caret_index > 0)
        --caret_index;
      return nullptr;
    case XK_RIGHT:
      if (caret_index < text.size())
        ++caret_index;
      return nullptr;
    case XK_BACK:
      if (caret_index > 0)
        text.erase(--caret_index, 1);
      return nullptr;
    case XK_DELETE:
      if (caret_index < text.size())
        text.erase(caret_index, 1);
      return nullptr;
    default:
      break;
    }
  }
  // Only the first typed character of the step is considered. Keys not handled above fall through
  // to here, and accepts rejects them when they count as control keys.
  const wchar_t c = input.typed[0];
  if (!accepts(c, key))
    return nullptr;
  text.insert(text.begin() + caret_index, c);
  ++caret_index;
  event.type = GE_CHANGED;
  return &event;
}

// --- Drawing -------------------------------------------------------------

void XC_GUI_LINEBOX::draw_caret(int32_t x, int32_t y) {
  // The caret is drawn 2 pixels left of x, the spot where the next glyph starts.
  font->draw_glyph(CARET_CODE, x - 2, y);
}

void XC_GUI_LINEBOX::draw() {
  if (!background)
    return;
  background->draw_world();
  if (!font || !font->get_mesh())
    return;
  XC_MESH &quad = *font->get_mesh();
  if (!quad.get_transform())
    quad.init_transform(nullptr);
  // This is a detached copy of the text transform's world placement, so the glyph mesh is placed
  // from it once, without the chain above.
  XS_TRANSFORM3 placed = text_transform->world();
  placed.parent = nullptr;
  XS_TRANSFORM3 &own = *quad.get_transform();
  XS_TRANSFORM3 *const kept_parent = own.parent;
  const int32_t kept_alignment = font->alignment;
  // The font's parent and alignment are borrowed for this call and restored at the end, so a
  // shared font keeps its own settings.
  own.parent = &placed;
  font->set_color(font_color.get());
  font->alignment = text_anchor;
  const int32_t x0 = font->horizontal_offset(text.c_str());
  const auto y = int32_t(-margin_bottom);
  int64_t s = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto x = int32_t(x0 + s);
    // The caret is drawn before glyph i when it sits at index i, and after the last glyph when it
    // equals the length.
    if (i == caret_index && caret_shown)
      draw_caret(x, y);
    // Each glyph's returned advance plus the letter spacing moves the pen. With advances 7 and 5
    // and a spacing of 1, a caret at index 2 of a two-character text draws at x0 + 14.
    s += font->draw_glyph(int32_t(text[i]), x, y) + font->letter_spacing;
  }
  if (caret_index == text.size() && caret_shown)
    draw_caret(int32_t(x0 + s), y);
  font->alignment = kept_alignment;
  own.parent = kept_parent;
}

// --- Textures and build --------------------------------------------------

void XC_GUI_LINEBOX::load_textures() {
  if (background_texture_name.empty() && font_description_name.empty())
    return; // Made from ready objects: the caller's textures stay.
  XC_TEXTURE *back = xcRESOURCE_MANAGER->get_texture(background_texture_name);
  XC_TEXTURE *glyphs = xcRESOURCE_MANAGER->get_texture(font_texture_name);
  // Once built, a load only rebinds the existing meshes to the textures just fetched.
  if (built) {
    background->set_texture(back);
    if (font && font->get_mesh())
      font->get_mesh()->set_texture(glyphs);
    return;
  }
  pugi::xml_document *description =
      xcRESOURCE_MANAGER->get_xml(font_description_name);
  build(back, description ? description->child("font") : pugi::xml_node(),
        glyphs);
  if (description)
    xcRESOURCE_MANAGER->release_xml(description);
}

void XC_GUI_LINEBOX::release_textures() {
  if (background_texture_name.empty() && font_description_name.empty())
    return;
  if (font)
    give_back_texture(font->get_mesh());
  give_back_texture(background.get());
}

void XC_GUI_LINEBOX::build(XC_TEXTURE *background_texture,
                           const pugi::xml_node &font_node,
                           XC_TEXTURE *font_texture) {
  // The font is created before the background because set_alignment and set_margins inside
  // build_background do nothing without it.
  built = true;
  own_font = std::make_unique<XC_FONT>(font_node, font_texture,
                                       XC_FONT::MIN_BUFFER_SIZE);
  font = own_font.get();
  font->set_color(font_color.get());
  font->letter_spacing = 0;
  build_background(background_texture);
}

void XC_GUI_LINEBOX::build_background(XC_TEXTURE *background_texture) {
  background = std::make_unique<XC_MESH>(background_texture, &transform);
  if (background_texture)
    background->set_size(background_texture->size.x,
                         background_texture->size.y);
  background->set_hot_spot(HS_MID, 0, 0);
  area_transform = std::make_unique<XS_TRANSFORM3>();
  area_transform->copy_from(transform);
  input_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, area_transform.get(),
                                             get_width(), get_height(), 0, 0);
  area_transform->parent = &transform;
  // The chain is widget transform, then area transform, then text transform, so moving the widget
  // moves the area and the text with it.
  text_transform->parent = area_transform.get();
  text_anchor = HS_ML;
  set_alignment(HS_ML);
  set_margins(margin_left, margin_top, margin_right, margin_bottom);
}

} // namespace VEX
