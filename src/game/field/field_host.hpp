// The services around the level field that belong to other parts of the game:
// its drawing object, the pointer and the screen width. This base is the
// null host: a drawing object that draws nothing, the live input state's
// mouse (or (0, 0) while there is none) and a 1024-pixel screen, enough to
// run the field without a window. The game derives its own host; tests
// override what they need.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/field_view.hpp"

namespace game {

class FIELD_HOST {
public:
  virtual ~FIELD_HOST() = default;

  // A new drawing object for a field being set up.
  virtual std::unique_ptr<FIELD_VIEW> create_view();
  // The pointer in logical screen pixels.
  virtual VEX::XS_POINT pointer_position() const;
  // The logical screen width in pixels, 1024 or 1366.
  virtual int32_t screen_width() const { return 1024; }
};

} // namespace game
