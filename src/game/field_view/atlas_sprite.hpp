// Cutting a sprite out of a texture atlas: a mesh made on the whole atlas
// picture becomes the size of one described rectangle, anchored at its
// centre, showing that rectangle shrunk by an inset on each side so that the
// neighbouring pictures never bleed in when it is filtered.
#pragma once

#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "game/field/element_atlas.hpp"

namespace game {

// The game's element atlas: its description and its picture's resource name.
constexpr const char *ELEMENTS_ATLAS = "xml/atlas/game_elements_atlas.xml";
constexpr const char *ELEMENTS_PICTURE =
    "graphics/main game_elements_atlas.png";

// An atlas description by its path below the data folder (descriptions are
// files, not resources); empty when it cannot be read.
ELEMENT_ATLAS read_atlas(const std::string &path);

// 1/4096 of the picture on each side.
constexpr float ATLAS_INSET = 0.000244140625f;

// The texture rectangle a sprite ends up showing, in fractions of the
// picture: its first corner and its extent.
struct ATLAS_UV {
  float uMin = 0.0f;
  float vMin = 0.0f;
  float uSpan = 0.0f;
  float vSpan = 0.0f;
};

// The sprite's quad must still be the atlas picture's size. The inset is in
// fractions of the picture, per axis; a picture of no size maps to 0.
ATLAS_UV set_sprite_atlas_rect(const ATLAS_RECT &rect, VEX::XC_MESH &sprite,
                               float insetU, float insetV);
inline ATLAS_UV set_sprite_atlas_rect(const ATLAS_RECT &rect,
                                      VEX::XC_MESH &sprite,
                                      float inset = ATLAS_INSET) {
  return set_sprite_atlas_rect(rect, sprite, inset, inset);
}

} // namespace game
