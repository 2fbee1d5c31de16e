/*
 * Helpers that reach widgets, windows and sounds through the game's window manager and the window
 * sound player.
 */
#include "game/menus/menu_widgets.hpp"

#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_wlabel.hpp"

namespace game {

void set_label_text(VEX_GF::G_WINDOW &window, int32_t id,
                    const std::wstring &text) {
  if (auto *label = find_widget<VEX::XC_GUI_WLABEL>(window, id))
    label->set_text(text);
}

bool window_in_state(const std::string &name, int32_t animation) {
  const VEX_GF::G_WINDOW *window = fGetWindowManager().find(name);
  // An unknown name yields null, which answers false before any animation is read.
  return window && window->get_animation() == animation;
}

VEX_GF::G_WINDOW *show_menu_window(const std::string &name) {
  // The manager's result is handed back as is, so show_window_as casts it and passes null through.
  return fGetWindowManager().show(name);
}

void play_click() {
  VEX_GF::play_window_sound("sound_button_click");
}

void play_window_opening() {
  VEX_GF::play_window_sound("sound_gui_window");
}

} // namespace game
