// What the press drives of its HUD window ("HUD_PRESS"): the press frames,
// the cool-down seconds and the slide of the press picture, and where that
// picture rests on screen. The HUD implements it; the press looks it up
// anew on every call and runs without it.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"

namespace game {

class PRESS_PANEL {
public:
  virtual ~PRESS_PANEL() = default;

  // Stores the rest position and size of the press picture and the place of
  // the picture that slides out.
  virtual void measure() = 0;
  virtual VEX::XS_VECTOR2 rest_position() const = 0;
  virtual VEX::XS_VECTOR2 picture_size() const = 0;
  // Resting picture shown, sliding picture back in place, no seconds, no
  // pressed product.
  virtual void set_ready() = 0;
  // The upgraded press frames from now on.
  virtual void set_upgraded(bool upgraded) = 0;
  virtual void begin_pressing() = 0;
  // Shows the pressing frame for a fraction 0 to 1.
  virtual void set_press_progress(float fraction) = 0;
  virtual void end_pressing() = 0;
  virtual void set_cooldown_seconds(int32_t seconds) = 0;
  // Moves the sliding picture out, or the resting one back in, by a
  // fraction 0 to 1 of the way.
  virtual void slide_out(float fraction) = 0;
  virtual void slide_in(float fraction) = 0;
};

} // namespace game
