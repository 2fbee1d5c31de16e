/*
 * Implements XS_TRANSFORM3: indexed access to the body, copying, composition with the parent
 * chain, mapping points back into a transform's frame, and the text form. world() recurses up the
 * parents and applies each parent's world transform to a copy of this one. The world_to_local pair
 * undoes the z rotation and the position but never the scale.
 */
#include "PRIMITIVES/xs_transform3.hpp"

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {
namespace {

float &component(XS_VECTOR3 &v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

} // namespace

float &XS_TRANSFORM3::body(int i) {
  // Indices follow the body order: i = 7 selects parts[2] with component 1, which is scale.y. i
  // must lie in 0..11.
  XS_VECTOR3 *const parts[] = {&pivot, &rotation, &scale, &position};
  return component(*parts[i / 3], i % 3);
}

float XS_TRANSFORM3::body(int i) const {
  return const_cast<XS_TRANSFORM3 *>(this)->body(i);
}

void XS_TRANSFORM3::copy_body_from(const XS_TRANSFORM3 &other) {
  pivot = other.pivot;
  rotation = other.rotation;
  scale = other.scale;
  position = other.position;
}

void XS_TRANSFORM3::copy_from(const XS_TRANSFORM3 &other) {
  copy_body_from(other);
  parent = other.parent;
}

void XS_TRANSFORM3::apply_parent(XS_TRANSFORM3 p, bool no_move, bool no_rotate,
                                 bool no_scale) {
  // The scale is applied before the move, so only the child's own offset is scaled. With position
  // (2, 0), parent scale 3 and parent position (10, 0), the result is 16 rather than 36.
  if (!no_scale) {
    scale *= p.scale;
    position.x *= p.scale.x;
    position.y *= p.scale.y;
  }
  if (!no_move) {
    position.x += p.position.x;
    position.y += p.position.y;
  }
  if (no_rotate)
    return;
  // The turn is about the parent position, so a child moved to sit exactly there stays in place.
  rotate_point_about(p.position.x, p.position.y, position.x, position.y,
                     p.rotation.z);
  rotation += p.rotation;
}

void XS_TRANSFORM3::apply_parent(XS_TRANSFORM3 p) {
  position.x += p.position.x;
  position.y += p.position.y;
  rotate_point_about(p.position.x, p.position.y, position.x, position.y,
                     p.rotation.z);
  scale *= p.scale;
  rotation += p.rotation;
}

XS_TRANSFORM3 XS_TRANSFORM3::world(bool no_move, bool no_rotate,
                                   bool no_scale) const {
  XS_TRANSFORM3 result = *this;
  // parent->world() uses the default flags, so this call's flags never affect the ancestors' own
  // composition.
  if (parent)
    result.apply_parent(parent->world(), no_move, no_rotate, no_scale);
  return result;
}

void XS_TRANSFORM3::world_to_local(float &x, float &y) const {
  const XS_TRANSFORM3 w = world();
  // Turning back about the world position, then subtracting it, undoes the placement in reverse
  // order.
  rotate_point_about(w.position.x, w.position.y, x, y, -w.rotation.z);
  x -= w.position.x;
  y -= w.position.y;
}

void XS_TRANSFORM3::world_to_local_pivot(float &x, float &y) const {
  const XS_TRANSFORM3 w = world();
  rotate_point_about(w.position.x, w.position.y, x, y, -w.rotation.z);
  x = x - w.position.x + w.pivot.x;
  y = y - w.position.y + w.pivot.y;
}

const char *XS_TRANSFORM3::to_str() const {
  static char buffer[BODY_SIZE * FLOAT_TEXT_WIDTH];
  const float values[] = {position.x, position.y, position.z, pivot.x,
                          pivot.y,    pivot.z,    rotation.x, rotation.y,
                          rotation.z, scale.x,    scale.y,    scale.z};
  format_floats(buffer, sizeof buffer, values, BODY_SIZE);
  return buffer;
}

void XS_TRANSFORM3::by_str(const std::string &text) {
  reset();
  float v[BODY_SIZE];
  if (!read_floats(text, v, BODY_SIZE))
    return;
  // The text order is position, pivot, rotation, scale (the to_str order), not the body order.
  position.set(v[0], v[1], v[2]);
  pivot.set(v[3], v[4], v[5]);
  rotation.set(v[6], v[7], v[8]);
  scale.set(v[9], v[10], v[11]);
}

void world_to_local(float &x, float &y, const XS_TRANSFORM3 &transform) {
  transform.world_to_local(x, y);
}

void world_to_local_pivot(float &x, float &y, const XS_TRANSFORM3 &transform) {
  transform.world_to_local_pivot(x, y);
}

void point_to_local(float &x, float &y, const XS_TRANSFORM3 &t) {
  rotate_point_about(t.position.x, t.position.y, x, y, -t.rotation.z);
  // Unturned at (100, 50) with pivot (10, 10) and scale 2, the point (120, 60) gives x = (100 -
  // 120 + 10) * 2 = -20.
  x = (t.position.x - x + t.pivot.x) * t.scale.x;
  y = (t.position.y - y + t.pivot.y) * t.scale.y;
}

XS_POINT point_to_local_pivot(XS_POINT p, const XS_TRANSFORM3 &t) {
  rotate_point_about(t.position.x, t.position.y, p.x, p.y, -t.rotation.z);
  return {static_cast<int32_t>(float(p.x) - t.position.x + t.pivot.x),
          static_cast<int32_t>(float(p.y) - t.position.y + t.pivot.y)};
}

} // namespace VEX
