// "HUD_WATER_INSCRIPTION": a line of text (label 1) that flies in from the
// left edge, waits in the middle of the screen and flies out to the right,
// all in level time, so it stands still while the level is paused. It
// announces the water start, the passing of the two-star time and the
// seconds given back by connected equipment. A start during a flight begins
// the new one from the left. Takes no clicks.
#pragma once

#include <cstdint>
#include <string>

#include "framework/g_window.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

class LEVEL_HUD_HOST;

class HUD_PANEL_WATER_INSCRIPTION : public VEX_GF::G_WINDOW,
                                    public WATER_INSCRIPTION_PANEL {
public:
  enum FLIGHT : int32_t {
    IDLE = 0,
    FLYING_IN = 1,
    WAITING = 2,
    FLYING_OUT = 3
  };
  static constexpr float OFF_SCREEN = 150.0f;

  // Reads the flight times from the configuration, in whole seconds.
  HUD_PANEL_WATER_INSCRIPTION(const pugi::xml_node &root, LEVEL_HUD_HOST &host);

  void start_flight() override;
  void show_hurry_warning() override;
  void show_equipment_message(int32_t milliseconds) override;
  // The level clock in milliseconds.
  void update(int32_t clock) override;
  void reset() override;
  using G_WINDOW::update;
  void on_gui_event(int32_t) override {}

  int32_t flight_state() const override { return flightState; }

private:
  void start(const std::wstring &text);
  // The share of an in or out flight done at the clock.
  float flight_share(int32_t clock) const;

  LEVEL_HUD_HOST &host;
  int32_t flightState = IDLE;
  float flyTime = 0.0f;
  float centreDelay = 0.0f;
  float startX = 0.0f;
  float endX = 0.0f;
  int32_t screenWidth = NARROW_SCREEN_WIDTH;
  int32_t phaseStart = -1;
};

} // namespace game
