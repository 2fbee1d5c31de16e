// A list of vertices with 16-bit indices, and the operations that move, turn,
// scale and colour all of them at once or shift their texture coordinates.
//
// Mostly a view: set_vertices / set_indices point it at storage someone else
// owns (a mesh hands it its own four vertices and the shared index list), and
// it never frees that. allocate and copy_from give it storage of its own,
// which it frees when it is replaced, on free_vertices and on destruction;
// copying an array that owns its storage copies that storage.
//
// The whole-array operations do nothing when there is no vertex.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vertex.hpp"

namespace VEX {

class XS_VERTEX_ARRAY {
public:
  XS_VERTEX *vertices = nullptr;
  int32_t num_vertices = 0;
  uint16_t *indices = nullptr;
  int32_t num_indices = 0;

  XS_VERTEX_ARRAY() = default;
  XS_VERTEX_ARRAY(XS_VERTEX *vertices, int32_t vertex_count, uint16_t *indices,
                  int32_t index_count)
      : vertices(vertices), num_vertices(vertex_count), indices(indices),
        num_indices(index_count) {}
  XS_VERTEX_ARRAY(const XS_VERTEX_ARRAY &other);
  XS_VERTEX_ARRAY(XS_VERTEX_ARRAY &&other) noexcept;
  XS_VERTEX_ARRAY &operator=(const XS_VERTEX_ARRAY &other);
  XS_VERTEX_ARRAY &operator=(XS_VERTEX_ARRAY &&other) noexcept;
  ~XS_VERTEX_ARRAY() = default;

  void set_vertices(XS_VERTEX *new_vertices, int32_t count);
  void set_indices(uint16_t *new_indices, int32_t count);
  int32_t vertex_count() const { return num_vertices; }
  int32_t index_count() const { return num_indices; }
  // Null when i is out of range.
  XS_VERTEX *vertex_at(int32_t i) const;
  // No vertex storage at all.
  bool is_empty() const { return vertices == nullptr; }

  void translate(float dx, float dy, float dz);
  // Each coordinate: c + factor * (value - c).
  void scale(float cx, float cy, float cz, float sx, float sy, float sz);
  void translate_uv(float du, float dv);
  void scale_uv(float cu, float cv, float su, float sv);
  // Turns u, v about (cu, cv); nothing when the angle is 0.
  void rotate_uv(float angle, float cu, float cv);
  // Turns every position about the origin: z first, then x, then y; each
  // pass is skipped when its angle is 0.
  void rotate(float rx, float ry, float rz);
  // Per vertex: move by the position, turn as rotate does, scale about the
  // pivot.
  void apply_transform(const XS_TRANSFORM3 &t);

  // The colour of vertex 0 (opaque white when there is no vertex).
  uint32_t get_color() const;
  void set_color(uint32_t argb);
  // Vertex 0 over the last vertex; nothing without vertices.
  void copy_first_to_last();

  // Replaces the vertex storage with n new opaque white vertices owned by the
  // array; the indices stay.
  void allocate(int32_t n);
  // Takes copies of all the other array's vertices and indices.
  void copy_from(const XS_VERTEX_ARRAY &other);
  // Lets go of the vertices: storage of its own is freed, borrowed storage is
  // only forgotten. No vertex is left.
  void free_vertices();

private:
  bool owns_vertices() const {
    return vertices && vertices == own_vertices_.data();
  }
  bool owns_indices() const {
    return indices && indices == own_indices_.data();
  }
  template <typename F> void for_each_vertex(F f);

  std::vector<XS_VERTEX> own_vertices_;
  std::vector<uint16_t> own_indices_;
};

// Transforms the position as a row vector by matrix (translation in the
// fourth row); the fourth column is not used and nothing is divided by w.
void transform_coord(float &x, float &y, float &z, const XS_MATRIX4 &matrix);

} // namespace VEX
