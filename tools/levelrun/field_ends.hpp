// The ends of a level that a player must see: the starting pipe with the
// water source beside it and the cell the pipe opens into, as play begins,
// and the final pipe with the cell it opens into, once the view has followed
// the pipes as far as it goes (the field's end origin). None of them may lie
// under a widget of the windows the level shows over its field, nor off the
// screen.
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

// The same for any cells: one line per cell under a widget.
std::vector<std::string>
covered_cells(const game::LEVEL_FIELD &field,
              const std::vector<END_CELL> &cells,
              const std::vector<gui_dump::DRAWN_WIDGET> &widgets);

// One line per cell of that end not drawn whole on a screen of that width,
// as the field stands: "final pipe (0, 1) runs off the 1366 x 768 screen at
// x -34 to 16, y 100 to 150". With `cutOnly`, only the cells the screen's
// left or right edge cuts: a sliver of them shows.
std::vector<std::string> off_screen_end_cells(const game::LEVEL_FIELD &field,
                                              FIELD_END end,
                                              int32_t screenWidth,
                                              bool cutOnly = false);

} // namespace levelrun
