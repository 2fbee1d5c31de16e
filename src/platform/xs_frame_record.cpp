#include "platform/xs_frame_record.hpp"

#include <cstring>

namespace VEX {
namespace {

template <typename T>
bool same_bytes(const std::vector<T> &a, const std::vector<T> &b) {
  return a.size() == b.size() &&
         (a.empty() ||
          std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

void XS_FRAME_RECORD::clear() {
  calls.clear();
  vertices.clear();
  indices.clear();
  points.clear();
  matrices.clear();
}

void XS_FRAME_RECORD::add(XS_FRAME_CALL::XE_OP op, uint32_t a, uint32_t b,
                          uint32_t c) {
  XS_FRAME_CALL call;
  call.op = op;
  call.a = a;
  call.b = b;
  call.c = c;
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_transform(const XS_MATRIX4 &matrix) {
  XS_FRAME_CALL call;
  call.op = XS_FRAME_CALL::TRANSFORM;
  call.first = uint32_t(matrices.size());
  call.count = 1;
  matrices.push_back(matrix);
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_draw(XE_DRAW_KIND kind, const XS_VERTEX *given,
                               int32_t vertex_count,
                               const uint16_t *given_indices,
                               int32_t index_count, int32_t count) {
  XS_FRAME_CALL call;
  call.op = XS_FRAME_CALL::DRAW;
  call.a = uint32_t(kind);
  call.b = uint32_t(count);
  call.c = given_indices ? 1 : 0;
  call.first = uint32_t(vertices.size());
  call.count = uint32_t(vertex_count);
  vertices.insert(vertices.end(), given, given + vertex_count);
  call.first_index = uint32_t(indices.size());
  if (given_indices) {
    call.index_count = uint32_t(index_count);
    indices.insert(indices.end(), given_indices, given_indices + index_count);
  }
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_points(const XS_POINT_VERTEX *given, int32_t count) {
  XS_FRAME_CALL call;
  call.op = XS_FRAME_CALL::DRAW_POINTS;
  call.first = uint32_t(points.size());
  call.count = uint32_t(count);
  points.insert(points.end(), given, given + count);
  calls.push_back(call);
}

bool XS_FRAME_RECORD::same_as(const XS_FRAME_RECORD &o) const {
  return calls == o.calls && same_bytes(vertices, o.vertices) &&
         same_bytes(indices, o.indices) && same_bytes(points, o.points) &&
         same_bytes(matrices, o.matrices);
}

} // namespace VEX
