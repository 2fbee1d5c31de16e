/*
 * Resolves each level HUD window once by name into typed pointers through hud_panel's
 * dynamic_cast, leaving a pointer null when its window is missing or of another class.
 */
#include "game/level/level_hud_windows.hpp"

#include "game/field/press_panel.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_button_pause.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"

namespace game {

LEVEL_HUD_WINDOWS
resolve_level_hud_windows(const VEX_GF::G_WINDOW_MANAGER &hud,
                          const VEX_GF::G_WINDOW_MANAGER &hudBottom) {
  LEVEL_HUD_WINDOWS windows;
  windows.pauseButton = hud_panel<HUD_BUTTON_PAUSE>(hud, "HUD_PAUSE");
  windows.money = hud_panel<MONEY_PANEL>(hud, "HUD_MONEY");
  windows.completionButton =
      hud_panel<COMPLETION_BUTTON_PANEL>(hud, "HUD_COMPLETION");
  // The same HUD_DESTRUCTION window is cast once for each of its faces, and each cast can fail on
  // its own.
  windows.bonusCounters =
      hud_panel<DESTRUCTION_BUTTONS_PANEL>(hud, "HUD_DESTRUCTION");
  windows.confirmButtons =
      hud_panel<HUD_BUTTON_DESTRUCTION>(hud, "HUD_DESTRUCTION");
  windows.waterGauge =
      hud_panel<WATER_INDICATOR_PANEL>(hud, "HUD_WATER_INDICATOR");
  windows.waterInscription =
      hud_panel<WATER_INSCRIPTION_PANEL>(hud, "HUD_WATER_INSCRIPTION");
  // The trophy window is kept untyped as well as under its two faces.
  windows.trophyWindow = hud.find("HUD_TROPHY");
  windows.trophyClock = hud_panel<TROPHY_PANEL>(hud, "HUD_TROPHY");
  windows.trophyPopup = hud_panel<HUD_PANEL_TROPHY>(hud, "HUD_TROPHY");
  // The press panel and the tape come from the bottom strip's manager, not from the main HUD.
  windows.pressPanel = hud_panel<PRESS_PANEL>(hudBottom, "HUD_PRESS");
  windows.tapeWindow = hudBottom.find("HUD_TAPE");
  return windows;
}

} // namespace game
