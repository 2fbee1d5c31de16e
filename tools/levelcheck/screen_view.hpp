// What a player sees of the field: the cells the screen draws whole in its
// part above the tape, as the field's origin stands, on a screen of the
// width checked. A cell seen whole takes a click anywhere inside it.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_point.hpp"

namespace game {
class LEVEL_FIELD;
}

namespace levelcheck {

bool shows_whole(const game::LEVEL_FIELD &field, int32_t screenWidth,
                 VEX::XS_POINT cell);

// Where the view stands: "(137, -375), showing rows 8 to 19 and columns 0
// to 4" (the rows and columns drawn whole).
std::string describe_view(const game::LEVEL_FIELD &field, int32_t screenWidth);

} // namespace levelcheck
