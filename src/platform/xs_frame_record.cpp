/*
 * Fills a frame record with a device's calls, compares two records and sends calls back to a
 * device. XS_DEVICE_STATE follows a record's state calls and restores a device to a remembered
 * state. Each add_ call copies its data into the record's stores and keeps only offsets in the
 * call. replay and corner then read through those offsets, so a store must not be cut short while
 * calls still point into it. Comparisons are bitwise throughout.
 */
#include "platform/xs_frame_record.hpp"

#include <cstring>

namespace VEX {
namespace {

// The empty test keeps memcmp from being given the data pointer of an empty vector.
template <typename T>
bool same_bytes(const std::vector<T> &a, const std::vector<T> &b) {
  return a.size() == b.size() &&
         (a.empty() ||
          std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Compared as bytes, not as values.
bool same_matrix(const XS_MATRIX4 &a, const XS_MATRIX4 &b) {
  return std::memcmp(&a, &b, sizeof(XS_MATRIX4)) == 0;
}

} // namespace

void XS_FRAME_RECORD::clear() {
  calls.clear();
  vertices.clear();
  indices.clear();
  points.clear();
  matrices.clear();
}

void XS_FRAME_RECORD::add_state(XS_DEVICE_CALL::XE_KIND kind,
                                const XS_CALL_WORDS &words) {
  XS_FRAME_CALL call;
  call.kind = kind;
  call.words = words;
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_clear(uint32_t flags, uint32_t argb) {
  XS_FRAME_CALL call;
  call.kind = XS_DEVICE_CALL::CLEAR;
  call.clear_flags = flags;
  call.clear_argb = argb;
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_transform(const XS_MATRIX4 &matrix) {
  XS_FRAME_CALL call;
  call.kind = XS_DEVICE_CALL::TRANSFORM;
  // first indexes this call's matrix in matrices.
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
  call.kind = XS_DEVICE_CALL::DRAW;
  call.draw_kind = kind;
  call.primitives = uint32_t(count);
  call.indexed = given_indices != nullptr;
  call.first = uint32_t(vertices.size());
  call.count = uint32_t(vertex_count);
  vertices.insert(vertices.end(), given, given + vertex_count);
  // first_index is set even without indices; there, index_count stays 0 and replay passes null.
  call.first_index = uint32_t(indices.size());
  if (given_indices) {
    call.index_count = uint32_t(index_count);
    indices.insert(indices.end(), given_indices, given_indices + index_count);
  }
  calls.push_back(call);
}

void XS_FRAME_RECORD::add_points(const XS_POINT_VERTEX *given, int32_t count) {
  XS_FRAME_CALL call;
  call.kind = XS_DEVICE_CALL::DRAW_POINTS;
  call.first = uint32_t(points.size());
  call.count = uint32_t(count);
  points.insert(points.end(), given, given + count);
  calls.push_back(call);
}

// Calls compare by their offsets, so two records match only when their stores were filled in the
// same order and amounts, not just with the same bytes.
bool XS_FRAME_RECORD::same_as(const XS_FRAME_RECORD &o) const {
  return calls == o.calls && same_bytes(vertices, o.vertices) &&
         same_bytes(indices, o.indices) && same_bytes(points, o.points) &&
         same_bytes(matrices, o.matrices);
}

void XS_FRAME_RECORD::replay(const XS_FRAME_CALL &call,
                             XC_RENDER_DEVICE &device) const {
  // Offsets point into this record's own stores; word calls are rebuilt by replay_state_call from
  // their words.
  switch (call.kind) {
  case XS_DEVICE_CALL::TRANSFORM:
    device.set_transform(matrices[call.first]);
    break;
  case XS_DEVICE_CALL::CLEAR:
    device.clear(call.clear_flags, call.clear_argb);
    break;
  case XS_DEVICE_CALL::DRAW:
    device.draw(call.draw_kind, vertices.data() + call.first,
                int32_t(call.count),
                call.indexed ? indices.data() + call.first_index : nullptr,
                int32_t(call.index_count), int32_t(call.primitives));
    break;
  case XS_DEVICE_CALL::DRAW_POINTS:
    device.draw_points(points.data() + call.first, int32_t(call.count));
    break;
  default:
    replay_state_call(device, call.kind, call.words);
    break;
  }
}

void XS_DEVICE_STATE::follow(const XS_FRAME_CALL &call,
                             const XS_FRAME_RECORD &record) {
  // Clears and draws leave the state alone. A word call indexes words by its kind, which stays
  // below WORD_CALLS because TRANSFORM follows all of them.
  if (call.kind == CALL::TRANSFORM) {
    transform = record.matrices[call.first];
    known[CALL::TRANSFORM] = true;
  } else if (call.kind < CALL::WORD_CALLS) {
    words[call.kind] = call.words;
    known[call.kind] = true;
  }
}

bool XS_DEVICE_STATE::same_as(const XS_DEVICE_STATE &o) const {
  // known is not compared, so a call never made counts by its zero words.
  return std::memcmp(words, o.words, sizeof(words)) == 0 &&
         same_matrix(transform, o.transform);
}

void XS_DEVICE_STATE::restore_from(const XS_DEVICE_STATE &now,
                                   XC_RENDER_DEVICE &device) const {
  // Word calls are resent first, in kind order, then the transform; a call this state never saw is
  // left as the device has it.
  for (size_t k = 0; k < CALL::WORD_CALLS; ++k)
    if (known[k] && words[k] != now.words[k])
      replay_state_call(device, CALL::XE_KIND(k), words[k]);
  if (known[CALL::TRANSFORM] && !same_matrix(transform, now.transform))
    device.set_transform(transform);
}

} // namespace VEX
