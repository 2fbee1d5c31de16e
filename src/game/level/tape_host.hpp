// What the tape needs of the level around it: the services it shares with
// the field and the press, its HUD window, the pointer and the screen width.
// This base has no window (the tape then feeds and draws its pieces without
// a belt stripe or call button), reads the live input state's pointer and
// the engine's screen width. The level scene derives its own; tests override
// what they need.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/game_services.hpp"

namespace VEX_GF {
class G_WINDOW;
}

namespace game {

class TAPE_HOST : public GAME_SERVICES {
public:
  // The window "HUD_TAPE" of the level scene's press-and-tape windows; null
  // when there is none. Looked up anew at every use.
  virtual VEX_GF::G_WINDOW *find_tape_window() { return nullptr; }
  // The pointer in logical screen pixels; (0, 0) without an input state.
  virtual VEX::XS_POINT pointer_position() const;
  // The logical screen width, the narrow or the wide one.
  virtual int32_t screen_width() const;
};

} // namespace game
