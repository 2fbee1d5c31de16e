#include "game/field/null_field_view.hpp"

#include "game/field/pipe_kinds.hpp"

namespace game {

VEX::XS_VECTOR2 NULL_FIELD_VIEW::cell_centre(int32_t x, int32_t y) const {
  // A cell's centre is the origin plus CELL_SIZE for each cell step plus half a cell, in both
  // axes.
  return VEX::XS_VECTOR2(origin_.x + float(CELL_SIZE * x + CELL_SIZE / 2),
                         origin_.y + float(CELL_SIZE * y + CELL_SIZE / 2));
}

} // namespace game
