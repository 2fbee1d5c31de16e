#include "game/field/field_host.hpp"

#include "game/field/null_field_view.hpp"

namespace game {

std::unique_ptr<FIELD_VIEW> FIELD_HOST::create_view() {
  return std::make_unique<NULL_FIELD_VIEW>();
}

} // namespace game
