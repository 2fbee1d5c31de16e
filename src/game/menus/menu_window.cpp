/*
 * Base menu-window helpers: each looks its widget up by id on every call and skips it when it is
 * missing or of another class. Label templates are cached per id in a map the first time a label
 * is filled, so fill_label always formats from the same template and never from its own earlier
 * output.
 */
#include "game/menus/menu_window.hpp"

#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/text_helpers.hpp"

namespace game {

void MENU_WINDOW::show_widget(int32_t id, bool visible) {
  if (auto *found = widget<VEX::XC_GUI_OBJECT>(id))
    found->set_visible(visible);
}

void MENU_WINDOW::show_and_enable(int32_t id, bool flag) {
  // Visibility and enabled state change together, so a hidden widget is never left enabled.
  if (auto *found = widget<VEX::XC_GUI_OBJECT>(id)) {
    found->set_visible(flag);
    found->set_enabled(flag);
  }
}

void MENU_WINDOW::enable_button(int32_t id, bool enabled) {
  if (auto *button = widget<VEX::XC_GUI_BUTTON5>(id)) {
    if (enabled)
      button->enable();
    else
      button->disable();
  }
}

std::wstring MENU_WINDOW::label_template(int32_t id) {
  auto *label = widget<VEX::XC_GUI_WLABEL>(id);
  if (!label)
    return {};
  // Only the first call for an id stores a template; later ones return the stored text even after
  // set_text has changed the label.
  auto kept = templates.find(id);
  if (kept == templates.end())
    kept = templates
               .emplace(id, label->is_built() ? label->get_built_text()
                                              : label->get_text())
               .first;
  return kept->second;
}

void MENU_WINDOW::fill_label(int32_t id, const std::vector<int32_t> &numbers) {
  auto *label = widget<VEX::XC_GUI_WLABEL>(id);
  if (label)
    label->set_text(VEX::format_wide(label_template(id), numbers));
}

void MENU_WINDOW::set_label_text(int32_t id, const std::wstring &text) {
  if (auto *label = widget<VEX::XC_GUI_WLABEL>(id))
    label->set_text(text);
}

VEX_GF::G_WINDOW *find_menu_window(const std::string &name, bool shown_only) {
  VEX_GF::G_WINDOW_MANAGER &windows = fGetWindowManager();
  // shown_only chooses find_shown, so a window that exists but is closed counts as absent.
  return shown_only ? windows.find_shown(name) : windows.find(name);
}

bool is_menu_window_shown(const std::string &name) {
  return fGetWindowManager().is_shown(name);
}

bool story_comic_open() {
  // Only these three window names count as a story comic.
  return is_menu_window_shown("WINDOW_COMICS1") ||
         is_menu_window_shown("WINDOW_COMICS2") ||
         is_menu_window_shown("WINDOW_COMICS3");
}

} // namespace game
