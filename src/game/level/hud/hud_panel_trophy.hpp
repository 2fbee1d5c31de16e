// "HUD_TROPHY": the pop-up over the running level when the player reaches a
// trophy rank: title, description, reward and progress texts (labels 1, 2,
// 3, 4), the picture of the rank reached (images 11-13; 13 also for a trophy
// of one rank) and, for a trophy of three ranks, the empty marks 111, 113,
// 115 and the filled marks 112, 114, 116 up to the rank. It closes itself
// a configured number of seconds of level time after it finished opening.
// Takes no clicks.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_PANEL_TROPHY : public VEX_GF::G_WINDOW, public TROPHY_PANEL {
public:
  HUD_PANEL_TROPHY(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  // Trophy 1-18 and rank 1-3.
  void show_trophy(int32_t trophy, int32_t rank);
  void on_opened() override { shownSince = 0; }
  // The level clock in milliseconds; the scene calls it while the pop-up
  // is open and done opening.
  void update_auto_close(int32_t clock) override;
  void on_gui_event(int32_t) override {}

private:
  void show_rank_marks(int32_t rank);

  LEVEL_HUD_HOST &host;
  int32_t shownSince = 0;
  float showTime = 0.0f;
};

} // namespace game
