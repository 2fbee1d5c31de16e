/*
 * Draws a greeting with the current player's name above the title screen and treats an area under
 * it as a change-player text that lights up under the pointer. Colours, fonts and the greeting's
 * offset come from an optional SETTINGS node. Fonts are looked up and the change text measured in
 * on_load, the greeting text is rebuilt in on_refresh, and hot_zone derives the clickable
 * rectangle from the anchor widget or the window. Pointer moves set the highlight colour, and a
 * release of key 1 while lit raises EVENT_CHANGE_PLAYER.
 */
#include "game/menus/mn_window_title_top.hpp"

#include <cmath>
#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "PRIMITIVES/geometry.hpp"
#include "SERVICE/xc_globals.hpp"
#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace game {
namespace {

constexpr int32_t ALIGN_CENTRE = 0;

// Rounds to the nearest integer, with halves away from zero: 12.5 gives 13 and -12.5 gives -13.
int32_t rounded(float value) {
  return static_cast<int32_t>(std::lround(value));
}

} // namespace

MN_WINDOW_TITLE_TOP::MN_WINDOW_TITLE_TOP(const pugi::xml_node &root)
    : G_WINDOW(root) {
  // Keeps the anchor widget's transform so the hot zone follows the widget; without that widget
  // the window's own transform is used.
  if (VEX::XC_GUI_OBJECT *widget = get_gui().find(ID_ANCHOR))
    anchor = &widget->transform;
  load_settings(root.child("SETTINGS"));
}

void MN_WINDOW_TITLE_TOP::load_settings(const pugi::xml_node &settings) {
  // Each attribute is optional, and a missing one keeps the member's current value.
  if (!settings)
    return;
  if (const pugi::xml_attribute value = settings.attribute("text_color"))
    text_color = VEX::color_from_hex(value.as_string());
  if (const pugi::xml_attribute value =
          settings.attribute("text_color_highlight"))
    text_color_highlight = VEX::color_from_hex(value.as_string());
  if (const pugi::xml_attribute value = settings.attribute("font_big"))
    font_big_name = value.as_string();
  if (const pugi::xml_attribute value = settings.attribute("font_med"))
    font_med_name = value.as_string();
  if (const pugi::xml_attribute value = settings.attribute("shift_x"))
    shift_x = value.as_int();
  if (const pugi::xml_attribute value = settings.attribute("shift_y"))
    shift_y = value.as_int();
}

void MN_WINDOW_TITLE_TOP::on_load() {
  font_big = VEX_GF::fGetFontManager()->find(font_big_name);
  font_med = VEX_GF::fGetFontManager()->find(font_med_name);
  change_text = fGetStringTable().get_wide("label_change_player");
  // The change text is measured only when both fonts exist; otherwise the half sizes stay as they
  // were and the hot zone can be empty.
  if (font_big && font_med) {
    change_half_width = font_med->text_width(change_text.c_str()) / 2;
    change_half_height = font_med->get_line_height() / 2;
  }
}

void MN_WINDOW_TITLE_TOP::on_refresh() {
  // Picks the greeting with a name slot when a player is current, and the plain greeting
  // otherwise.
  if (const gPlayer_Pluvo *player = current_profile()) {
    hello_text = fGetStringTable().get_wide("label_hello_player_with_name");
    player_name = player->get_name();
  } else {
    hello_text = fGetStringTable().get_wide("label_hello_player");
    player_name.clear();
  }
}

std::wstring MN_WINDOW_TITLE_TOP::greeting() const {
  return replace_text(hello_text, L"%s", player_name, false);
}

void MN_WINDOW_TITLE_TOP::render() {
  G_WINDOW::render();
  if (!font_big)
    return;
  const int32_t alignment = font_big->alignment;
  // The shared font's alignment is switched to centre only for this draw and then restored, so its
  // other users keep their setting.
  font_big->alignment = ALIGN_CENTRE;
  font_big->draw_text(rounded(window.position.x + shift_x),
                      rounded(window.position.y + shift_y), greeting().c_str());
  font_big->alignment = alignment;
}

HOT_ZONE MN_WINDOW_TITLE_TOP::hot_zone() const {
  const VEX::XS_TRANSFORM3 origin = anchor ? anchor->world() : window.world();
  // The zone is centred 0.7 half heights below the origin and then lowered by one big-font line.
  // For example, origin (400, 100), half sizes 60 by 10 and a 30 pixel line give left 340, top
  // 127, right 460 and bottom 147.
  const float centre_y = origin.position.y + 0.7f * change_half_height;
  const float line =
      font_big ? static_cast<float>(font_big->get_line_height()) : 0.0f;
  HOT_ZONE zone;
  zone.left = rounded(origin.position.x - change_half_width);
  zone.top = rounded(centre_y - change_half_height + line);
  zone.right = rounded(origin.position.x + change_half_width);
  zone.bottom = rounded(centre_y + change_half_height + line);
  return zone;
}

VEX::XS_GUI_EVENT *MN_WINDOW_TITLE_TOP::on_pointer_move() {
  G_WINDOW::on_pointer_move();
  const HOT_ZONE zone = hot_zone();
  const bool inside =
      VEX::xcMOUSE && VEX::point_in_rect(*VEX::xcMOUSE, zone.left, zone.top,
                                         zone.right, zone.bottom);
  // The highlight colour doubles as the "pointer is over the text" state that on_key_up tests.
  change_color = inside ? text_color_highlight : text_color;
  return nullptr;
}

VEX::XS_GUI_EVENT *MN_WINDOW_TITLE_TOP::on_key_up(int32_t key) {
  G_WINDOW::on_key_up(key);
  // Acts only on key 1 released while the text is lit; anything else is left to the windows below.
  if (key != 1 || change_color.get() != text_color_highlight.get())
    return nullptr;
  on_gui_event(EVENT_CHANGE_PLAYER);
  // Taken: the manager offers the release to no window below.
  return &get_gui().get_root().event;
}

void MN_WINDOW_TITLE_TOP::on_deactivate() {
  // Resets the colour so the text does not stay lit, and clickable, after the window loses focus.
  change_color = text_color;
}

void MN_WINDOW_TITLE_TOP::draw_debug_frame() const {
  if (!VEX::xcRENDERER)
    return;
  const HOT_ZONE zone = hot_zone();
  const VEX::XS_COLOR red(0xFFFF0000u);
  // The four lines go round the zone clockwise from the top-left corner.
  VEX::xcRENDERER->draw_line(zone.left, zone.top, zone.right, zone.top, red);
  VEX::xcRENDERER->draw_line(zone.right, zone.top, zone.right, zone.bottom,
                             red);
  VEX::xcRENDERER->draw_line(zone.right, zone.bottom, zone.left, zone.bottom,
                             red);
  VEX::xcRENDERER->draw_line(zone.left, zone.bottom, zone.left, zone.top, red);
}

} // namespace game
