// The drawing calls of one frame as a device received them, kept so that the
// frame can be compared with the one before and sent on afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"

namespace VEX {

struct XS_FRAME_CALL {
  enum XE_OP : uint8_t {
    CLEAR,
    BLEND,
    ADDITIVE,
    DEPTH_TEST,
    LIGHTING,
    FILTER,
    POINT_SPRITES,
    WRAP,
    ANTIALIAS,
    TRANSFORM,
    STENCIL,
    STENCIL_TEST,
    STENCIL_OPS,
    BIND_TEXTURE,
    DRAW,
    DRAW_POINTS,
  };
  XE_OP op = CLEAR;
  // The call's flags and values in order (a clear's flags and colour, a
  // draw's kind and primitive count).
  uint32_t a = 0, b = 0, c = 0;
  // A draw's vertices (or points, or the transform's matrix) and indices in
  // the record's stores.
  uint32_t first = 0, count = 0;
  uint32_t first_index = 0, index_count = 0;

  bool operator==(const XS_FRAME_CALL &o) const {
    return op == o.op && a == o.a && b == o.b && c == o.c && first == o.first &&
           count == o.count && first_index == o.first_index &&
           index_count == o.index_count;
  }
  // Changes what draws paint, not the picture itself.
  bool is_state() const {
    return op != CLEAR && op != DRAW && op != DRAW_POINTS;
  }
};

struct XS_FRAME_RECORD {
  std::vector<XS_FRAME_CALL> calls;
  std::vector<XS_VERTEX> vertices;
  std::vector<uint16_t> indices;
  std::vector<XS_POINT_VERTEX> points;
  std::vector<XS_MATRIX4> matrices;

  void clear();
  void add(XS_FRAME_CALL::XE_OP op, uint32_t a = 0, uint32_t b = 0,
           uint32_t c = 0);
  void add_transform(const XS_MATRIX4 &matrix);
  void add_draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                int32_t vertex_count, const uint16_t *indices,
                int32_t index_count, int32_t count);
  void add_points(const XS_POINT_VERTEX *points, int32_t count);
  // The same calls with the same data, bit for bit.
  bool same_as(const XS_FRAME_RECORD &other) const;
};

} // namespace VEX
