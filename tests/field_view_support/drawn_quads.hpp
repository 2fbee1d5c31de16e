// Reads back what reached the recording device as sprites: every quad of
// every draw call, with the atlas id its texture coordinates point into (by
// the synthetic atlas of the texture bound for that call), its centre, its
// size, its turn in degrees clockwise (0 to 360) and its alpha.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "field_view_support/synthetic_atlas.hpp"
#include "platform/xc_recording_device.hpp"

namespace field_view_test {

struct DRAWN_SPRITE {
  std::string id; // empty: no texture, or a point of no rectangle
  float x = 0.0f, y = 0.0f;
  float width = 0.0f, height = 0.0f;
  float angle = 0.0f;
  int32_t alpha = 0;
  // The quad as laid out: its first corner (the hot spot of an upper-left
  // anchored sprite), the signed spans of its first edges (negative when
  // drawn mirrored) and the texture points of its first and third corners.
  float cornerX = 0.0f, cornerY = 0.0f;
  float spanX = 0.0f, spanY = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u2 = 0.0f, v2 = 0.0f;
};

std::ostream &operator<<(std::ostream &out, const DRAWN_SPRITE &sprite);

class QUAD_DECODER {
public:
  // The atlas (not copied; it must outlive the decoder) of a device texture.
  void add_atlas(uint32_t textureHandle, const SYNTHETIC_ATLAS &atlas) {
    atlases_[textureHandle] = &atlas;
  }
  // The device's calls since it last forgot them. The renderer binds a
  // texture only when it changes, so the decoder remembers the last one
  // bound from call to call.
  std::vector<DRAWN_SPRITE> decode(const VEX::XC_RECORDING_DEVICE &device);

private:
  std::map<uint32_t, const SYNTHETIC_ATLAS *> atlases_;
  uint32_t bound_ = 0;
};

// The atlas id a sprite shows, by the centre of its texture coordinates.
std::string atlas_id_of(const VEX::XC_MESH &sprite,
                        const SYNTHETIC_ATLAS &atlas);

// The ids in drawing order.
std::vector<std::string> ids_of(const std::vector<DRAWN_SPRITE> &sprites);

} // namespace field_view_test
