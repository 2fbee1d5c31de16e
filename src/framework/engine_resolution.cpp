/*
 * Forwards the framework's resolution query to the logical screen size.
 */
#include "framework/engine_resolution.hpp"

#include "bots/screen_size.hpp"

namespace VEX_GF {

VEX::XS_POINT engine_resolution() {
  return VEX::logical_screen_size();
}

} // namespace VEX_GF
