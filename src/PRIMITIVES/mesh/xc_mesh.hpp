// The engine's basic drawable: a textured quad of four vertices with a
// texture, a render state, a transform, a texture region and a hot spot.
//
// Vertices run 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, with
// vertex 0 at (0, 0) and y growing downwards; every quad shares one index
// list (0, 1, 2, 0, 2, 3). The transform's pivot, set from the hot spot, is
// the quad point that lands on the transform's position. A mesh never owns
// its texture; it owns its four vertices and a transform it made itself.
// A mesh without a transform (one built from a null texture) makes one the
// first time it is moved, turned or scaled.
//
// Sections: construction; texture, colour and state; transform; geometry
// and texture coordinates; drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xs_texture_region.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "PRIMITIVES/xs_vertex_array.hpp"
#include "platform/xs_render_state.hpp"

namespace VEX {

class XC_RENDERER;
class XC_TEXTURE;

// Hot-spot anchors: which point of the quad the pivot marks.
enum XE_HOT_SPOT : int32_t {
  HS_MID = 0,
  HS_UL = 1,
  HS_UR = 2,
  HS_DL = 3,
  HS_DR = 4,
  HS_MU = 5,
  HS_MD = 6,
  HS_ML = 7,
  HS_MR = 8,
};

// The anchor of a data-file name ("HS_UL", ...); any other name is HS_MID.
int32_t hot_spot_by_name(const std::string &name);

class XC_MESH {
public:
  // --- Construction -------------------------------------------------------
  // The whole texture; a null transform gives the mesh one of its own.
  explicit XC_MESH(XC_TEXTURE *texture, XS_TRANSFORM3 *transform = nullptr);
  // No texture, no transform, four zero vertices.
  XC_MESH();
  // Texture and state of the source; its own transform copied, a shared one
  // shared. Vertices, colours and hot spot are not copied.
  XC_MESH(const XC_MESH &other);
  XC_MESH &operator=(const XC_MESH &) = delete;
  ~XC_MESH();

  void alloc_quad();
  // A given transform is used, not owned; null gives an identity one owned
  // by the mesh.
  void init_transform(XS_TRANSFORM3 *given);
  // -1 when the region or its texture is null, else 1.
  int32_t init_from_region(const XS_TEXTURE_REGION *region,
                           XS_TRANSFORM3 *given);
  int32_t init_from_texture(XC_TEXTURE *texture, XS_TRANSFORM3 *given);
  // n white vertices (other fields for the caller) over the given indices.
  void init_from_arrays(int32_t vertex_count, XC_TEXTURE *texture,
                        XS_TRANSFORM3 *given, uint16_t *indices,
                        int32_t index_count);
  // A mesh over the caller's arrays.
  void init_over_arrays(XS_VERTEX *vertices, int32_t vertex_count,
                        XC_TEXTURE *texture, XS_TRANSFORM3 *given,
                        uint16_t *indices, int32_t index_count);

  // --- Texture, colour and state ------------------------------------------
  XC_TEXTURE *get_texture() const { return texture; }
  // -1 when the mesh has no vertices, else 1.
  int32_t set_texture(XC_TEXTURE *new_texture);
  bool is_empty() const { return vertex_array.is_empty(); }
  void set_color(uint32_t argb);
  void set_color(XS_COLOR color) { set_color(color.get()); }
  void set_vertex_color(uint32_t argb, int32_t index);
  void set_corner_colors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3);
  // The index must be below the vertex count.
  uint32_t get_vertex_color(int32_t index) const;
  void set_default_render_state();
  void set_filter(uint32_t filter) { render_state.set_filter(filter); }
  // Point filter (answer 0) when the world transform neither turns nor
  // scales, anisotropic (answer 1) otherwise.
  int32_t auto_filter();
  void set_wrap(uint32_t mode) { render_state.set_wrap(mode); }

  // --- Transform ----------------------------------------------------------
  void set_position(float x, float y, float z = 0);
  void set_rotation(float angle);
  // y = 0 means y = x.
  void set_scale(float x, float y, float z = 1);
  float get_scale_x() const;
  float get_scale_y() const;
  XS_TRANSFORM3 *get_transform() const { return transform; }
  // Copies everything but the flags word's owner and the parent link.
  void copy_transform(const XS_TRANSFORM3 &source);
  // A given transform replaces the mesh's (not owned); null changes nothing.
  void set_transform(XS_TRANSFORM3 *given);

  // --- Geometry and texture coordinates -----------------------------------
  void set_size(int32_t width, int32_t height);
  void set_size_f(float width, float height);
  // Fractions of the region.
  void set_uv_rect(float left, float top, float right, float bottom);
  // Cell `index` of a grid, row by row from the top-left; 0 columns or rows
  // count as 1. With resize the quad shrinks to one cell of its present size.
  void show_atlas_cell(int32_t columns, int32_t rows, int32_t index,
                       bool resize);
  void fit_uv_to_size();
  void fit_uv_to_region();
  void set_uv_pixels(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void set_uv_bounds(float left, float top, float right, float bottom);
  float get_uv_width() const { return uv_max.x - uv_min.x; }
  void set_uv_direct(float left, float top, float right, float bottom);
  void set_uv_rotated(float left, float top, float right, float bottom);
  // A margin of 0 means 0.01.
  void inset_uv(float margin);
  void set_size_by_region(float fx, float fy);
  // The pivot from the anchor's point plus (x, y); an unknown anchor is
  // stored and moves nothing.
  void set_hot_spot(int32_t anchor, float x, float y);
  // The same with the height measured to vertex 2 (the bitmap font's form).
  void set_text_hot_spot(int32_t anchor, float x, float y);
  int32_t get_hot_spot() const { return hot_spot; }
  float width() const;
  float height() const;

  // --- Drawing ------------------------------------------------------------
  // The transform alone becomes the renderer's world.
  void draw();
  // The transform with its parent chain becomes the renderer's world.
  void draw_world();
  void draw_no_transform();
  // At once, not batched: the transform becomes the device world matrix
  // over the screen set, so the vertices reach the device as they are.
  void draw_3d();
  // Draws placed, turned and scaled as given, then puts the transform back
  // (position z ends 0, scale z 1). Nothing without a transform.
  void draw_at(float x, float y, float angle, float scale_x, float scale_y);
  void draw_region(float x, float y, float left, float top, float right,
                   float bottom, int32_t width, int32_t height);
  // Positions, texture coordinates and colours of the four corners.
  void draw_quad(const XS_VERTEX (&corners)[4]);

  XS_VERTEX_ARRAY vertex_array;
  XC_TEXTURE *texture = nullptr;
  XS_RENDER_STATE render_state;
  XS_TRANSFORM3 *transform = nullptr;
  XS_VECTOR2 uv_min{0.0f, 0.0f};
  XS_VECTOR2 uv_max{1.0f, 1.0f};
  bool rotated = false;

private:
  void clear_fields();
  void apply_hot_spot(int32_t anchor, float x, float y, float h);
  // Texture coordinates of the own vertices 0 to 3.
  void set_own_uvs(const float (&uv)[4][2]);
  XS_TRANSFORM3 &ensure_transform();
  // The renderer, its CPU world set from the transform when there is one.
  XC_RENDERER *renderer_with_world() const;

  std::unique_ptr<XS_VERTEX[]> own_vertices;
  std::unique_ptr<XS_TRANSFORM3> own_transform;
  int32_t hot_spot = HS_MID;
};

} // namespace VEX
