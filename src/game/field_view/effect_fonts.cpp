/*
 * Looks a font up by name in the game's font manager.
 */
#include "game/field_view/effect_fonts.hpp"

#include "resources/g_font_manager.hpp"

namespace game {

VEX::XC_FONT *game_font(const std::string &name) {
  return VEX_GF::fGetFontManager()->find(name);
}

} // namespace game
