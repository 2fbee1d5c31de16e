// The ends of a level that a player must see: the starting pipe with the
// water source beside it and the cell the pipe opens into, as play begins,
// and the final pipe with the cell it opens into, once the view has followed
// the pipes as far as it goes (the field's end origin). None of them may lie
// under a widget of the windows the level shows over its field, nor under a
// picture the field draws over its own grid, nor off the screen; and a final
// pipe in sight as play begins shows whole.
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

// The same for any cells: one line per cell under a widget.
std::vector<std::string>
covered_cells(const game::LEVEL_FIELD &field,
              const std::vector<END_CELL> &cells,
              const std::vector<gui_dump::DRAWN_WIDGET> &widgets);

// The same for the pictures the field draws over its grid as it stands (a
// pack level's stripe and background, where they show anything): "final
// pipe (5, 0) under the field's pack background (0, -728)-(1366, 40)".
std::vector<std::string>
cells_under_field_pictures(const game::LEVEL_FIELD &field,
                           const std::vector<END_CELL> &cells);

// The moments the ends are judged at: as play begins, and while the view
// stands at the field's end origin.
enum class ENDS_MOMENT { PLAY_BEGINS, AT_END_ORIGIN };

// What is wrong with the level's ends at that moment, as the field stands
// on a screen of that width under those widgets, one line a fault. As play
// begins: a cell of the start's end under a widget or a field's picture or
// not drawn whole ("start pipe (27, 0) under HUD_WATER_INDICATOR id 3
// ..."), and a cell of
// the final pipe's end that the screen's left or right edge cuts, a sliver
// of it in sight ("final pipe (27, 4) runs off the 1366 x 768 screen at x
// 1360 to 1410, ..."). At the end origin: a cell of the final pipe's end
// under a widget or a field's picture or not drawn whole. levelrun's
// --check-windows and the campaign's tests both judge the ends here.
std::vector<std::string>
end_faults(const game::LEVEL_FIELD &field, ENDS_MOMENT moment,
           const std::vector<gui_dump::DRAWN_WIDGET> &widgets,
           int32_t screenWidth);

} // namespace levelrun
