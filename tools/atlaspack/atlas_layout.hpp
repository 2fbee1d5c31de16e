// Places the cells of a texture atlas: shelves of cells sorted by height,
// every cell framed by a border of `padding` pixels that the picture's edge
// pixels are later extruded into, so bilinear filtering near a cell's edge
// samples its own colours, never a neighbour's.
#pragma once

#include <string>
#include <vector>

namespace atlaspack {

struct cell_request {
  std::string id;
  int width = 0;
  int height = 0;
};

struct placed_cell {
  std::string id;
  int x = 0; // top-left of the picture itself, inside its border
  int y = 0;
  int width = 0;
  int height = 0;
};

struct atlas_layout {
  int width = 0;
  int height = 0;
  std::vector<placed_cell> cells; // in the order of the requests
};

constexpr int MAX_ATLAS_SIDE = 4096;

// The smallest layout (by area, then by width) over power-of-two widths up
// to MAX_ATLAS_SIDE; the height is a multiple of 4. Deterministic: the same
// requests always give the same layout. Throws std::runtime_error naming a
// cell that cannot fit, or when everything together does not.
atlas_layout lay_out_atlas(const std::vector<cell_request> &requests,
                           int padding);

} // namespace atlaspack
