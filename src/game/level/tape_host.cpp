/*
 * The base host's pointer comes from the live mouse state, or (0, 0) without one, and its width
 * from the engine resolution.
 */
#include "game/level/tape_host.hpp"

#include "framework/engine_resolution.hpp"
#include "platform/xc_input.hpp"

namespace game {

VEX::XS_POINT TAPE_HOST::pointer_position() const {
  return VEX::xcMOUSE ? *VEX::xcMOUSE : VEX::XS_POINT(0, 0);
}

int32_t TAPE_HOST::screen_width() const {
  return VEX_GF::engine_resolution().x;
}

} // namespace game
