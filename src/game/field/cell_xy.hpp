// Cell and pixel positions of the pipe field.
//
// CELL_XY is the field's pair of floats: a cell found from a point (whole
// numbers) or a position on screen; the geometry of multi-cell pieces answers
// NaN in both members for a part that does not exist, so a caller tests
// is_valid before it uses the pair as an index. CELL_POS is a pair of whole
// numbers: a cell of the grid or a pixel of the screen.
#pragma once

#include <cmath>
#include <cstdint>

namespace game {

struct CELL_XY {
  float x = 0.0f;
  float y = 0.0f;

  CELL_XY() = default;
  CELL_XY(float x, float y) : x(x), y(y) {}
  bool is_valid() const { return !std::isnan(x) && !std::isnan(y); }
};

struct CELL_POS {
  int32_t x = 0;
  int32_t y = 0;

  CELL_POS() = default;
  CELL_POS(int32_t x, int32_t y) : x(x), y(y) {}
  bool operator==(const CELL_POS &other) const {
    return x == other.x && y == other.y;
  }
  bool operator!=(const CELL_POS &other) const { return !(*this == other); }
};

} // namespace game
