// Matrix builders of the renderer, in the row-vector convention of
// XS_MATRIX4 (a point is a row on the left; translation in the fourth row).
#pragma once

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

#include <cstdint>

namespace VEX {

// The float values the renderer's cameras are built from: pi, tan(pi/8)
// and the 45-degree field of view.
constexpr float RENDER_PI = 3.1415927f;
constexpr float TAN_PI_8 = 0.41421357f;
constexpr float FOV_Y = 0.7853982f;
// The largest texture or render target side the renderer asks for.
constexpr int32_t MAX_TEXTURE_SIDE = 16384;

// a then b: a acts first on a point.
XS_MATRIX4 then(const XS_MATRIX4 &a, const XS_MATRIX4 &b);
XS_MATRIX4 translation_matrix(float x, float y, float z);
XS_MATRIX4 scaling_matrix(float x, float y, float z);
// Roll about z first, then pitch about x, then yaw about y.
XS_MATRIX4 yaw_pitch_roll(float yaw, float pitch, float roll);
// Left-handed view from eye towards at.
XS_MATRIX4 look_at(const XS_VECTOR3 &eye, const XS_VECTOR3 &at,
                   const XS_VECTOR3 &up);
// Left-handed perspective; depth runs 0 at the near plane to 1 at the far.
XS_MATRIX4 perspective(float fov_y, float aspect, float zn, float zf);

} // namespace VEX
