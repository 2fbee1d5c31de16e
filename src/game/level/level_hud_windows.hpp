// The level scene's windows as typed pointers, resolved by name once, when
// the level's windows are built, so that no frame looks a window up by its
// name. A pointer is null when its window was left out of the lists or is
// of another class (a test's stand-in, say); every use skips a null one.
// The managers never delete a window they built before they are destroyed
// themselves, so the pointers hold as long as the scene.
#pragma once

#include <string>

#include "framework/g_window_manager.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class HUD_BUTTON_DESTRUCTION;
class HUD_BUTTON_PAUSE;
class HUD_PANEL_TROPHY;
class PRESS_PANEL;

// The window of that name in the manager as the face T; null when it is
// missing or of another class.
template <typename T>
T *hud_panel(const VEX_GF::G_WINDOW_MANAGER &manager, const std::string &name) {
  return dynamic_cast<T *>(manager.find(name));
}

struct LEVEL_HUD_WINDOWS {
  // "HUD_PAUSE": its button is tested where the window rests.
  HUD_BUTTON_PAUSE *pauseButton = nullptr;
  // "HUD_MONEY".
  MONEY_PANEL *money = nullptr;
  // "HUD_COMPLETION".
  COMPLETION_BUTTON_PANEL *completionButton = nullptr;
  // "HUD_DESTRUCTION", as its counters and as the confirm buttons.
  DESTRUCTION_BUTTONS_PANEL *bonusCounters = nullptr;
  HUD_BUTTON_DESTRUCTION *confirmButtons = nullptr;
  // "HUD_WATER_INDICATOR" and "HUD_WATER_INSCRIPTION".
  WATER_INDICATOR_PANEL *waterGauge = nullptr;
  WATER_INSCRIPTION_PANEL *waterInscription = nullptr;
  // "HUD_TROPHY": the window, its clock and the pop-up that shows a trophy.
  VEX_GF::G_WINDOW *trophyWindow = nullptr;
  TROPHY_PANEL *trophyClock = nullptr;
  HUD_PANEL_TROPHY *trophyPopup = nullptr;
  // "HUD_PRESS" and "HUD_TAPE" of the bottom strip.
  PRESS_PANEL *pressPanel = nullptr;
  VEX_GF::G_WINDOW *tapeWindow = nullptr;
};

LEVEL_HUD_WINDOWS
resolve_level_hud_windows(const VEX_GF::G_WINDOW_MANAGER &hud,
                          const VEX_GF::G_WINDOW_MANAGER &hudBottom);

} // namespace game
