// What the shell needs from the game's menus, behind one replaceable set of
// hooks: the factory of the global window manager's windows, the maker of
// the game's player profile, and the calls the application makes on menu
// windows (refreshing the worlds, levels, money and shop, switching the main
// panel's tab, asking for a new player on the title).
//
// The menus derive from MENU_HOOKS and install theirs before the start-up
// load; the shell never includes a menu. The defaults serve until then: the
// factory builds the framework's three window classes (G_WINDOW_CONFIRM,
// G_WINDOW_EDITBOX, G_WINDOW_SIMPLE) with their labels localised, the
// profile keeps gPlayer's fields only, and the menu calls do nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace VEX {
class XC_GUI_OBJECT;
}

namespace VEX_GF {
class G_WINDOW;
class gPlayer;
} // namespace VEX_GF

namespace game {

class MENU_HOOKS {
public:
  virtual ~MENU_HOOKS() = default;

  // The window a window document describes, by its root's `_type`; null
  // without `_type` or `_name`, or for a type the menus do not know.
  virtual std::unique_ptr<VEX_GF::G_WINDOW>
  create_window(const pugi::xml_document &document);
  // A fresh profile of the game's player type with that name.
  virtual std::unique_ptr<VEX_GF::gPlayer>
  create_profile(const std::wstring &name);

  // Each gets the shown window of that name ("WINDOW_WORLDS",
  // "WINDOW_LEVELS", "WINDOW_MAIN_PANEL", "WINDOW_SHOP", "Title"); a window
  // of another class is left alone.
  virtual void refresh_worlds(VEX_GF::G_WINDOW & /*window*/) {}
  virtual void refresh_levels(VEX_GF::G_WINDOW & /*window*/) {}
  virtual void refresh_main_panel_money(VEX_GF::G_WINDOW & /*window*/) {}
  virtual void refresh_shop(VEX_GF::G_WINDOW & /*window*/) {}
  // Tab 2: the levels of the current world.
  virtual void switch_main_panel_tab(VEX_GF::G_WINDOW & /*window*/,
                                     int32_t /*tab*/) {}
  // The developer money key: the profile's money grows by the amount.
  virtual void add_money(VEX_GF::gPlayer & /*player*/, int32_t /*amount*/) {}
  // Without a current player the title opens "Players_EditBox".
  virtual void ask_new_player_if_none(VEX_GF::G_WINDOW & /*window*/) {}
};

// The hooks in force: the defaults unless others were installed.
MENU_HOOKS &menu_hooks();
// Not owned; null brings the defaults back.
void set_menu_hooks(MENU_HOOKS *hooks);

// The framework's three window classes by `_type`, with their labels
// localised; null for any other type or without `_type` or `_name`. The
// default factory, and the fallback of a game's own.
std::unique_ptr<VEX_GF::G_WINDOW>
create_framework_window(const pugi::xml_document &document);

// Every wide-text label of the tree, the widget before its children, takes
// the string table's text for the key its text holds ("etwas" for a
// missing key).
void localise_window_labels(VEX::XC_GUI_OBJECT &widget);

} // namespace game
