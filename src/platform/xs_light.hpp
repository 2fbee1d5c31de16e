// Fixed-function light and material records, as the renderer's light
// operations take them. The shader pipeline has no fixed-function lighting:
// the renderer keeps these records but cannot light with them.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_colorf.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {

enum class XE_LIGHT_TYPE : int32_t { point = 1, spot = 2, directional = 3 };

struct XS_LIGHT {
  XE_LIGHT_TYPE type = XE_LIGHT_TYPE::directional;
  XS_COLORF diffuse{1.0f, 1.0f, 1.0f, 1.0f};
  XS_COLORF specular;
  XS_COLORF ambient;
  XS_VECTOR3 position;
  XS_VECTOR3 direction{0.0f, 0.0f, 1.0f};
  float range = 0.0f;
  float falloff = 0.0f;
  float attenuation0 = 0.0f;
  float attenuation1 = 0.0f;
  float attenuation2 = 0.0f;
  // Inner and outer cone angles of a spot light, radians.
  float theta = 0.0f;
  float phi = 0.0f;
};

struct XS_MATERIAL {
  XS_COLORF diffuse;
  XS_COLORF ambient;
  XS_COLORF specular;
  XS_COLORF emissive;
  float power = 0.0f;
};

} // namespace VEX
