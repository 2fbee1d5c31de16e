// The drawing calls of one frame as a device received them, kept so that the
// frame can be compared with the one before and sent on afterwards; and the
// device state such calls leave behind.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xs_device_call.hpp"

namespace VEX {

struct XS_FRAME_CALL {
  XS_DEVICE_CALL::XE_KIND kind = XS_DEVICE_CALL::CLEAR;
  // A state call's arguments as words.
  XS_CALL_WORDS words = {};
  // A clear's XF_CLEAR_ flags and colour.
  uint32_t clear_flags = 0, clear_argb = 0;
  // A draw's primitives, and whether indices came with its vertices.
  XE_DRAW_KIND draw_kind = XE_DRAW_KIND::triangles;
  uint32_t primitives = 0;
  bool indexed = false;
  // A draw's vertices (or points, or the transform's matrix) and indices in
  // the record's stores.
  uint32_t first = 0, count = 0;
  uint32_t first_index = 0, index_count = 0;

  bool operator==(const XS_FRAME_CALL &o) const {
    return kind == o.kind && words == o.words && clear_flags == o.clear_flags &&
           clear_argb == o.clear_argb && draw_kind == o.draw_kind &&
           primitives == o.primitives && indexed == o.indexed &&
           first == o.first && count == o.count &&
           first_index == o.first_index && index_count == o.index_count;
  }
  // Changes what draws paint, not the picture itself.
  bool is_state() const { return XS_DEVICE_CALL::is_state(kind); }
  bool is_indexed_triangles() const {
    return kind == XS_DEVICE_CALL::DRAW && indexed &&
           draw_kind == XE_DRAW_KIND::triangles;
  }
  // The corners of a triangle draw's triangles, three each.
  uint32_t corner_count() const { return indexed ? index_count : count; }
};

struct XS_FRAME_RECORD {
  std::vector<XS_FRAME_CALL> calls;
  std::vector<XS_VERTEX> vertices;
  std::vector<uint16_t> indices;
  std::vector<XS_POINT_VERTEX> points;
  std::vector<XS_MATRIX4> matrices;

  void clear();
  void add_state(XS_DEVICE_CALL::XE_KIND kind, const XS_CALL_WORDS &words);
  void add_clear(uint32_t flags, uint32_t argb);
  void add_transform(const XS_MATRIX4 &matrix);
  void add_draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                int32_t vertex_count, const uint16_t *indices,
                int32_t index_count, int32_t count);
  void add_points(const XS_POINT_VERTEX *points, int32_t count);
  // The same calls with the same data, bit for bit.
  bool same_as(const XS_FRAME_RECORD &other) const;

  // The vertex of a draw's corner (a triangle's k-th is 3 t + k).
  const XS_VERTEX &corner(const XS_FRAME_CALL &draw, uint32_t at) const {
    return vertices[draw.first +
                    (draw.indexed ? indices[draw.first_index + at] : at)];
  }
  // Sends the call to the device as it came.
  void replay(const XS_FRAME_CALL &call, XC_RENDER_DEVICE &device) const;
};

// The state a device is left in by the state calls it was sent: each call's
// last words, and the transform.
struct XS_DEVICE_STATE {
  using CALL = XS_DEVICE_CALL;
  XS_CALL_WORDS words[CALL::WORD_CALLS] = {};
  // The calls made at least once, the transform's at CALL::TRANSFORM.
  bool known[CALL::WORD_CALLS + 1] = {};
  XS_MATRIX4 transform;

  void follow(const XS_FRAME_CALL &call, const XS_FRAME_RECORD &record);
  // The same words and transform: a frame starting from either paints alike.
  bool same_as(const XS_DEVICE_STATE &other) const;
  // Sends what differs from `now`, for every call `this` knows, to the
  // device, which so ends in this state.
  void restore_from(const XS_DEVICE_STATE &now, XC_RENDER_DEVICE &device) const;

  // What draws paint with; the renderer's reset state until a call says.
  bool blend() const { return flag(CALL::BLEND, true); }
  bool additive() const { return flag(CALL::ADDITIVE, false); }
  bool depth_test() const { return flag(CALL::DEPTH_TEST, false); }
  bool stencil() const { return flag(CALL::STENCIL, false); }
  bool wraps() const {
    const XS_CALL_WORDS &w = words[CALL::WRAP];
    return w[0] || w[1] || w[2];
  }
  XE_FILTER filter() const { return XE_FILTER(words[CALL::FILTER][0]); }
  uint32_t texture() const { return words[CALL::BIND_TEXTURE][0]; }

private:
  bool flag(CALL::XE_KIND kind, bool unknown) const {
    return known[kind] ? words[kind][0] != 0 : unknown;
  }
};

} // namespace VEX

namespace VEX {

// What the frame filter keeps of the frame it holds and the one on screen,
// shared with the stage that sends frames for a software rasteriser.
struct XS_HELD_FRAMES {
  XS_FRAME_RECORD held, shown;
  // The held calls before this one have gone to the device.
  size_t sent_upto = 0;
  // The device's state as sent so far, where the held frame started and
  // where the frame on screen did.
  XS_DEVICE_STATE sent, held_start, shown_start;
  // Textures given new pixels (or made or given back) since the frame on
  // screen was drawn.
  std::set<uint32_t> rewritten;
  // The picture's inputs changed since the last frame shown (lost picture,
  // targets, modes): the next one is drawn whole.
  bool changed = true;
  // Pictures of the held frame already went to the device.
  bool pictures_sent = false;
  // The target drawn into (0: the screen) and its size.
  uint32_t target = 0;
  int32_t target_width = 0, target_height = 0;
  int32_t screen_width = 0, screen_height = 0;
};

} // namespace VEX
