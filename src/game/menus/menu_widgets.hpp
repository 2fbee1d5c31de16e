// How the menu windows reach their widgets: by id in the window's widget
// tree at every use, cast to the class they expect; a missing widget or one
// of another class is null, and the caller skips it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"

namespace VEX_GF {
class G_WINDOW_MANAGER;
}

namespace game {

template <typename WIDGET>
WIDGET *find_widget(VEX_GF::G_WINDOW &window, int32_t id) {
  return dynamic_cast<WIDGET *>(window.get_gui().find(id));
}

// The wide label of that id gets the text; nothing without one.
void set_label_text(VEX_GF::G_WINDOW &window, int32_t id,
                    const std::wstring &text);

// The named window of the game's manager in that animation state; false
// when no window has the name.
bool window_in_state(const std::string &name, int32_t animation);

// Shows the named window of the game's manager and answers it as WINDOW,
// null when the name is unknown or the window is of another class.
template <typename WINDOW> WINDOW *show_window_as(const std::string &name);

VEX_GF::G_WINDOW *show_menu_window(const std::string &name);

template <typename WINDOW> WINDOW *show_window_as(const std::string &name) {
  return dynamic_cast<WINDOW *>(show_menu_window(name));
}

// "sound_button_click" and "sound_gui_window", through the window sound
// player.
void play_click();
void play_window_opening();

} // namespace game
