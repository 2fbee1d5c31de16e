#include "game/field/field_host.hpp"

#include "game/field/null_field_view.hpp"
#include "platform/xc_input.hpp"

namespace game {

std::unique_ptr<FIELD_VIEW> FIELD_HOST::create_view() {
  return std::make_unique<NULL_FIELD_VIEW>();
}

VEX::XS_POINT FIELD_HOST::pointer_position() const {
  return VEX::xcMOUSE ? *VEX::xcMOUSE : VEX::XS_POINT(0, 0);
}

} // namespace game
