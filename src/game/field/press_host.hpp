// The services around the press: those it shares with the field, and its
// HUD window of the current level scene. This base has no window, so the
// press runs its states and its piece's glide without showing them.
#pragma once

#include "game/field/game_services.hpp"
#include "game/field/press_panel.hpp"

namespace game {

class PRESS_HOST : public GAME_SERVICES {
public:
  // The window "HUD_PRESS" of the level scene's press-and-tape windows;
  // null when there is none.
  virtual PRESS_PANEL *find_press_panel() { return nullptr; }
};

} // namespace game
