// The function-local singletons of the shell.
// First use fixes the order of construction (and so the reverse order of
// destruction at exit): game_on_init reaches the players and the sound
// manager first, then the application, whose constructor reaches the
// window manager, the fonts and the strings.
#include <pugixml.hpp>

#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/menu_hooks.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

GAME_APPLICATION &fGetApplication() {
  static GAME_APPLICATION application;
  return application;
}

VEX_GF::G_WINDOW_MANAGER &fGetWindowManager() {
  // The hooks are asked at each build, so menus installed after the
  // manager was made still build its windows.
  static VEX_GF::G_WINDOW_MANAGER manager(
      [](const pugi::xml_document &document) {
        return menu_hooks().create_window(document);
      });
  return manager;
}

VEX::XC_STRING_TABLE &fGetStringTable() {
  static VEX::XC_STRING_TABLE table;
  return table;
}

} // namespace game
