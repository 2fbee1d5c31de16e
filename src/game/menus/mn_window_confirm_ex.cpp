/*
 * Implements a yes-or-no window whose message label gets a caller's text in place of "%s". The
 * constructor reads the extra font's name from the layout's SETTINGS node, and on_load turns that
 * name into a font. replace_text does the substitution.
 */
#include "game/menus/mn_window_confirm_ex.hpp"

#include <pugixml.hpp>

#include "framework/window_sounds.hpp"
#include "game/menus/menu_widgets.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/g_font_manager.hpp"

namespace game {

MN_WINDOW_CONFIRM_EX::MN_WINDOW_CONFIRM_EX(const pugi::xml_node &root)
    : G_WINDOW_CONFIRM(root) {
  extra_font_name =
      root.child("SETTINGS").attribute("font_extra_text").as_string();
}

void MN_WINDOW_CONFIRM_EX::render() {
  G_WINDOW::render();
}

void MN_WINDOW_CONFIRM_EX::on_open_begin() {
  VEX_GF::play_window_sound("sound_gui_window");
}

void MN_WINDOW_CONFIRM_EX::on_load() {
  extra_font = VEX_GF::fGetFontManager()->find(extra_font_name);
}

void MN_WINDOW_CONFIRM_EX::set_parameter(const std::wstring &text) {
  auto *label = find_widget<VEX::XC_GUI_WLABEL>(*this, ID_MESSAGE);
  if (!label)
    return;
  // The template is captured once, before any substitution, so each later request replaces "%s" in
  // the original wording and not in a message that already holds a name.
  if (!template_taken) {
    message_template =
        label->is_built() ? label->get_built_text() : label->get_text();
    template_taken = true;
  }
  label->set_text(replace_text(message_template, L"%s", text, false));
}

void MN_WINDOW_CONFIRM_EX::set_extra_text_position(int32_t x, int32_t y) {
  extra_text_x = static_cast<float>(x);
  extra_text_y = static_cast<float>(y);
}

std::wstring replace_text(const std::wstring &source, const std::wstring &what,
                          const std::wstring &with, bool every) {
  if (what.empty())
    return source;
  std::wstring result = source;
  size_t at = result.find(what);
  while (at != std::wstring::npos) {
    result.replace(at, what.size(), with);
    if (!every)
      break;
    // The search resumes after the inserted text, so a replacement that itself contains what is
    // not replaced again: with what "%s" and with "a%sb", the result stays "a%sb".
    at = result.find(what, at + with.size());
  }
  return result;
}

} // namespace game
