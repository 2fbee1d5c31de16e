/*
 * Gives the null host its texts from the optional string table and its width from the engine's
 * logical screen size.
 */
#include "game/level/hud/level_hud_host.hpp"

#include "PRIMITIVES/string_helpers.hpp"
#include "bots/screen_size.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

std::wstring LEVEL_HUD_HOST::text(const std::string &key) const {
  if (strings)
    return strings->get_wide(key);
  return VEX::narrow_to_wide(VEX::XC_STRING_TABLE::MISSING);
}

int32_t LEVEL_HUD_HOST::screen_width() const {
  return VEX::logical_screen_size().x;
}

} // namespace game
