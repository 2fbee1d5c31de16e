// Applying a player's choices, or the start-up defaults without a player:
// cursor, screen mode, volumes and the current player; the windows and a
// running level are re-laid out only when the screen width changed, and
// every window refreshed. Acts through the settings host. Main thread only.
#pragma once

namespace VEX_GF {
class gPlayer;
}

namespace game {

// With a player: its cursor choice and screen mode (the wide screen only on
// a wide desktop in full screen), its volumes, and the listed player of its
// name becomes current. Without one: full screen, the custom cursor, half
// volumes, the wide screen when the desktop is wide and Settings.xml asks for
// full screen.
void apply_player_settings(VEX_GF::gPlayer *player);

} // namespace game
