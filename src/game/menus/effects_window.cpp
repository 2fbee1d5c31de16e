/*
 * Runs a burst-effects container over a menu window; it ticks the effects before the window and
 * draws them after it.
 */
#include "game/menus/effects_window.hpp"

#include "game/field/game_services.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/screen_settings.hpp"

namespace game {

// services is declared before effects, so it exists when effects takes a reference to it.
EFFECTS_WINDOW::EFFECTS_WINDOW(const pugi::xml_node &root)
    : MENU_WINDOW(root), services(std::make_unique<GAME_SERVICES>()),
      effects(std::make_unique<GAME_EFFECTS>(*services)) {}

EFFECTS_WINDOW::~EFFECTS_WINDOW() = default;

void EFFECTS_WINDOW::render() {
  G_WINDOW::render();
  effects->draw();
}

int32_t EFFECTS_WINDOW::update() {
  // gClockMs is narrowed to 32 bits for the effects' clock.
  effects->update(static_cast<int32_t>(gClockMs));
  return G_WINDOW::update();
}

void EFFECTS_WINDOW::add_burst(int32_t kind, float x, float y) {
  // Halves in integer arithmetic, as the layouts were placed.
  effects->add(kind, x + static_cast<float>(gScreenSettings.width / 2),
               y + static_cast<float>(gScreenSettings.height / 2));
}

void EFFECTS_WINDOW::clear_bursts() {
  effects->clear();
}

} // namespace game
