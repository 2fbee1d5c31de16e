// Where the water enters a level: the starting pipe draws it from a special
// pipe (type 13 to 17) the level shows beside it (a coin cell's pipe is
// hidden, FIELD_CELL::shows_pipe), at the starting pipe's own cell or, for a
// two-cell starting pipe, at its other part. This is the one answer: the
// water flow fills from it, the level load refuses a level without it, and
// levelrun's check of the ends keeps its source in view.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_point.hpp"

namespace game {

class LEVEL_DATA;

struct WATER_ENTRY {
  // The starting pipe's cell the water enters, and the side of that cell it
  // comes in through; side -1 when no special pipe lies beside the pipe.
  VEX::XS_POINT cell{-1, -1};
  int32_t side = -1;
  explicit operator bool() const { return side != -1; }
  // A cell of the special pipe the water comes from.
  VEX::XS_POINT source() const;
};

// The water's way into the starting pipe at start. Around a cell the last
// side with a special pipe beside it counts, looking up, right, down and
// left; the start's own cell first, then a two-cell pipe's other part.
WATER_ENTRY find_water_entry(const LEVEL_DATA &data,
                             const VEX::XS_POINT &start);

} // namespace game
