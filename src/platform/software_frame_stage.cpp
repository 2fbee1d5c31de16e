/*
 * Sends a held frame's recorded calls to a render device while cutting the drawing a
 * processor-filled target would waste. State calls are replayed as they come. An opaque quad that
 * covers the whole target, found by find_cover, hides everything drawn before it. Triangle draws
 * go through plan_draw, which drops off-target triangles, decides blending for the whole draw and
 * picks the filter for each triangle. finish lists the held frame's paints and compares them with
 * the on-screen frame's paints; when it may, it replays the frame once per damaged rectangle under
 * a scissor, each pass starting from the frame's start state. It then swaps the held paints in as
 * the shown paints, so each finish compares against the frame finished before it.
 */
#include "platform/software_frame_stage.hpp"

#include <algorithm>
#include <cstring>

#include "platform/frame_coverage.hpp"

namespace VEX {

using CALL = XS_DEVICE_CALL;

namespace {

// Frames whose changes cover more than this share of the screen are drawn
// whole: each rectangle is a pass of its own over the frame's calls, its
// triangles clipped and binned again, and when the rectangles reach most of
// the screen those passes cost more than the few pixels they leave undrawn.
constexpr int64_t PART_AT_MOST_NUMERATOR = 3, PART_AT_MOST_DENOMINATOR = 5;

// A picture drawn 1:1 comes out a little off the camera's own scale: its
// texture coordinates are floats, a few ten-millionths of an atlas apart
// from the texels they mean, which over a sprite's span is up to some
// millionths of a texel per pixel. A texel in ten thousand more is still
// not shrunk.
constexpr double ONE_TO_ONE_SLACK = 1e-4;

// The triangles of a triangle draw in a record.
struct XS_TRIANGLES {
  // References into the record and its call, so a value of this type must not outlive them.
  const XS_FRAME_RECORD &record;
  const XS_FRAME_CALL &call;
  // Whole triangles only: corners past the last multiple of three are not counted.
  uint32_t count() const { return call.corner_count() / 3; }
  const XS_VERTEX &corner(uint32_t triangle, uint32_t k) const {
    return record.corner(call, triangle * 3 + k);
  }
  // Corners are compared byte for byte, so vertices that differ only in bits that compare equal as
  // floats (such as +0 and -0) still count as different.
  bool same(uint32_t t, const XS_TRIANGLES &o, uint32_t u) const {
    for (uint32_t k = 0; k < 3; ++k)
      if (std::memcmp(&corner(t, k), &o.corner(u, k), sizeof(XS_VERTEX)))
        return false;
    return true;
  }
  XS_PIXEL_RECT box(uint32_t t, const XS_MATRIX4 &transform, int32_t width,
                    int32_t height) const {
    XS_CLIP_POINT three[3];
    for (uint32_t k = 0; k < 3; ++k)
      three[k] = to_clip(corner(t, k), transform);
    // The same clip_box margin that plan_draw uses, so the damage boxes and the redraw boxes line
    // up.
    return clip_box(three, 3, 0.5, width, height);
  }
};

} // namespace

// --- Sending ----------------------------------------------------------------

void XC_SOFTWARE_FRAME_STAGE::send(XS_HELD_FRAMES &frames,
                                   XC_RENDER_DEVICE &device) {
  // Target 0 is the screen, so the pass is sized to the screen; otherwise it is sized to the bound
  // target.
  const bool screen = frames.target == 0;
  send_pass(XS_PASS{
      frames, device, screen ? frames.screen_width : frames.target_width,
      screen ? frames.screen_height : frames.target_height, nullptr});
}

void XC_SOFTWARE_FRAME_STAGE::send_pass(const XS_PASS &pass) {
  XS_HELD_FRAMES &frames = pass.frames;
  const XS_FRAME_RECORD &held = frames.held;
  // When nothing new is held, returns before searching for a cover.
  if (frames.sent_upto >= held.calls.size())
    return;
  const XS_COVER cover = cover_of(pass);
  // Paints are in call order: the next one is the next picture call's.
  size_t paint = 0;
  for (size_t i = frames.sent_upto; i < held.calls.size(); ++i) {
    const XS_FRAME_CALL &call = held.calls[i];
    // State calls are always replayed and followed in frames.sent, even when hidden or outside a
    // rectangle, so the device's state after the pass is the frame's own.
    if (call.is_state()) {
      held.replay(call, pass.device);
      frames.sent.follow(call, held);
      continue;
    }
    if (pass.only) {
      // Paints are listed in call order and i only grows, so this index never moves back and the
      // whole pass scans the paints once.
      const std::vector<XS_PAINT> &paints = held_paints.paints;
      while (paint < paints.size() && paints[paint].call < i)
        ++paint;
      if (paint < paints.size() && paints[paint].call == i &&
          !overlap(paints[paint].box, *pass.only))
        continue;
    } else {
      // A whole pass marks pictures as sent, which makes may_redraw_part refuse a partial redraw
      // of this frame.
      frames.pictures_sent = true;
    }
    uint32_t clears = call.kind == CALL::CLEAR ? call.clear_flags : 0;
    // A redrawn rectangle of a frame that never tests depth or stencil
    // leaves them be: the rasteriser clears a part of a buffer by drawing,
    // with programs of its own.
    if (pass.only && !held_paints.tests_depth)
      clears &= ~uint32_t(XF_CLEAR_DEPTH | XF_CLEAR_STENCIL);
    // Every picture call before the cover's draw is skipped, but depth and stencil clears still
    // go, since the cover paints only colour.
    if (int64_t(i) < cover.call) {
      // Hidden: a clear keeps only what the cover does not paint.
      clears &= ~uint32_t(XF_CLEAR_TARGET);
      if (clears)
        pass.device.clear(clears, call.clear_argb);
      continue;
    }
    if (call.kind == CALL::CLEAR) {
      if (clears)
        pass.device.clear(clears, call.clear_argb);
      continue;
    }
    // Only the cover's own draw starts at cover.triangle; any later draw is sent from its first
    // triangle.
    if (call.is_indexed_triangles())
      send_triangles(pass, i, int64_t(i) == cover.call ? cover.triangle : 0);
    else
      held.replay(call, pass.device);
  }
  // Marks everything as sent, so the next send starts after this frame's last call.
  frames.sent_upto = held.calls.size();
}

XC_SOFTWARE_FRAME_STAGE::XS_COVER
XC_SOFTWARE_FRAME_STAGE::find_cover(const XS_PASS &pass) const {
  const XS_HELD_FRAMES &frames = pass.frames;
  XS_COVER cover;
  // Works on a copy so the search leaves frames.sent as it was.
  XS_DEVICE_STATE state = frames.sent;
  for (size_t i = frames.sent_upto; i < frames.held.calls.size(); ++i) {
    const XS_FRAME_CALL &call = frames.held.calls[i];
    state.follow(call, frames.held);
    // A quad can hide what came before only if nothing tests depth or stencil, it is not additive
    // and the draw is made of whole six-index quads.
    if (!call.is_indexed_triangles() || state.depth_test() || state.stencil() ||
        (state.blend() && state.additive()) || call.index_count % 6 != 0)
      continue;
    const XS_VERTEX *vertices = frames.held.vertices.data() + call.first;
    const uint16_t *indices = frames.held.indices.data() + call.first_index;
    // The last covering quad of the draw hides everything before it.
    for (uint32_t quad = call.index_count / 6; quad-- > 0;) {
      const uint16_t *corner = indices + quad * 6;
      XS_CLIP_POINT six[6];
      for (int32_t k = 0; k < 6; ++k)
        six[k] = to_clip(vertices[corner[k]], state.transform);
      if (!covers_target(six, pass.width, pass.height))
        continue;
      // With blending on, both triangles must show only opaque colour and texels, or what lies
      // under them would show through.
      if (state.blend() && !(opaque_triangle(vertices, corner, state) &&
                             opaque_triangle(vertices, corner + 3, state)))
        continue;
      cover.call = int64_t(i);
      // Two triangles per quad: quad 3 gives triangle 6, so indices 18 and on are drawn.
      cover.triangle = quad * 2;
      break;
    }
  }
  return cover;
}

bool XC_SOFTWARE_FRAME_STAGE::opaque_triangle(
    const XS_VERTEX *vertices, const uint16_t *corner,
    const XS_DEVICE_STATE &state) const {
  // Start-up values that any real coordinate replaces, giving the texel bounds of the triangle.
  float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
  for (int32_t k = 0; k < 3; ++k) {
    const XS_VERTEX &v = vertices[corner[k]];
    // Any corner colour below full alpha makes the triangle translucent, whatever its texture
    // holds.
    if (v.color.a != 255)
      return false;
    u0 = std::min(u0, v.u);
    u1 = std::max(u1, v.u);
    v0 = std::min(v0, v.v);
    v1 = std::max(v1, v.v);
  }
  // An untextured triangle is opaque on its vertex colours alone; otherwise the texel rectangle,
  // with the state's wrapping, must be wholly opaque.
  return state.texture() == 0 ||
         opacity.opaque(state.texture(), u0, v0, u1, v1, state.wraps());
}

XC_SOFTWARE_FRAME_STAGE::XS_COVER
XC_SOFTWARE_FRAME_STAGE::cover_of(const XS_PASS &pass) {
  // Each redrawn rectangle starts from the frame's start: the same cover.
  if (!pass.only)
    return find_cover(pass);
  // Every rectangle pass starts from held_start with nothing sent, so the search gives the same
  // result each time; redraw_damage clears the flag once a frame.
  if (!redraw_cover_known) {
    redraw_cover = find_cover(pass);
    redraw_cover_known = true;
  }
  return redraw_cover;
}

void XC_SOFTWARE_FRAME_STAGE::plan_draw(
    const XS_FRAME_RECORD &record, const XS_FRAME_CALL &call, uint32_t skip,
    const XS_DEVICE_STATE &state, int32_t width, int32_t height,
    bool with_boxes, XS_DRAW_PLAN &out) const {
  const XS_VERTEX *vertices = record.vertices.data() + call.first;
  const uint16_t *indices = record.indices.data() + call.first_index;
  // Starts true only for a blended, non-additive draw and is then ANDed over the kept triangles; a
  // draw with blending off reports false, so send_triangles never touches blending for it.
  out.opaque = state.blend() && !state.additive();
  out.corners.clear();
  out.linear.clear();
  out.boxes.clear();
  int32_t texture_width = 0, texture_height = 0;
  const bool may_go_linear =
      state.filter() == XE_FILTER::anisotropic && state.texture() != 0 &&
      opacity.size_of(state.texture(), texture_width, texture_height);
  for (uint32_t t = skip; t < call.index_count / 3; ++t) {
    const uint16_t *corner = indices + t * 3;
    XS_CLIP_POINT three[3];
    const XS_VERTEX *points[3];
    for (int32_t k = 0; k < 3; ++k) {
      points[k] = &vertices[corner[k]];
      three[k] = to_clip(*points[k], state.transform);
    }
    // Culls only when all three corners are in front of the camera (w > 0); a triangle that
    // crosses w = 0 is kept whole.
    if (three[0].w > 0 && three[1].w > 0 && three[2].w > 0 &&
        outside_target(three[0], three[1], three[2]))
      continue;
    // Triangles left out do not count against the draw's opacity.
    out.opaque = out.opaque && opaque_triangle(vertices, corner, state);
    out.corners.insert(out.corners.end(), corner, corner + 3);
    // One flag per kept triangle; send_triangles takes the count of kept triangles from this
    // vector.
    out.linear.push_back(may_go_linear &&
                         linear_triangle(three, points, width, height,
                                         texture_width, texture_height));
    // Boxes are needed only when rectangle passes test each triangle against their rectangle.
    if (with_boxes)
      out.boxes.push_back(clip_box(three, 3, 0.5, width, height));
  }
}

const XC_SOFTWARE_FRAME_STAGE::XS_DRAW_PLAN &
XC_SOFTWARE_FRAME_STAGE::redraw_plan(const XS_PASS &pass, size_t index,
                                     uint32_t skip) {
  XS_DRAW_PLAN &planned = redraw_plans[index];
  // The first rectangle that reaches this call plans it with the skip and frames.sent of that
  // point; later rectangles reuse the plan unchanged.
  if (!redraw_planned[index]) {
    // The state at the call is the same in every rectangle's pass.
    plan_draw(pass.frames.held, pass.frames.held.calls[index], skip,
              pass.frames.sent, pass.width, pass.height, true, planned);
    redraw_planned[index] = 1;
  }
  return planned;
}

void XC_SOFTWARE_FRAME_STAGE::send_triangles(const XS_PASS &pass, size_t index,
                                             uint32_t skip) {
  const XS_FRAME_RECORD &held = pass.frames.held;
  const XS_FRAME_CALL &call = held.calls[index];
  const XS_VERTEX *vertices = held.vertices.data() + call.first;
  // A whole pass reuses the member plan's storage for each draw.
  const XS_DRAW_PLAN *sent = &plan;
  if (pass.only)
    sent = &redraw_plan(pass, index, skip);
  else
    plan_draw(held, call, skip, pass.frames.sent, pass.width, pass.height,
              false, plan);
  bool started = false, linear = false;
  run.clear();
  // Each run is drawn against the call's full vertex range, with a primitive count of run size
  // over three.
  const auto draw_run = [&] {
    if (!run.empty())
      pass.device.draw(XE_DRAW_KIND::triangles, vertices, int32_t(call.count),
                       run.data(), int32_t(run.size()),
                       int32_t(run.size() / 3));
    run.clear();
  };
  for (size_t t = 0; t < sent->linear.size(); ++t) {
    // In a rectangle pass, triangles whose box misses the rectangle are left out.
    if (pass.only && !overlap(sent->boxes[t], *pass.only))
      continue;
    // Blending is turned off only once a triangle is really drawn, so a draw with nothing in the
    // rectangle changes no device state.
    if (!started && sent->opaque)
      pass.device.set_blend(false);
    started = true;
    // A change of filter flushes the run first: flags 0,0,1,1,0 give three device draws.
    if (bool(sent->linear[t]) != linear) {
      draw_run();
      linear = sent->linear[t];
      pass.device.set_filter(linear ? XE_FILTER::linear
                                    : XE_FILTER::anisotropic);
    }
    const uint16_t *corner = &sent->corners[t * 3];
    run.insert(run.end(), corner, corner + 3);
  }
  draw_run();
  // Puts the anisotropic filter back, and below the blending, so the device matches frames.sent
  // again.
  if (linear)
    pass.device.set_filter(XE_FILTER::anisotropic);
  if (started && sent->opaque)
    pass.device.set_blend(true);
}

bool XC_SOFTWARE_FRAME_STAGE::linear_triangle(const XS_CLIP_POINT *three,
                                              const XS_VERTEX *const *corner,
                                              int32_t width, int32_t height,
                                              int32_t texture_width,
                                              int32_t texture_height) {
  // How many texels a pixel spans along the triangle's most-shrunk direction.
  const XS_FOOTPRINT texels = texture_footprint(three, corner, width, height,
                                                texture_width, texture_height);
  if (!texels.known)
    return false;
  // A picture that the camera alone shrinks (its view spans a unit more
  // than the screen each way) is not shrunk as drawn.
  const XS_FOOTPRINT units = unit_footprint(three, corner, width, height);
  // The camera's own scale, never below 1: with a unit footprint of 2 the triangle stays linear up
  // to 2.0002 texels a pixel, and with 1 up to 1.0001.
  const double camera = units.known ? std::max(1.0, units.major) : 1.0;
  return texels.major <= camera * (1.0 + ONE_TO_ONE_SLACK);
}

// --- Redrawing what changed -------------------------------------------------

XS_FRAME_SHOWN XC_SOFTWARE_FRAME_STAGE::finish(XS_HELD_FRAMES &frames,
                                               XC_RENDER_DEVICE &device) {
  XS_DEVICE_STATE end;
  // Lists the held frame's paints from its start and its state at the end, for the damage search
  // and the check on restoring state.
  list_paints(frames, held_paints, end);
  XS_FRAME_SHOWN shown;
  if (may_redraw_part(frames, end, device)) {
    find_damage(frames);
    // The area is taken in 64 bits so that wide screens do not overflow it.
    const int64_t screen =
        int64_t(frames.screen_width) * int64_t(frames.screen_height);
    // When nothing differs, nothing is sent and sent_upto stays where it is; the caller sends the
    // state calls.
    if (damage.rects().empty())
      shown.nothing = true;
    else if (damage.area() * PART_AT_MOST_DENOMINATOR <=
             screen * PART_AT_MOST_NUMERATOR) {
      redraw_damage(frames, device);
      shown.areas = damage.rects();
    }
  }
  // Otherwise, or when a partial redraw is not allowed, sends the rest of the frame whole.
  if (!shown.nothing && shown.areas.empty())
    send(frames, device);
  // The held paints become the screen's; the old shown vectors are reused as storage, since
  // list_paints clears them.
  std::swap(shown_paints, held_paints);
  return shown;
}

void XC_SOFTWARE_FRAME_STAGE::list_paints(const XS_HELD_FRAMES &frames,
                                          XS_PAINTS &out,
                                          XS_DEVICE_STATE &end) const {
  out.states.clear();
  out.paints.clear();
  XS_DEVICE_STATE state = frames.held_start;
  const int32_t width = frames.screen_width, height = frames.screen_height;
  // A new state entry is pushed only at the first picture call after a state call, so each run of
  // picture calls shares one state.
  bool new_state = true;
  bool tests_depth = false;
  for (size_t i = 0; i < frames.held.calls.size(); ++i) {
    const XS_FRAME_CALL &call = frames.held.calls[i];
    if (call.is_state()) {
      state.follow(call, frames.held);
      new_state = true;
      continue;
    }
    if (new_state) {
      out.states.push_back(state);
      new_state = false;
    }
    tests_depth = tests_depth || state.depth_test() || state.stencil();
    XS_PAINT paint;
    paint.call = uint32_t(i);
    paint.state = uint32_t(out.states.size() - 1);
    // A clear may touch every pixel, so its box is the whole screen.
    paint.box =
        call.kind == CALL::CLEAR
            ? XS_PIXEL_RECT{0, 0, width, height}
            : draw_box(frames.held, call, state.transform, width, height);
    out.paints.push_back(paint);
  }
  end = state;
  out.tests_depth = tests_depth;
}

bool XC_SOFTWARE_FRAME_STAGE::may_redraw_part(const XS_HELD_FRAMES &frames,
                                              const XS_DEVICE_STATE &end,
                                              XC_RENDER_DEVICE &device) const {
  // Needs the device to keep its picture, the frame to be unchanged with no pictures already sent
  // whole, and paints in both frames.
  if (!device.keeps_picture() || frames.changed || frames.pictures_sent ||
      shown_paints.paints.empty() || held_paints.paints.empty())
    return false;
  // Each rectangle starts from a clear of the whole screen, as every frame
  // of the renderer does.
  const XS_FRAME_CALL &first =
      frames.held.calls[held_paints.paints.front().call];
  if (first.kind != CALL::CLEAR || !(first.clear_flags & XF_CLEAR_TARGET))
    return false;
  // A call the frame changes must be one whose start value is known, so
  // that it can be put back before each rectangle.
  const XS_DEVICE_STATE &start = frames.held_start;
  // A state word that the frame moves, either by its end or in what was already sent, must have a
  // known start value, or no rectangle could begin from it.
  for (size_t k = 0; k < CALL::WORD_CALLS; ++k) {
    const bool moved = end.words[k] != start.words[k] ||
                       frames.sent.words[k] != start.words[k] ||
                       end.known[k] != start.known[k];
    if (moved && !start.known[k])
      return false;
  }
  const bool transform_moved =
      std::memcmp(&end.transform, &start.transform, sizeof(XS_MATRIX4)) ||
      std::memcmp(&frames.sent.transform, &start.transform,
                  sizeof(XS_MATRIX4)) ||
      end.known[CALL::TRANSFORM] != start.known[CALL::TRANSFORM];
  return !(transform_moved && !start.known[CALL::TRANSFORM]);
}

bool XC_SOFTWARE_FRAME_STAGE::same_paint(const XS_HELD_FRAMES &frames,
                                         size_t shown_index,
                                         size_t held_index) const {
  const XS_PAINT &a = shown_paints.paints[shown_index];
  const XS_PAINT &b = held_paints.paints[held_index];
  const XS_DEVICE_STATE &state = held_paints.states[b.state];
  // States are compared before the call, so one changed state marks the paint as changed.
  if (!shown_paints.states[a.state].same_as(state))
    return false;
  const uint32_t texture = state.texture();
  // A texture given new pixels changes the picture even when the call is the same.
  if (texture && frames.rewritten.count(texture))
    return false;
  const XS_FRAME_CALL &x = frames.shown.calls[a.call];
  const XS_FRAME_CALL &y = frames.held.calls[b.call];
  if (!(x.kind == y.kind && x.clear_flags == y.clear_flags &&
        x.clear_argb == y.clear_argb && x.draw_kind == y.draw_kind &&
        x.primitives == y.primitives && x.indexed == y.indexed &&
        x.count == y.count && x.index_count == y.index_count))
    return false;
  switch (y.kind) {
  // Draws compare their vertex bytes over count, and their index bytes too when indexed.
  case CALL::DRAW:
    return std::memcmp(&frames.shown.vertices[x.first],
                       &frames.held.vertices[y.first],
                       y.count * sizeof(XS_VERTEX)) == 0 &&
           (!y.indexed || std::memcmp(&frames.shown.indices[x.first_index],
                                      &frames.held.indices[y.first_index],
                                      y.index_count * sizeof(uint16_t)) == 0);
  case CALL::DRAW_POINTS:
    return std::memcmp(&frames.shown.points[x.first],
                       &frames.held.points[y.first],
                       y.count * sizeof(XS_POINT_VERTEX)) == 0;
  // Other picture calls, such as clears, are the same when the call fields above match.
  default:
    return true;
  }
}

void XC_SOFTWARE_FRAME_STAGE::find_damage(const XS_HELD_FRAMES &frames) {
  damage.clear();
  const size_t was = shown_paints.paints.size(), is = held_paints.paints.size();
  // Equal counts are paired by position, so a paint moved to another place in the order damages
  // both its places.
  if (was == is) {
    for (size_t i = 0; i < is; ++i)
      if (!same_paint(frames, i, i))
        add_change(frames, i, i);
    return;
  }
  // Paints came or went: the same ones at the start and at the end, those
  // between them paired in order, and the rest drawn again whole.
  size_t front = 0;
  while (front < was && front < is && same_paint(frames, front, front))
    ++front;
  size_t back = 0;
  // Bounds the tail by what the head left, so the two never overlap.
  while (back < was - front && back < is - front &&
         same_paint(frames, was - 1 - back, is - 1 - back))
    ++back;
  const size_t pairs = std::min(was, is) - front - back;
  for (size_t k = 0; k < pairs; ++k)
    if (!same_paint(frames, front + k, front + k))
      add_change(frames, front + k, front + k);
  for (size_t i = front + pairs; i < was - back; ++i)
    damage.add(shown_paints.paints[i].box);
  for (size_t j = front + pairs; j < is - back; ++j)
    damage.add(held_paints.paints[j].box);
}

void XC_SOFTWARE_FRAME_STAGE::add_change(const XS_HELD_FRAMES &frames,
                                         size_t shown_index,
                                         size_t held_index) {
  const XS_PAINT &a = shown_paints.paints[shown_index];
  const XS_PAINT &b = held_paints.paints[held_index];
  const XS_DEVICE_STATE &state = held_paints.states[b.state];
  const XS_FRAME_CALL &x = frames.shown.calls[a.call];
  const XS_FRAME_CALL &y = frames.held.calls[b.call];
  const uint32_t texture = state.texture();
  const bool triangles = x.kind == CALL::DRAW && y.kind == CALL::DRAW &&
                         x.draw_kind == XE_DRAW_KIND::triangles &&
                         y.draw_kind == XE_DRAW_KIND::triangles;
  if (!triangles || (texture && frames.rewritten.count(texture)) ||
      !shown_paints.states[a.state].same_as(state)) {
    damage.add(a.box);
    damage.add(b.box);
    return;
  }
  // Within one draw that goes with or without blending as before, a pixel
  // no changed triangle touches is painted by the same triangles in the
  // same order as before (how a triangle is filtered is its own).
  const int32_t screen_width = frames.screen_width;
  const int32_t screen_height = frames.screen_height;
  // Blending is decided over the whole draw, so if the opacity verdict flips, every pixel may
  // blend differently and both boxes go.
  if (x.indexed && y.indexed) {
    plan_draw(frames.shown, x, 0, state, screen_width, screen_height, false,
              other);
    plan_draw(frames.held, y, 0, state, screen_width, screen_height, false,
              plan);
    if (other.opaque != plan.opaque) {
      damage.add(a.box);
      damage.add(b.box);
      return;
    }
  }
  const XS_TRIANGLES was{frames.shown, x}, is{frames.held, y};
  const int32_t width = frames.screen_width, height = frames.screen_height;
  auto add_triangle = [&](const XS_TRIANGLES &draw, uint32_t t) {
    damage.add(draw.box(t, state.transform, width, height));
  };
  const uint32_t n = was.count(), m = is.count();
  // Equal triangle counts are paired by position, and a changed triangle damages both its old and
  // its new box.
  if (n == m) {
    for (uint32_t t = 0; t < n; ++t)
      if (!was.same(t, is, t)) {
        add_triangle(was, t);
        add_triangle(is, t);
      }
    return;
  }
  // With n 10, m 12, front 4 and back 5, old triangle 4 and new triangles 4 to 6 are damaged.
  uint32_t front = 0;
  while (front < n && front < m && was.same(front, is, front))
    ++front;
  uint32_t back = 0;
  while (back < n - front && back < m - front &&
         was.same(n - 1 - back, is, m - 1 - back))
    ++back;
  for (uint32_t t = front; t < n - back; ++t)
    add_triangle(was, t);
  for (uint32_t u = front; u < m - back; ++u)
    add_triangle(is, u);
}

void XC_SOFTWARE_FRAME_STAGE::redraw_damage(XS_HELD_FRAMES &frames,
                                            XC_RENDER_DEVICE &device) {
  redraw_cover_known = false;
  // The plan list only grows, so the plans' vectors keep their storage from frame to frame; the
  // flags are cleared for this frame.
  redraw_plans.resize(std::max(redraw_plans.size(), frames.held.calls.size()));
  redraw_planned.assign(frames.held.calls.size(), 0);
  for (const XS_PIXEL_RECT &rect : damage.rects()) {
    // The device goes back from what was sent to the frame's start, and each rectangle replays the
    // whole frame from call 0.
    frames.held_start.restore_from(frames.sent, device);
    frames.sent = frames.held_start;
    frames.sent_upto = 0;
    // Passes cull only whole calls and triangles by box, so the scissor keeps what they still draw
    // inside the rectangle.
    device.set_scissor(&rect);
    send_pass(XS_PASS{frames, device, frames.screen_width, frames.screen_height,
                      &rect});
  }
  // The scissor comes off so that later calls draw everywhere.
  device.set_scissor(nullptr);
}

} // namespace VEX
