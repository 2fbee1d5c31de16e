// A sprite of the field's drawing: a mesh that holds one reference to its
// picture's texture, taken from the engine's resource manager (its default
// texture when the picture is missing; no texture without a manager) and
// given back before the mesh goes.
#pragma once

#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"

namespace game {

using FIELD_SPRITE = std::unique_ptr<VEX::XC_MESH>;

// A sprite on the whole picture of that resource name.
FIELD_SPRITE take_sprite(const std::string &picture);
// Gives the texture reference back and empties the slot; nothing for none.
void give_back_sprite(FIELD_SPRITE &sprite);

// A sprite that gives its texture reference back itself when it is deleted,
// for sprites that come and go with short-lived objects.
struct GIVE_BACK_ON_DELETE {
  void operator()(VEX::XC_MESH *sprite) const;
};
using HELD_SPRITE = std::unique_ptr<VEX::XC_MESH, GIVE_BACK_ON_DELETE>;

HELD_SPRITE hold_sprite(const std::string &picture);

} // namespace game
