// A menu window with bursts over it (the shop's coins, the finish panel's
// stars): it owns an effects container that advances on the game clock and
// is drawn over the window.
#pragma once

#include <memory>

#include "game/menus/menu_window.hpp"

namespace game {

class GAME_EFFECTS;
class GAME_SERVICES;

class EFFECTS_WINDOW : public MENU_WINDOW {
public:
  explicit EFFECTS_WINDOW(const pugi::xml_node &root);
  ~EFFECTS_WINDOW() override;

  // The window, then the effects.
  void render() override;
  // The effects on gClockMs, then the window.
  int32_t update() override;

  const GAME_EFFECTS &get_effects() const { return *effects; }

protected:
  // A burst of the kind at the window's centre-relative position.
  void add_burst(int32_t kind, float x, float y);
  // Drops the bursts still flying, so a new showing starts without them.
  void clear_bursts();

private:
  std::unique_ptr<GAME_SERVICES> services;
  std::unique_ptr<GAME_EFFECTS> effects;
};

} // namespace game
