// The level as every part of the game reads it: size, scrolling kind, tape and
// timing settings, the pieces the tape may offer, the grid of cells and the
// decorations. The level description fills it; the field changes its cells as
// pieces are laid.
//
// The grid is addressed (x, y), x the column. Its own allocated size bounds
// every access: is_inside and cell_at never trust fieldWidth and fieldHeight,
// which are plain settings that anyone may overwrite.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/field_cell.hpp"
#include "game/field/level_decor.hpp"

namespace game {

class LEVEL_DATA {
public:
  // The largest grid a level may describe: a longer side or more cells is
  // refused by the loader rather than allocated.
  static constexpr int32_t MAX_FIELD_SIDE = 4096;
  static constexpr int32_t MAX_FIELD_CELLS = 512 * 512;

  int32_t fieldWidth = 0;
  int32_t fieldHeight = 0;
  // 0 vertical, start at the bottom; 1 horizontal, start at the left;
  // 2 vertical, start at the top; 3 horizontal, start at the right.
  int32_t scrollingType = 0;
  int32_t percentOfBonusPipesOnTape = 0;
  int32_t timeFor2Stars = 0; // seconds
  int32_t timeFor3Stars = 0; // seconds
  float stepOfWaterFlowingOut = 0.0f;
  std::map<int32_t, bool> availablePipes;     // pipe type -> on the tape
  std::map<int32_t, int32_t> additionalTasks; // task 1..3 -> value
  std::map<int32_t, LEVEL_DECOR> decor;       // 1, 2, ... in file order

  // True when the sizes can be allocated: both above 0, neither side above
  // MAX_FIELD_SIDE and no more than MAX_FIELD_CELLS cells.
  static bool is_allowed_size(int32_t width, int32_t height);

  // A grid of fresh cells of fieldWidth x fieldHeight; an empty grid when
  // that size is not allowed.
  void allocate_grid();
  // A grid of width x height in which the old cell (x, y) moves to
  // (x + offsetX, y + offsetY); cells that land outside are dropped and the
  // new places get fresh cells. fieldWidth and fieldHeight follow. False,
  // nothing changed, for a size that is not allowed.
  bool resize_grid(int32_t width, int32_t height, int32_t offsetX,
                   int32_t offsetY);
  int32_t grid_width() const { return gridWidth_; }
  int32_t grid_height() const { return gridHeight_; }

  bool is_inside(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < gridWidth_ && y < gridHeight_;
  }
  // The cell at (x, y); null outside the grid.
  FIELD_CELL *cell_at(int32_t x, int32_t y) {
    return is_inside(x, y) ? &cells_[index(x, y)] : nullptr;
  }
  const FIELD_CELL *cell_at(int32_t x, int32_t y) const {
    return is_inside(x, y) ? &cells_[index(x, y)] : nullptr;
  }
  // The cell at (x, y), which must lie inside the grid.
  FIELD_CELL &cell(int32_t x, int32_t y);
  const FIELD_CELL &cell(int32_t x, int32_t y) const;

  // Number of cells covered by the content at (x, y): 1, 2 or 4 for a pipe
  // or an obstacle of a known type, 0 for an empty cell, a cell outside the
  // grid or an obstacle type without a layout.
  int32_t content_cell_count(int32_t x, int32_t y) const;

  // The cell of part toPart of the pipe or obstacle covering (x, y), by the
  // layout of its kind, angle and the part number of (x, y). False when there
  // is no such part or it would lie outside the grid; out is then untouched.
  bool content_part_cell(int32_t x, int32_t y, int32_t toPart,
                         VEX::XS_POINT &out) const;

private:
  size_t index(int32_t x, int32_t y) const {
    return size_t(x) * size_t(gridHeight_) + size_t(y);
  }

  int32_t gridWidth_ = 0;
  int32_t gridHeight_ = 0;
  std::vector<FIELD_CELL> cells_; // column after column
};

} // namespace game
