/*
 * Writes the amount into label 2 through its formatted template.
 */
#include "game/level/hud/hud_panel_money.hpp"

#include "game/level/hud/hud_widgets.hpp"

namespace game {

void HUD_PANEL_MONEY::set_money(int32_t amount) {
  show_formatted(find_label(*this, 2), {amount});
}

} // namespace game
