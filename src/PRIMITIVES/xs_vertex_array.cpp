/*
 * Implements the vertex array's transforms and its copy and move rules, which turn on whether each
 * pointer aims into the array's own vector or at borrowed storage. Every whole-array operation
 * goes through for_each_vertex, which does nothing while vertices is null. Copying duplicates only
 * owned storage and shares borrowed pointers; moving hands over both vectors and pointers and
 * leaves the source with no vertices or indices. The rotations compute each sine and cosine once
 * per call in a TURN, not once per vertex.
 */
#include "PRIMITIVES/xs_vertex_array.hpp"

#include <cmath>
#include <utility>

namespace VEX {
namespace {

// active is false only for an angle of exactly 0, so only that skips its pass; any other angle
// turns, even one that comes out near the identity after rounding.
struct TURN {
  float c;
  float s;
  bool active;
  explicit TURN(float angle)
      : c(std::cos(angle)), s(std::sin(angle)), active(angle != 0.0f) {}
};

// Each pass saves the coordinate it overwrites first, because both new values depend on it. For
// example, a z turn of pi/2 (c about 0, s = 1) takes (1, 0, 0) to x = 0*1 - 1*0 = 0, y = 1*1 + 0*0
// = 1, that is (0, 1, 0).
void rotate_position(XS_VERTEX &v, const TURN &x, const TURN &y,
                     const TURN &z) {
  if (z.active) {
    const float px = v.x;
    v.x = z.c * px - z.s * v.y;
    v.y = z.s * px + z.c * v.y;
  }
  if (x.active) {
    const float pz = v.z;
    v.z = x.c * pz - x.s * v.y;
    v.y = x.s * pz + x.c * v.y;
  }
  if (y.active) {
    const float px = v.x;
    v.x = y.c * px - y.s * v.z;
    v.z = y.s * px + y.c * v.z;
  }
}

} // namespace

// Members start at their defaults (null pointers, zero counts), so the copy assignment starts from
// an empty array.
XS_VERTEX_ARRAY::XS_VERTEX_ARRAY(const XS_VERTEX_ARRAY &other) {
  *this = other;
}

XS_VERTEX_ARRAY::XS_VERTEX_ARRAY(XS_VERTEX_ARRAY &&other) noexcept {
  *this = std::move(other);
}

XS_VERTEX_ARRAY &XS_VERTEX_ARRAY::operator=(const XS_VERTEX_ARRAY &other) {
  if (this == &other)
    return *this;
  // Owned storage is duplicated; borrowed storage is not: a copy of an array that views a mesh's
  // four vertices gets an empty vector and points at the same vertices, so transforming the copy
  // changes the mesh.
  own_vertices_ =
      other.owns_vertices() ? other.own_vertices_ : std::vector<XS_VERTEX>();
  own_indices_ =
      other.owns_indices() ? other.own_indices_ : std::vector<uint16_t>();
  // These are set after the vectors are assigned, so an owned pointer aims at this object's copy,
  // not at other's buffer.
  vertices = other.owns_vertices() ? own_vertices_.data() : other.vertices;
  indices = other.owns_indices() ? own_indices_.data() : other.indices;
  num_vertices = other.num_vertices;
  num_indices = other.num_indices;
  return *this;
}

XS_VERTEX_ARRAY &XS_VERTEX_ARRAY::operator=(XS_VERTEX_ARRAY &&other) noexcept {
  if (this == &other)
    return *this;
  // A moved vector keeps its buffer, so pointers into it stay valid.
  own_vertices_ = std::move(other.own_vertices_);
  own_indices_ = std::move(other.own_indices_);
  vertices = std::exchange(other.vertices, nullptr);
  indices = std::exchange(other.indices, nullptr);
  num_vertices = std::exchange(other.num_vertices, 0);
  num_indices = std::exchange(other.num_indices, 0);
  // A moved-from vector is only valid with unspecified contents; clearing it gives other a known
  // empty state to match its null pointers.
  other.own_vertices_.clear();
  other.own_indices_.clear();
  return *this;
}

// Any owned vector is kept as it is; the array just stops pointing into it until allocate,
// copy_from or free_vertices replaces or frees it.
void XS_VERTEX_ARRAY::set_vertices(XS_VERTEX *new_vertices, int32_t count) {
  vertices = new_vertices;
  num_vertices = count;
}

void XS_VERTEX_ARRAY::set_indices(uint16_t *new_indices, int32_t count) {
  indices = new_indices;
  num_indices = count;
}

// The pointer allows changes even through a const array.
XS_VERTEX *XS_VERTEX_ARRAY::vertex_at(int32_t i) const {
  if (!vertices || i < 0 || i >= num_vertices)
    return nullptr;
  return vertices + i;
}

template <typename F> void XS_VERTEX_ARRAY::for_each_vertex(F f) {
  if (!vertices)
    return;
  // A count of 0 or below runs no iteration.
  for (int32_t i = 0; i < num_vertices; ++i)
    f(vertices[i]);
}

void XS_VERTEX_ARRAY::translate(float dx, float dy, float dz) {
  for_each_vertex([&](XS_VERTEX &v) {
    v.x += dx;
    v.y += dy;
    v.z += dz;
  });
}

// For example, centre cx = 1 and factor sx = 2 take x = 3 to 1 + 2 * (3 - 1) = 5; a factor of 1
// leaves the value unchanged.
void XS_VERTEX_ARRAY::scale(float cx, float cy, float cz, float sx, float sy,
                            float sz) {
  for_each_vertex([&](XS_VERTEX &v) {
    v.x = cx + sx * (v.x - cx);
    v.y = cy + sy * (v.y - cy);
    v.z = cz + sz * (v.z - cz);
  });
}

void XS_VERTEX_ARRAY::translate_uv(float du, float dv) {
  for_each_vertex([&](XS_VERTEX &v) {
    v.u += du;
    v.v += dv;
  });
}

void XS_VERTEX_ARRAY::scale_uv(float cu, float cv, float su, float sv) {
  for_each_vertex([&](XS_VERTEX &v) {
    v.u = cu + su * (v.u - cu);
    v.v = cv + sv * (v.v - cv);
  });
}

// With angle pi/2 about (0, 0), c is about 0 and s is 1, so (u, v) = (1, 0) becomes (0, 1).
void XS_VERTEX_ARRAY::rotate_uv(float angle, float cu, float cv) {
  if (angle == 0.0f)
    return;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  for_each_vertex([&](XS_VERTEX &v) {
    const float du = v.u - cu;
    const float dv = v.v - cv;
    v.u = cu + c * du - s * dv;
    v.v = cv + s * du + c * dv;
  });
}

void XS_VERTEX_ARRAY::rotate(float rx, float ry, float rz) {
  const TURN x(rx), y(ry), z(rz);
  for_each_vertex([&](XS_VERTEX &v) { rotate_position(v, x, y, z); });
}

// The steps run in this order: the rotation turns the already moved position about the origin, and
// only then is it scaled about the pivot. Position (1, 0, 0) with a z turn of pi/2 and scale 2
// about the origin takes a vertex at the origin to (1, 0, 0), then to (0, 1, 0), then to (0, 2,
// 0).
void XS_VERTEX_ARRAY::apply_transform(const XS_TRANSFORM3 &t) {
  const TURN x(t.rotation.x), y(t.rotation.y), z(t.rotation.z);
  for_each_vertex([&](XS_VERTEX &v) {
    v.x += t.position.x;
    v.y += t.position.y;
    v.z += t.position.z;
    rotate_position(v, x, y, z);
    v.x = t.pivot.x + (v.x - t.pivot.x) * t.scale.x;
    v.y = t.pivot.y + (v.y - t.pivot.y) * t.scale.y;
    v.z = t.pivot.z + (v.z - t.pivot.z) * t.scale.z;
  });
}

uint32_t XS_VERTEX_ARRAY::get_color() const {
  // vertex_at(0) is null when vertices is null or the count is 0 or below.
  const XS_VERTEX *first = vertex_at(0);
  return first ? first->color.get() : XS_COLOR().get();
}

void XS_VERTEX_ARRAY::set_color(uint32_t argb) {
  for_each_vertex([&](XS_VERTEX &v) { v.set_color(argb); });
}

void XS_VERTEX_ARRAY::copy_first_to_last() {
  // A non-null vertex 0 means the count is at least 1; with exactly one vertex it is copied onto
  // itself.
  if (vertex_at(0))
    vertices[num_vertices - 1] = vertices[0];
}

void XS_VERTEX_ARRAY::allocate(int32_t n) {
  // Freed first, so an n of 0 or below leaves no vertices at all; borrowed storage is only
  // forgotten, and the indices are not touched.
  free_vertices();
  if (n <= 0)
    return;
  own_vertices_.assign(std::size_t(n), XS_VERTEX());
  vertices = own_vertices_.data();
  num_vertices = n;
}

void XS_VERTEX_ARRAY::copy_from(const XS_VERTEX_ARRAY &other) {
  if (this == &other)
    return;
  // Copies go into locals first: other may view this array's own vectors, and those must not be
  // replaced before they are read.
  std::vector<XS_VERTEX> new_vertices;
  // A null pointer or a count of 0 or below gives no vertices and a null pointer.
  if (other.vertices && other.num_vertices > 0)
    new_vertices.assign(other.vertices, other.vertices + other.num_vertices);
  std::vector<uint16_t> new_indices;
  if (other.indices && other.num_indices > 0)
    new_indices.assign(other.indices, other.indices + other.num_indices);
  own_vertices_ = std::move(new_vertices);
  own_indices_ = std::move(new_indices);
  vertices = own_vertices_.empty() ? nullptr : own_vertices_.data();
  indices = own_indices_.empty() ? nullptr : own_indices_.data();
  // The counts come from what was copied, not from other's counts.
  num_vertices = int32_t(own_vertices_.size());
  num_indices = int32_t(own_indices_.size());
}

void XS_VERTEX_ARRAY::free_vertices() {
  own_vertices_.clear();
  // shrink_to_fit asks the vector to give back its capacity as well.
  own_vertices_.shrink_to_fit();
  vertices = nullptr;
  num_vertices = 0;
}

void transform_coord(float &x, float &y, float &z, const XS_MATRIX4 &matrix) {
  // transform_point changes p, whose coordinates are then written back to the three references.
  XS_VECTOR3 p(x, y, z);
  matrix.transform_point(p);
  x = p.x;
  y = p.y;
  z = p.z;
}

} // namespace VEX
