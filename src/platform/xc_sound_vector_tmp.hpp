/*
 * A three-float vector, all zero unless the three are given.
 */
#pragma once
namespace VEX {
struct XS_VECTOR3 {
  float x = 0, y = 0, z = 0;
  XS_VECTOR3() = default;
  XS_VECTOR3(float x, float y, float z) : x(x), y(y), z(z) {}
};
} // namespace VEX
