// The ends of a level that a player must see: the starting pipe with the
// water source beside it and the cell the pipe opens into, as play begins,
// and the final pipe with the cell it opens into, once the view has followed
// the pipes as far as it goes (the field's end origin). None of them may lie
// under a widget of the windows the level shows over its field.
#pragma once

#include <string>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "gui_dump/layout_fit.hpp"

namespace game {
class LEVEL_FIELD;
}

namespace levelrun {

enum class FIELD_END { START, FINAL };

struct END_CELL {
  std::string what; // "start pipe", "water source", ...
  VEX::XS_POINT cell;
};

// The cells of that end of the field's level, the pipe first.
std::vector<END_CELL> end_cells(const game::LEVEL_FIELD &field, FIELD_END end);

// One line per cell of that end under a widget, as the field stands on the
// screen: "start pipe (27, 0) under HUD_WATER_INDICATOR id 3".
std::vector<std::string>
covered_end_cells(const game::LEVEL_FIELD &field, FIELD_END end,
                  const std::vector<gui_dump::DRAWN_WIDGET> &widgets);

} // namespace levelrun
