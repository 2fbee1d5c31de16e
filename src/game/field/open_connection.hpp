// One open connection: an empty cell that a neighbouring pipe opens into,
// the frontier the player builds on. The field numbers them 1, 2, ... in
// column-major scan order; entry id n sits at index n - 1 of the map.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

struct OPEN_CONNECTION {
  int32_t x = 0;
  int32_t y = 0;
  bool sides[4] = {false, false, false, false}; // neighbour there opens here
  // Nothing in the game sets it; the completion bonus previews only entries
  // whose flag is clear.
  bool flag = false;
};

using OPEN_CONNECTION_MAP = std::vector<OPEN_CONNECTION>;

} // namespace game
