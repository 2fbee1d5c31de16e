/*
 * Creates and frees the field's sprites: take_sprite builds a mesh on a texture fetched from the
 * resource manager, give_back_sprite releases that texture reference before destroying the mesh,
 * and the held form runs the same release from its deleter.
 */
#include "game/field_view/field_sprite.hpp"

#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

FIELD_SPRITE take_sprite(const std::string &picture) {
  VEX::XC_TEXTURE *texture = VEX::xcRESOURCE_MANAGER
                                 ? VEX::xcRESOURCE_MANAGER->get_texture(picture)
                                 : nullptr;
  return std::make_unique<VEX::XC_MESH>(texture);
}

void give_back_sprite(FIELD_SPRITE &sprite) {
  if (sprite && VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->release_texture(sprite->get_texture());
  sprite.reset();
}

void GIVE_BACK_ON_DELETE::operator()(VEX::XC_MESH *sprite) const {
  FIELD_SPRITE owned(sprite);
  give_back_sprite(owned);
}

HELD_SPRITE hold_sprite(const std::string &picture) {
  return HELD_SPRITE(take_sprite(picture).release());
}

} // namespace game
