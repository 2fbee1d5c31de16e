// One decoration of a level: a picture placed on a cell with a pixel offset,
// drawn by the field's drawing and ignored by the puzzle rules.
#pragma once

#include <cstdint>

namespace game {

struct LEVEL_DECOR {
  int32_t type = 0;
  int32_t x = 0;
  int32_t y = 0;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float angle = 0.0f;
};

} // namespace game
