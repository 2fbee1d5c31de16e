// The field's operations for tools and previews; the game does not call them.
#include "game/field/level_field.hpp"

#include <algorithm>

#include "game/field/pipe_kinds.hpp"

namespace game {

// Only parts 0 and 1 are read from lastPlaced_; any other part returns (-1, -1) instead of
// indexing past those two entries.
VEX::XS_VECTOR2 LEVEL_FIELD::last_placed_cell(int32_t part) const {
  if (part < 0 || part > 1)
    return VEX::XS_VECTOR2(-1.0f, -1.0f);
  return lastPlaced_[part];
}

// Without level data this counts as done. A special cell fails if it is empty or holds a pipe that
// holds_expected_pipe rejects; special cells with any other content pass.
bool LEVEL_FIELD::all_special_pipes_placed() const {
  if (!data_)
    return true;
  for (int32_t x = 0; x < data_->grid_width(); ++x) {
    for (int32_t y = 0; y < data_->grid_height(); ++y) {
      const FIELD_CELL &cell = data_->cell(x, y);
      if (!cell.isSpecial)
        continue;
      if (cell.contentType == CELL_EMPTY)
        return false;
      if (cell.contentType == CELL_PIPE && !cell.holds_expected_pipe())
        return false;
    }
  }
  return true;
}

// The box starts at the origin and takes its size from fieldWidth and fieldHeight; without data it
// has zero size.
LEVEL_FIELD::BOUNDS LEVEL_FIELD::bounds() const {
  if (!data_)
    return BOUNDS{0, 0, 0, 0};
  return BOUNDS{0, 0, data_->fieldWidth, data_->fieldHeight};
}

// Scans rows from the one under the point up to row 0, and in each row the columns from the
// point's column to lastColumn, so the lowest row wins first. A negative column starts at 0, a row
// past the grid starts at the last row, and lastColumn is cut to the grid. For example, a point in
// column 3, row 7, with lastColumn 10 on a grid 8 wide checks columns 3 to 7 in rows 7 down to 0.
// No data or no match gives (0, 0).
template <typename MATCH>
VEX::XS_POINT LEVEL_FIELD::find_cell_upwards(int32_t px, int32_t py,
                                             int32_t lastColumn,
                                             MATCH match) const {
  if (!data_)
    return VEX::XS_POINT(0, 0);
  const VEX::XS_VECTOR2 from = cell_at_point(px, py);
  const int32_t firstColumn = std::max(int32_t(from.x), 0);
  lastColumn = std::min(lastColumn, data_->grid_width() - 1);
  for (int32_t y = std::min(int32_t(from.y), data_->grid_height() - 1); y >= 0;
       --y)
    for (int32_t x = firstColumn; x <= lastColumn; ++x)
      if (match(data_->cell(x, y)))
        return VEX::XS_POINT(x, y);
  return VEX::XS_POINT(0, 0);
}

VEX::XS_POINT LEVEL_FIELD::find_special_cell_near_screen() const {
  return find_cell_upwards(
      host_->screen_width() / 2 - 300, 550, data_ ? data_->fieldWidth - 4 : 0,
      [](const FIELD_CELL &cell) { return cell.isSpecial; });
}

// Only destructible obstacles whose type has strength 1 match.
VEX::XS_POINT LEVEL_FIELD::find_destructible_obstacle() const {
  return find_cell_upwards(host_->screen_width() / 2, 520,
                           data_ ? data_->fieldWidth - 6 : 0,
                           [](const FIELD_CELL &cell) {
                             return cell.contentType == CELL_OBSTACLE &&
                                    cell.isDestructible &&
                                    obstacle_strength(cell.obstacleType) == 1;
                           });
}

// Every cell the content at (x, y) covers is marked and set to full alpha. One explosion appears
// at (x, y)'s centre. A cell reporting no content gives no parts, so nothing is marked and no
// explosion appears.
void LEVEL_FIELD::start_destroying_cell(int32_t x, int32_t y) {
  const int32_t parts = data_ ? data_->content_cell_count(x, y) : 0;
  if (parts == 0)
    return;
  for (int32_t part = 0; part < parts; ++part) {
    VEX::XS_POINT cell;
    if (!data_->content_part_cell(x, y, part, cell))
      continue;
    data_->cell(cell.x, cell.y).beingDestroyed = true;
    data_->cell(cell.x, cell.y).fadeAlpha = 255.0f;
  }
  const VEX::XS_VECTOR2 centre = cell_centre(x, y);
  host_->add_effect(EFFECT_EXPLOSION, centre.x, centre.y);
}

} // namespace game
