// Where the effects and the debug grid find their fonts by name: the game's
// font list unless a caller (a tool, a test) gives its own finder. A font
// that is not found is null; the caller draws no text then.
#pragma once

#include <functional>
#include <string>

#include "PRIMITIVES/FONT/xc_font.hpp"

namespace game {

using FONT_FINDER = std::function<VEX::XC_FONT *(const std::string &)>;

// The game's font manager's fonts.
VEX::XC_FONT *game_font(const std::string &name);

} // namespace game
