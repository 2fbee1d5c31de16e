// What the level field asks of its drawing object. The field creates one at
// set-up through its host and owns it; the drawing keeps its own copy of the
// origin and of the open-connection map.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/open_connection.hpp"

namespace game {

class FIELD_VIEW {
public:
  virtual ~FIELD_VIEW() = default;

  // The screen position of the grid's top-left corner.
  virtual void set_origin(float x, float y) = 0;
  // The screen centre of a cell: origin + 50 x cell + 25 on each axis.
  virtual VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const = 0;
  // The cell under the pointer, drawn with the cursor picture.
  virtual void set_hovered_cell(float x, float y) = 0;
  // Replaces the drawing's copy of the open-connection map.
  virtual void set_open_connections(const OPEN_CONNECTION_MAP &map) = 0;
  // Switches the drawing of the water inside the pipes on or off.
  virtual void set_water_visible(bool visible) = 0;
};

} // namespace game
