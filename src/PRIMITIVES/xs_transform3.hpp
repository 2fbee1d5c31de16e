// The placement of every drawable, widget, text and hit area: pivot, rotation
// (radians), scale and position, each x, y, z, and an optional parent whose
// placement is composed in by world().
//
// The twelve floats from pivot to position are the transform's body; the
// curve functions blend bodies and leave flags and parent alone. The parent
// is not owned, and a parent chain must not loop (world() would recurse
// forever).
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {

struct XS_TRANSFORM3 {
  static constexpr int BODY_SIZE = 12;

  // Zero after a reset; read by none of the transform's own operations and
  // left out of copy_from and the text form.
  uint32_t flags = 0;
  XS_VECTOR3 pivot;
  XS_VECTOR3 rotation;
  XS_VECTOR3 scale{1.0f, 1.0f, 1.0f};
  XS_VECTOR3 position;
  XS_TRANSFORM3 *parent = nullptr;

  XS_TRANSFORM3() = default;
  // Reset, then by_str.
  explicit XS_TRANSFORM3(const std::string &text) { by_str(text); }

  // All zero, scale 1, no parent.
  void reset() { *this = XS_TRANSFORM3(); }

  // Body float i of 0..11: pivot, rotation, scale, position, each x, y, z.
  float &body(int i);
  float body(int i) const;
  // Copies the twelve body floats only.
  void copy_body_from(const XS_TRANSFORM3 &other);

  // Copies body and parent; leaves the flags.
  void copy_from(const XS_TRANSFORM3 &other);

  void set_position(float x, float y, float z) { position.set(x, y, z); }
  void set_position(const XS_VECTOR3 &p) { position = p; }
  // Sets x and y; z stays.
  void set_position(const XS_VECTOR2 &p) {
    position.x = p.x;
    position.y = p.y;
  }
  void set_pivot(float x, float y, float z) { pivot.set(x, y, z); }
  void set_scale(float x, float y, float z) { scale.set(x, y, z); }
  void set_rotation(float x, float y, float z) { rotation.set(x, y, z); }
  void move(float dx, float dy) {
    position.x += dx;
    position.y += dy;
  }
  XS_VECTOR2 get_position() const { return {position.x, position.y}; }
  void get_position(XS_VECTOR2 &out) const { out = get_position(); }
  XS_VECTOR3 get_position3() const { return position; }

  // Composes a parent's world transform into this one: scale (position x, y
  // scaled too), then move by the parent position, then turn the position
  // about the parent position by its z rotation and add its rotations. A
  // no_rotate stops before the turn. Position z is neither scaled nor moved.
  void apply_parent(XS_TRANSFORM3 parent_world, bool no_move, bool no_rotate,
                    bool no_scale);
  // Older composition without flags: move, turn, multiply the scale (the
  // position is not scaled), add the rotations.
  void apply_parent(XS_TRANSFORM3 parent_world);

  // This transform composed with its whole parent chain, root first. The
  // flags act on the last step only. The result keeps this transform's
  // parent pointer, so world() of a world transform composes the chain again.
  XS_TRANSFORM3 world(bool no_move = false, bool no_rotate = false,
                      bool no_scale = false) const;

  // A screen point relative to the world position (unturned by the world
  // z rotation).
  void world_to_local(float &x, float &y) const;
  // As world_to_local, plus the world pivot.
  void world_to_local_pivot(float &x, float &y) const;

  // "position pivot rotation scale", twelve numbers with three decimals, in
  // a buffer shared by all transforms and overwritten by the next call. It
  // holds any twelve floats in full.
  const char *to_str() const;
  // Resets (parent cleared), then reads twelve numbers in to_str order; with
  // fewer the transform stays reset.
  void by_str(const std::string &text);
};

void world_to_local(float &x, float &y, const XS_TRANSFORM3 &transform);
void world_to_local_pivot(float &x, float &y, const XS_TRANSFORM3 &transform);

// The point in the rectangle frame of transform itself (no parent chain), as
// the hit areas expect it: turned back by the z rotation about the position,
// then x = (position.x - x + pivot.x) * scale.x, the same for y. Note the
// order (position minus point) and that the scale multiplies.
void point_to_local(float &x, float &y, const XS_TRANSFORM3 &transform);

// p turned back about the position (integer turn), then p - position + pivot,
// truncated; transform itself, no parent chain.
XS_POINT point_to_local_pivot(XS_POINT p, const XS_TRANSFORM3 &transform);

} // namespace VEX
