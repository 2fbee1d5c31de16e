/*
 * Flies one text across the screen in label 1: in from the left off-screen point to the middle, a
 * pause there, then out past the right edge. start sets the text, the ends of the flight and the
 * state. update, called with the level clock, steps through FLYING_IN, WAITING, FLYING_OUT and
 * IDLE, and reset stops the flight and hides the label. The three public messages differ only in
 * their text.
 */
#include "game/level/hud/hud_panel_water_inscription.hpp"

#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/text_helpers.hpp"

namespace game {

HUD_PANEL_WATER_INSCRIPTION::HUD_PANEL_WATER_INSCRIPTION(
    const pugi::xml_node &root, LEVEL_HUD_HOST &host)
    : G_WINDOW(root), host(host),
      flyTime(float(host.config_int("totalWaterInscriptionFlyTime"))),
      centreDelay(float(host.config_int("waterInscriptionDelayTimeInCenter"))) {
}

void HUD_PANEL_WATER_INSCRIPTION::start_flight() {
  start(host.text("hud_water_inscription"));
}

void HUD_PANEL_WATER_INSCRIPTION::show_hurry_warning() {
  start(host.text("hurry_warning"));
}

void HUD_PANEL_WATER_INSCRIPTION::show_equipment_message(int32_t milliseconds) {
  start(VEX::format_wide(host.text("equipment_connect"), milliseconds / 1000));
}

void HUD_PANEL_WATER_INSCRIPTION::start(const std::wstring &text) {
  flightState = FLYING_IN;
  screenWidth = host.screen_width();
  startX = -OFF_SCREEN;
  endX = float(screenWidth) + OFF_SCREEN;
  // A phaseStart of 0 makes the next update take its clock as the start of the flight.
  phaseStart = 0;
  VEX::XC_GUI_WLABEL *label = find_label(*this, 1);
  if (!label)
    return;
  label->set_visible(true);
  label->set_position(startX, label->transform.position.y, 0.0f);
  label->set_text(text);
}

float HUD_PANEL_WATER_INSCRIPTION::flight_share(int32_t clock) const {
  // Each flight leg takes half of the fly time left after the centre delay: with 5 s in all and 1
  // s in the centre, each leg takes 2 s.
  return (float(clock - phaseStart) / 1000.0f) /
         ((flyTime - centreDelay) * 0.5f);
}

void HUD_PANEL_WATER_INSCRIPTION::update(int32_t clock) {
  if (phaseStart == 0)
    phaseStart = clock;
  VEX::XC_GUI_WLABEL *label = find_label(*this, 1);
  if (!label)
    return;
  const float y = label->transform.position.y;
  // The width is halved as an integer, so a width of 1025 gives a middle of 512.
  const float middle = float(screenWidth / 2);
  if (flightState == FLYING_IN) {
    float e = flight_share(clock);
    if (e >= 1.0f) {
      flightState = WAITING;
      phaseStart = clock;
      e = 1.0f;
    }
    label->set_position((middle - startX) * e + startX, y, 0.0f);
  }
  // The states are checked in sequence within one call, so a leg that ends hands over at once.
  // WAITING returns early until the centre delay has passed since its start.
  if (flightState == WAITING) {
    if ((float(clock - phaseStart) / 1000.0f) / centreDelay < 1.0f)
      return;
    flightState = FLYING_OUT;
    phaseStart = clock;
  }
  if (flightState == FLYING_OUT) {
    float e = flight_share(clock);
    if (e >= 1.0f) {
      flightState = IDLE;
      label->set_visible(false);
      e = 1.0f;
    }
    label->set_position((endX - middle) * e + middle, y, 0.0f);
  }
}

void HUD_PANEL_WATER_INSCRIPTION::reset() {
  flightState = IDLE;
  phaseStart = -1;
  show_widget(find_label(*this, 1), false);
}

} // namespace game
