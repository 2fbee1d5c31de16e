// The services around the level field that belong to other parts of the game:
// its drawing object and the pointer position of the input state. This base
// is the null host: a drawing object that draws nothing, the pointer at
// (0, 0) and a 1024-pixel screen, enough to run the field without a window.
// The game derives its own host; tests override what they need.
#pragma once

#include <cstdint>
#include <memory>

#include "game/field/cell_xy.hpp"
#include "game/field/field_view.hpp"

namespace game {

class FIELD_HOST {
public:
  virtual ~FIELD_HOST() = default;

  // A new drawing object for a field being set up.
  virtual std::unique_ptr<FIELD_VIEW> create_view();
  // The pointer in logical screen pixels.
  virtual CELL_POS pointer_position() const { return CELL_POS(0, 0); }
  // The logical screen width in pixels, 1024 or 1366.
  virtual int32_t screen_width() const { return 1024; }
};

} // namespace game
