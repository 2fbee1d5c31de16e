// The sounds windows play ("sound_button_click", "sound_gui_window"), once
// and unlooped, through one replaceable player: by default the game's sound
// manager, in tests a recorder. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace VEX_GF {

using XF_WINDOW_SOUND = std::function<void(const std::string &name)>;

void play_window_sound(const std::string &name);
// Answers the player it replaces; an empty one brings the default back.
XF_WINDOW_SOUND set_window_sound_player(XF_WINDOW_SOUND player);

} // namespace VEX_GF
