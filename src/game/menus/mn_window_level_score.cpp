/*
 * After closing, passes 0 to the callback record if one is set.
 */
#include "game/menus/mn_window_level_score.hpp"

#include "PRIMITIVES/xs_callback.hpp"

namespace game {

void MN_WINDOW_LEVEL_SCORE::on_closed() {
  if (callback)
    VEX::invoke_callback(callback, 0);
}

} // namespace game
