/*
 * Reads atlas descriptions from the resources folder and cuts a sprite down to one atlas
 * rectangle, returning the inset texture rectangle it then shows.
 */
#include "game/field_view/atlas_sprite.hpp"

#include <cstdint>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_file_system.hpp"

namespace game {

ELEMENT_ATLAS read_atlas(const std::string &path) {
  ELEMENT_ATLAS atlas;
  atlas.load_file(VEX::xcFILE_SYSTEM
                      ? VEX::xcFILE_SYSTEM->get_resources_folder() + path
                      : path);
  return atlas;
}

ATLAS_UV set_sprite_atlas_rect(const ATLAS_RECT &rect, VEX::XC_MESH &sprite,
                               float insetU, float insetV) {
  const float width = sprite.width();
  const float height = sprite.height();
  // The pixel rectangle becomes fractions of the sprite's current size, which is the whole atlas
  // picture: x 256 and width 128 on a 1024-wide picture give left 0.25 and right 0.375.
  const float left = width > 0.0f ? rect.x / width : 0.0f;
  const float top = height > 0.0f ? rect.y / height : 0.0f;
  const float right = width > 0.0f ? left + rect.width / width : 0.0f;
  const float bottom = height > 0.0f ? top + rect.height / height : 0.0f;
  sprite.set_size(int32_t(rect.width), int32_t(rect.height));
  sprite.set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  sprite.set_uv_rect(left + insetU, top + insetV, right - insetU,
                     bottom - insetV);
  ATLAS_UV uv;
  uv.uMin = left + insetU;
  uv.vMin = top + insetV;
  // The spans lose the inset on both sides, so they match the rectangle set on the sprite above.
  uv.uSpan = right - left - 2.0f * insetU;
  uv.vSpan = bottom - top - 2.0f * insetV;
  return uv;
}

} // namespace game
