// The base of the menu windows: widget access by id and the label templates.
//
// A window looks each widget up by id in its tree at every use and casts it
// to the class it expects; a missing widget or one of another class is
// skipped. A label filled at run time keeps its first text as a template:
// the copy the label made when its font was built (its localised layout
// text), or, when the window fills it before its font is built, the text it
// had at that first fill (already localised by the factory). So a label can
// be refreshed any number of times.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_object.hpp"

namespace game {

class MENU_WINDOW : public VEX_GF::G_WINDOW {
public:
  explicit MENU_WINDOW(const pugi::xml_node &root) : G_WINDOW(root) {}

  template <typename WIDGET> WIDGET *widget(int32_t id) {
    return dynamic_cast<WIDGET *>(get_gui().find(id));
  }
  // Any widget class.
  void show_widget(int32_t id, bool visible);
  // Visible and enabled together, or hidden and disabled.
  void show_and_enable(int32_t id, bool flag);
  // An XC_GUI_BUTTON5 in its normal or its disabled look.
  void enable_button(int32_t id, bool enabled);
  // The label's template with the numbers put into its "%d"s.
  void fill_label(int32_t id, const std::vector<int32_t> &numbers);
  // Plain text, no template.
  void set_label_text(int32_t id, const std::wstring &text);
  // The template of a label, as fill_label uses it; empty without one.
  std::wstring label_template(int32_t id);

private:
  std::map<int32_t, std::wstring> templates;
};

// The global window manager's window of that name and class; null when
// there is none, it is of another class or (shown_only) not open.
template <typename WINDOW>
WINDOW *menu_window(const std::string &name, bool shown_only = false);
VEX_GF::G_WINDOW *find_menu_window(const std::string &name, bool shown_only);

template <typename WINDOW>
WINDOW *menu_window(const std::string &name, bool shown_only) {
  return dynamic_cast<WINDOW *>(find_menu_window(name, shown_only));
}

bool is_menu_window_shown(const std::string &name);
// True while one of "WINDOW_COMICS1" .. "WINDOW_COMICS3" is open.
bool story_comic_open();

} // namespace game
