// Where the tutorial's panel may stand: wholly on the screen and clear of
// whatever the HUD draws over it. A step lays its panel out beside what it
// points at; near an edge of the screen or under the money counter that
// place is moved as little as it takes.
#pragma once

#include <vector>

#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX_GF {
class G_WINDOW_MANAGER;
}

namespace game {

// A box on the screen, edges in pixels.
struct SCREEN_BOX {
  float left, top, right, bottom;
};

// The centre nearest to `wanted` at which a box of `size` lies within the
// screen (0, 0)-(screen) and overlaps none of `keep_out`; when no such place
// is found, `wanted` brought within the screen.
VEX::XS_VECTOR2 panel_in_sight(const VEX::XS_VECTOR2 &wanted,
                               const VEX::XS_VECTOR2 &size,
                               const VEX::XS_VECTOR2 &screen,
                               const std::vector<SCREEN_BOX> &keep_out);

// The boxes of the visible widgets of the windows `hud` draws over the
// window named `below`, each its widget's picture centred on its place. The
// hurry line is left out: it flies over everything on purpose.
std::vector<SCREEN_BOX> boxes_drawn_over(const VEX_GF::G_WINDOW_MANAGER &hud,
                                         const char *below);

} // namespace game
