/*
 * Keeps the grid in one flat column-major vector whose bounds come from gridWidth_ and
 * gridHeight_, which only allocate_grid and resize_grid set, so every lookup is bounded by the
 * real allocation. The multi-cell queries combine a cell's stored kind, angle and part number with
 * the pipe_kinds layout functions to find where the block's other parts lie. Results that the
 * layout rejects or that fall off the grid count as no part.
 */
#include "game/field/level_data.hpp"

#include <cassert>
#include <utility>

#include "game/field/pipe_kinds.hpp"

namespace game {

bool LEVEL_DATA::is_allowed_size(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > MAX_FIELD_SIDE ||
      height > MAX_FIELD_SIDE)
    return false;
  // Multiplied in 64 bits so the product of two sides can never wrap; for example 4096 x 64 is
  // exactly 262144 cells and is allowed, while 4096 x 65 passes the side checks but is refused
  // here.
  return int64_t(width) * int64_t(height) <= MAX_FIELD_CELLS;
}

void LEVEL_DATA::allocate_grid() {
  cells_.clear();
  // Reset first so that a refused size leaves an empty grid rather than the stale one.
  gridWidth_ = gridHeight_ = 0;
  if (!is_allowed_size(fieldWidth, fieldHeight))
    return;
  gridWidth_ = fieldWidth;
  gridHeight_ = fieldHeight;
  cells_.assign(size_t(gridWidth_) * size_t(gridHeight_), FIELD_CELL());
}

bool LEVEL_DATA::resize_grid(int32_t width, int32_t height, int32_t offsetX,
                             int32_t offsetY) {
  if (!is_allowed_size(width, height))
    return false;
  std::vector<FIELD_CELL> cells(size_t(width) * size_t(height));
  for (int32_t x = 0; x < gridWidth_; ++x) {
    for (int32_t y = 0; y < gridHeight_; ++y) {
      const int64_t toX = int64_t(x) + offsetX;
      const int64_t toY = int64_t(y) + offsetY;
      // The new index is built by hand with the new height, because index() still uses the old
      // gridHeight_. For example, with offsetY 2 the old (0, 0) lands on (0, 2) and new rows 0 and
      // 1 keep fresh cells; a negative offset drops the leading columns or rows.
      if (toX >= 0 && toY >= 0 && toX < width && toY < height)
        cells[size_t(toX) * size_t(height) + size_t(toY)] = cells_[index(x, y)];
    }
  }
  cells_ = std::move(cells);
  fieldWidth = gridWidth_ = width;
  fieldHeight = gridHeight_ = height;
  return true;
}

FIELD_CELL &LEVEL_DATA::cell(int32_t x, int32_t y) {
  assert(is_inside(x, y) && "a grid cell is asked for outside the grid");
  return cells_[index(x, y)];
}

const FIELD_CELL &LEVEL_DATA::cell(int32_t x, int32_t y) const {
  assert(is_inside(x, y) && "a grid cell is asked for outside the grid");
  return cells_[index(x, y)];
}

int32_t LEVEL_DATA::content_cell_count(int32_t x, int32_t y) const {
  const FIELD_CELL *c = cell_at(x, y);
  if (!c)
    return 0;
  if (c->contentType == CELL_PIPE)
    return pipe_cell_count(c->pipeType);
  if (c->contentType == CELL_OBSTACLE) {
    const int32_t count = obstacle_cell_count(c->obstacleType);
    // Any other count is reported as 0, so every caller treats such an obstacle as covering
    // nothing.
    return count == 1 || count == 4 ? count : 0;
  }
  return 0;
}

bool LEVEL_DATA::content_part_cell(int32_t x, int32_t y, int32_t toPart,
                                   VEX::XS_POINT &out) const {
  const int32_t count = content_cell_count(x, y);
  if (toPart < 0 || toPart >= count)
    return false;
  const FIELD_CELL &c = cell(x, y);
  VEX::XS_VECTOR2 found;
  // toPart is already below count here, so a one-cell obstacle or pipe only reaches this with part
  // 0 and answers its own cell.
  if (c.contentType == CELL_OBSTACLE) {
    found = count == 1 ? VEX::XS_VECTOR2(float(x), float(y))
                       : obstacle_part_cell(c.obstacleType, c.obstacleAngle,
                                            c.obstaclePartNumber, x, y, toPart);
  } else if (count == 1) {
    found = VEX::XS_VECTOR2(float(x), float(y));
  } else if (count == 2) {
    found = two_cell_pipe_part_cell(c.pipeType, c.pipeAngle, c.pipePartNumber,
                                    x, y, toPart);
  } else {
    found = special_pipe_part_cell(c.pipeType, c.pipeAngle, c.pipePartNumber, x,
                                   y, toPart);
  }
  // A layout answer that is_cell rejects counts as no part, just like one off the grid.
  if (!is_cell(found))
    return false;
  const VEX::XS_POINT part(int32_t(found.x), int32_t(found.y));
  if (!is_inside(part.x, part.y))
    return false;
  out = part;
  return true;
}

} // namespace game
