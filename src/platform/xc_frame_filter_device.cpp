#include "platform/xc_frame_filter_device.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/frame_coverage.hpp"

namespace VEX {

using CALL = XS_FRAME_CALL;

XC_FRAME_FILTER_DEVICE::XC_FRAME_FILTER_DEVICE(
    std::unique_ptr<XC_RENDER_DEVICE> given)
    : inner(std::move(given)) {}

// --- Device life ------------------------------------------------------------

bool XC_FRAME_FILTER_DEVICE::create() {
  send(true);
  changed = true;
  opacity.clear();
  return inner->create();
}

bool XC_FRAME_FILTER_DEVICE::reset(int32_t width, int32_t height) {
  send(true);
  changed = true;
  if (target == 0) {
    screen[0] = width;
    screen[1] = height;
  }
  return inner->reset(width, height);
}

void XC_FRAME_FILTER_DEVICE::release() {
  send(true);
  changed = true;
  held.clear();
  previous.clear();
  sent_upto = 0;
  opacity.clear();
  inner->release();
}

// --- Frame ------------------------------------------------------------------

bool XC_FRAME_FILTER_DEVICE::begin_scene() {
  scene_on_screen = target == 0;
  return inner->begin_scene();
}

bool XC_FRAME_FILTER_DEVICE::clear(uint32_t flags, uint32_t argb) {
  held.add(CALL::CLEAR, flags, argb);
  return true;
}

void XC_FRAME_FILTER_DEVICE::end_scene() {
  if (!scene_on_screen) {
    // What a target holds is an input of later frames.
    send(true);
    changed = true;
  } else if (!changed && !pictures_sent && rewritten.empty() &&
             frame_start.same_as(shown_start) && held.same_as(previous)) {
    send(false);
    show = false;
    ++kept;
  } else {
    XS_SENT_STATE end;
    list_paints(held_paints, end);
    const bool part = may_redraw_part(end);
    if (part)
      find_damage();
    const int64_t screen_area = int64_t(screen[0]) * screen[1];
    areas.clear();
    if (part && damage.rects().empty()) {
      // Nothing that shows changed.
      send(false);
      show = false;
      ++kept;
    } else if (part && damage.area() * 5 <= screen_area * 3) {
      redraw_damage();
      areas = damage.rects();
      measuring.redrawn = double(damage.area()) / double(screen_area);
      show = true;
      ++shown;
    } else {
      send(true);
      measuring.redrawn = 1;
      show = true;
      ++shown;
    }
    if (show)
      fill = measuring;
    changed = false;
    rewritten.clear();
    std::swap(previous, held);
    std::swap(shown_paints, held_paints);
    shown_start = frame_start;
  }
  held.clear();
  sent_upto = 0;
  pictures_sent = false;
  measuring = XS_FRAME_FILL();
  frame_start = sent_state;
  inner->end_scene();
}

void XC_FRAME_FILTER_DEVICE::present() {
  if (show && areas.empty())
    inner->present();
  else if (show)
    for (const XS_PIXEL_RECT &area : areas)
      inner->present_area(area);
  show = false;
}

// --- Held calls -------------------------------------------------------------

void XC_FRAME_FILTER_DEVICE::set_blend(bool on) {
  held.add(CALL::BLEND, on);
}

void XC_FRAME_FILTER_DEVICE::set_additive(bool on) {
  held.add(CALL::ADDITIVE, on);
}

void XC_FRAME_FILTER_DEVICE::set_depth_test(bool on) {
  held.add(CALL::DEPTH_TEST, on);
}

void XC_FRAME_FILTER_DEVICE::set_lighting(bool on) {
  held.add(CALL::LIGHTING, on);
}

void XC_FRAME_FILTER_DEVICE::set_filter(XE_FILTER filter) {
  held.add(CALL::FILTER, uint32_t(filter));
}

void XC_FRAME_FILTER_DEVICE::set_point_sprites(bool on) {
  held.add(CALL::POINT_SPRITES, on);
}

void XC_FRAME_FILTER_DEVICE::set_wrap(bool u, bool v, bool w) {
  held.add(CALL::WRAP, u, v, w);
}

void XC_FRAME_FILTER_DEVICE::set_antialias(bool on) {
  held.add(CALL::ANTIALIAS, on);
}

void XC_FRAME_FILTER_DEVICE::set_transform(const XS_MATRIX4 &matrix) {
  held.add_transform(matrix);
}

void XC_FRAME_FILTER_DEVICE::set_stencil(bool on) {
  held.add(CALL::STENCIL, on);
}

void XC_FRAME_FILTER_DEVICE::set_stencil_test(XE_STENCIL_TEST test,
                                              uint8_t reference) {
  held.add(CALL::STENCIL_TEST, uint32_t(test), reference);
}

void XC_FRAME_FILTER_DEVICE::set_stencil_ops(XE_STENCIL_OP fail,
                                             XE_STENCIL_OP pass) {
  held.add(CALL::STENCIL_OPS, uint32_t(fail), uint32_t(pass));
}

void XC_FRAME_FILTER_DEVICE::bind_texture(uint32_t texture) {
  held.add(CALL::BIND_TEXTURE, texture);
}

bool XC_FRAME_FILTER_DEVICE::draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                                  int32_t vertex_count, const uint16_t *indices,
                                  int32_t index_count, int32_t count) {
  held.add_draw(kind, vertices, vertex_count, indices, index_count, count);
  return true;
}

bool XC_FRAME_FILTER_DEVICE::draw_points(const XS_POINT_VERTEX *points,
                                         int32_t count) {
  held.add_points(points, count);
  return true;
}

// --- Calls that go at once, after what is held ------------------------------

uint32_t XC_FRAME_FILTER_DEVICE::create_render_target(uint32_t texture,
                                                      int32_t width,
                                                      int32_t height) {
  send(true);
  changed = true;
  opacity.forget(texture);
  return inner->create_render_target(texture, width, height);
}

void XC_FRAME_FILTER_DEVICE::destroy_render_target(uint32_t handle) {
  send(true);
  changed = true;
  if (handle == target)
    target = 0;
  inner->destroy_render_target(handle);
}

bool XC_FRAME_FILTER_DEVICE::set_render_target(uint32_t handle, int32_t width,
                                               int32_t height) {
  send(true);
  changed = true;
  const bool set = inner->set_render_target(handle, width, height);
  if (set) {
    target = handle;
    target_size[0] = width;
    target_size[1] = height;
    if (handle == 0) {
      screen[0] = width;
      screen[1] = height;
    }
  }
  return set;
}

uint32_t XC_FRAME_FILTER_DEVICE::create_vertex_buffer(size_t bytes) {
  send(true);
  return inner->create_vertex_buffer(bytes);
}

void XC_FRAME_FILTER_DEVICE::destroy_vertex_buffer(uint32_t buffer) {
  send(true);
  inner->destroy_vertex_buffer(buffer);
}

std::vector<XS_DISPLAY_MODE> XC_FRAME_FILTER_DEVICE::display_modes() {
  return inner->display_modes();
}

uint32_t XC_FRAME_FILTER_DEVICE::create_texture(int32_t width, int32_t height,
                                                XE_PIXEL_ORDER order,
                                                const void *pixels) {
  send(true);
  const uint32_t made = inner->create_texture(width, height, order, pixels);
  if (made) {
    opacity.set(made, width, height, pixels);
    rewritten.insert(made);
  }
  return made;
}

bool XC_FRAME_FILTER_DEVICE::write_texture(uint32_t texture, int32_t width,
                                           int32_t height, XE_PIXEL_ORDER order,
                                           const void *pixels) {
  send(true);
  rewritten.insert(texture);
  opacity.forget(texture);
  const bool written =
      inner->write_texture(texture, width, height, order, pixels);
  if (written)
    opacity.set(texture, width, height, pixels);
  return written;
}

bool XC_FRAME_FILTER_DEVICE::read_texture(uint32_t texture, int32_t width,
                                          int32_t height, XE_PIXEL_ORDER order,
                                          void *pixels) {
  send(true);
  return inner->read_texture(texture, width, height, order, pixels);
}

void XC_FRAME_FILTER_DEVICE::destroy_texture(uint32_t texture) {
  send(true);
  rewritten.insert(texture);
  opacity.forget(texture);
  inner->destroy_texture(texture);
}

bool XC_FRAME_FILTER_DEVICE::read_pixels(int32_t x, int32_t y, int32_t width,
                                         int32_t height, void *rgba) {
  send(true);
  return inner->read_pixels(x, y, width, height, rgba);
}

// --- Sending ----------------------------------------------------------------

void XC_FRAME_FILTER_DEVICE::send(bool pictures, const XS_PIXEL_RECT *only,
                                  bool measure) {
  if (sent_upto >= held.calls.size())
    return;
  const XS_COVER cover = pictures ? find_cover(sent_upto) : XS_COVER();
  // Paints are in call order: the next one is the next picture call's.
  size_t paint = 0;
  for (size_t i = sent_upto; i < held.calls.size(); ++i) {
    const CALL &call = held.calls[i];
    if (call.is_state()) {
      send_call(call);
      follow(call, sent_state);
      continue;
    }
    if (!pictures)
      continue;
    if (only) {
      while (paint < held_paints.paints.size() &&
             held_paints.paints[paint].call < i)
        ++paint;
      if (paint < held_paints.paints.size() &&
          held_paints.paints[paint].call == i &&
          !overlap(held_paints.paints[paint].box, *only))
        continue;
    } else {
      pictures_sent = true;
    }
    if (measure)
      measure_asked(call);
    uint32_t clears = call.op == CALL::CLEAR ? call.a : 0;
    // A redrawn rectangle of a frame that never tests depth or stencil
    // leaves them be: the rasteriser clears a part of a buffer by drawing,
    // with programs of its own.
    if (only && !held_tests_depth)
      clears &= ~uint32_t(XF_CLEAR_DEPTH | XF_CLEAR_STENCIL);
    if (int64_t(i) < cover.call) {
      // Hidden: a clear keeps only what the cover does not paint.
      clears &= ~uint32_t(XF_CLEAR_TARGET);
      if (clears)
        inner->clear(clears, call.b);
      continue;
    }
    if (call.op == CALL::CLEAR) {
      if (clears)
        inner->clear(clears, call.b);
      continue;
    }
    if (call.op == CALL::DRAW && call.c &&
        XE_DRAW_KIND(call.a) == XE_DRAW_KIND::triangles)
      send_triangles(call, int64_t(i) == cover.call ? cover.triangle : 0, only);
    else
      send_call(call);
  }
  sent_upto = held.calls.size();
}

bool XC_FRAME_FILTER_DEVICE::XS_SENT_STATE::same_as(
    const XS_SENT_STATE &o) const {
  return std::memcmp(last, o.last, sizeof(last)) == 0 &&
         std::memcmp(&transform, &o.transform, sizeof(transform)) == 0;
}

void XC_FRAME_FILTER_DEVICE::follow(const CALL &call,
                                    XS_SENT_STATE &state) const {
  if (call.is_state()) {
    state.known[call.op] = true;
    state.last[call.op][0] = call.a;
    state.last[call.op][1] = call.b;
    state.last[call.op][2] = call.c;
  }
  switch (call.op) {
  case CALL::BLEND:
    state.blend = call.a;
    break;
  case CALL::ADDITIVE:
    state.additive = call.a;
    break;
  case CALL::DEPTH_TEST:
    state.depth = call.a;
    break;
  case CALL::STENCIL:
    state.stencil = call.a;
    break;
  case CALL::WRAP:
    state.wraps = call.a || call.b || call.c;
    break;
  case CALL::FILTER:
    state.filter = XE_FILTER(call.a);
    break;
  case CALL::BIND_TEXTURE:
    state.texture = call.a;
    break;
  case CALL::TRANSFORM:
    state.transform = held.matrices[call.first];
    break;
  default:
    break;
  }
}

XC_FRAME_FILTER_DEVICE::XS_COVER
XC_FRAME_FILTER_DEVICE::find_cover(size_t from) const {
  XS_COVER cover;
  XS_SENT_STATE state = sent_state;
  const int32_t width = target_width(), height = target_height();
  for (size_t i = from; i < held.calls.size(); ++i) {
    const CALL &call = held.calls[i];
    follow(call, state);
    if (call.op != CALL::DRAW || !call.c ||
        XE_DRAW_KIND(call.a) != XE_DRAW_KIND::triangles || state.depth ||
        state.stencil || (state.blend && state.additive) ||
        call.index_count % 6 != 0)
      continue;
    const XS_VERTEX *vertices = held.vertices.data() + call.first;
    const uint16_t *indices = held.indices.data() + call.first_index;
    // The last covering quad of the draw hides everything before it.
    for (uint32_t quad = call.index_count / 6; quad-- > 0;) {
      const uint16_t *corner = indices + quad * 6;
      XS_CLIP_POINT six[6];
      for (int32_t k = 0; k < 6; ++k)
        six[k] = to_clip(vertices[corner[k]], state.transform);
      if (!covers_target(six, width, height))
        continue;
      if (state.blend && !(opaque_triangle(vertices, corner, state) &&
                           opaque_triangle(vertices, corner + 3, state)))
        continue;
      cover.call = int64_t(i);
      cover.triangle = quad * 2;
      break;
    }
  }
  return cover;
}

bool XC_FRAME_FILTER_DEVICE::opaque_triangle(const XS_VERTEX *vertices,
                                             const uint16_t *corner,
                                             const XS_SENT_STATE &state) const {
  float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
  for (int32_t k = 0; k < 3; ++k) {
    const XS_VERTEX &v = vertices[corner[k]];
    if (v.color.a != 255)
      return false;
    u0 = std::min(u0, v.u);
    u1 = std::max(u1, v.u);
    v0 = std::min(v0, v.v);
    v1 = std::max(v1, v.v);
  }
  return state.texture == 0 ||
         opacity.opaque(state.texture, u0, v0, u1, v1, state.wraps);
}

void XC_FRAME_FILTER_DEVICE::send_triangles(const CALL &call, uint32_t skip,
                                            const XS_PIXEL_RECT *only) {
  const XS_VERTEX *vertices = held.vertices.data() + call.first;
  const uint16_t *indices = held.indices.data() + call.first_index;
  const int32_t width = target_width(), height = target_height();
  const double area = std::max(1.0, double(width) * double(height));
  const bool may_drop_blend = sent_state.blend && !sent_state.additive;
  bool opaque = may_drop_blend;
  double pixels = 0;
  run.clear();
  for (uint32_t t = skip; t < call.index_count / 3; ++t) {
    const uint16_t *corner = indices + t * 3;
    const XS_CLIP_POINT a = to_clip(vertices[corner[0]], sent_state.transform);
    const XS_CLIP_POINT b = to_clip(vertices[corner[1]], sent_state.transform);
    const XS_CLIP_POINT c = to_clip(vertices[corner[2]], sent_state.transform);
    if (a.w > 0 && b.w > 0 && c.w > 0 && outside_target(a, b, c))
      continue;
    if (only) {
      const XS_CLIP_POINT three[3] = {a, b, c};
      if (!overlap(clip_box(three, 3, 0.5, width, height), *only))
        continue;
    }
    pixels += filled_pixels(a, b, c, width, height);
    opaque = opaque && opaque_triangle(vertices, corner, sent_state);
    run.insert(run.end(), corner, corner + 3);
  }
  if (run.empty())
    return;
  measuring.sent += pixels / area;
  if (sent_state.blend && !opaque)
    measuring.blended += pixels / area;
  const bool linear = sent_state.filter == XE_FILTER::anisotropic &&
                      magnified(vertices, run, sent_state);
  if (opaque)
    inner->set_blend(false);
  if (linear)
    inner->set_filter(XE_FILTER::linear);
  inner->draw(XE_DRAW_KIND::triangles, vertices, int32_t(call.count),
              run.data(), int32_t(run.size()), int32_t(run.size() / 3));
  if (linear)
    inner->set_filter(XE_FILTER::anisotropic);
  if (opaque)
    inner->set_blend(true);
}

bool XC_FRAME_FILTER_DEVICE::magnified(const XS_VERTEX *vertices,
                                       const std::vector<uint16_t> &corners,
                                       const XS_SENT_STATE &state) const {
  int32_t texture_width = 0, texture_height = 0;
  if (state.texture == 0 ||
      !opacity.size_of(state.texture, texture_width, texture_height))
    return false;
  for (size_t t = 0; t + 2 < corners.size(); t += 3) {
    XS_CLIP_POINT p[3];
    const XS_VERTEX *uv[3];
    for (int32_t k = 0; k < 3; ++k) {
      uv[k] = &vertices[corners[t + k]];
      p[k] = to_clip(*uv[k], state.transform);
    }
    const XS_FOOTPRINT footprint = texture_footprint(
        p, uv, target_width(), target_height(), texture_width, texture_height);
    // Magnified, up to the few millionths the camera's turns leave on a
    // texture drawn 1:1.
    if (!footprint.known || footprint.major > 1.0 + 1e-6)
      return false;
  }
  return true;
}

void XC_FRAME_FILTER_DEVICE::measure_asked(const CALL &call) {
  if (call.op != CALL::DRAW || XE_DRAW_KIND(call.a) != XE_DRAW_KIND::triangles)
    return;
  const XS_VERTEX *vertices = held.vertices.data() + call.first;
  const uint16_t *indices = held.indices.data() + call.first_index;
  const int32_t width = target_width(), height = target_height();
  const uint32_t corners = call.c ? call.index_count : call.count;
  double pixels = 0;
  for (uint32_t k = 0; k + 2 < corners; k += 3) {
    XS_CLIP_POINT p[3];
    for (int32_t j = 0; j < 3; ++j)
      p[j] = to_clip(vertices[call.c ? indices[k + j] : k + j],
                     sent_state.transform);
    pixels += filled_pixels(p[0], p[1], p[2], width, height);
  }
  const double area = std::max(1.0, double(width) * double(height));
  measuring.asked += pixels / area;
  if (!call.c)
    measuring.sent += pixels / area;
}

void XC_FRAME_FILTER_DEVICE::send_call(const CALL &call) {
  switch (call.op) {
  case CALL::CLEAR:
    inner->clear(call.a, call.b);
    break;
  case CALL::BLEND:
    inner->set_blend(call.a);
    break;
  case CALL::ADDITIVE:
    inner->set_additive(call.a);
    break;
  case CALL::DEPTH_TEST:
    inner->set_depth_test(call.a);
    break;
  case CALL::LIGHTING:
    inner->set_lighting(call.a);
    break;
  case CALL::FILTER:
    inner->set_filter(XE_FILTER(call.a));
    break;
  case CALL::POINT_SPRITES:
    inner->set_point_sprites(call.a);
    break;
  case CALL::WRAP:
    inner->set_wrap(call.a, call.b, call.c);
    break;
  case CALL::ANTIALIAS:
    inner->set_antialias(call.a);
    break;
  case CALL::TRANSFORM:
    inner->set_transform(held.matrices[call.first]);
    break;
  case CALL::STENCIL:
    inner->set_stencil(call.a);
    break;
  case CALL::STENCIL_TEST:
    inner->set_stencil_test(XE_STENCIL_TEST(call.a), uint8_t(call.b));
    break;
  case CALL::STENCIL_OPS:
    inner->set_stencil_ops(XE_STENCIL_OP(call.a), XE_STENCIL_OP(call.b));
    break;
  case CALL::BIND_TEXTURE:
    inner->bind_texture(call.a);
    break;
  case CALL::DRAW:
    inner->draw(XE_DRAW_KIND(call.a), held.vertices.data() + call.first,
                int32_t(call.count),
                call.c ? held.indices.data() + call.first_index : nullptr,
                int32_t(call.index_count), int32_t(call.b));
    break;
  case CALL::DRAW_POINTS:
    inner->draw_points(held.points.data() + call.first, int32_t(call.count));
    break;
  }
}

// --- Redrawing what changed -------------------------------------------------

void XC_FRAME_FILTER_DEVICE::list_paints(XS_PAINTS &out, XS_SENT_STATE &end) {
  out.states.clear();
  out.paints.clear();
  XS_SENT_STATE state = frame_start;
  const int32_t width = screen[0], height = screen[1];
  bool new_state = true;
  bool tests_depth = false;
  for (size_t i = 0; i < held.calls.size(); ++i) {
    const CALL &call = held.calls[i];
    if (call.is_state()) {
      follow(call, state);
      new_state = true;
      continue;
    }
    if (new_state) {
      XS_STATE_KEY key;
      std::memcpy(key.last, state.last, sizeof(key.last));
      key.transform = state.transform;
      out.states.push_back(key);
      new_state = false;
    }
    tests_depth = tests_depth || state.depth || state.stencil;
    XS_PAINT paint;
    paint.call = uint32_t(i);
    paint.state = uint32_t(out.states.size() - 1);
    paint.box = call.op == CALL::CLEAR
                    ? XS_PIXEL_RECT{0, 0, width, height}
                    : draw_box(held, call, state.transform, width, height);
    out.paints.push_back(paint);
  }
  end = state;
  held_tests_depth = tests_depth;
}

bool XC_FRAME_FILTER_DEVICE::may_redraw_part(const XS_SENT_STATE &end) const {
  if (!inner->keeps_picture() || changed || pictures_sent ||
      shown_paints.paints.empty() || held_paints.paints.empty())
    return false;
  // Each rectangle starts from a clear of the whole screen, as every frame
  // of the renderer does.
  const CALL &first = held.calls[held_paints.paints.front().call];
  if (first.op != CALL::CLEAR || !(first.a & XF_CLEAR_TARGET))
    return false;
  for (int32_t op = 0; op < CALL::DRAW; ++op) {
    const bool moved =
        std::memcmp(end.last[op], frame_start.last[op], sizeof(end.last[op])) ||
        std::memcmp(sent_state.last[op], frame_start.last[op],
                    sizeof(end.last[op])) ||
        end.known[op] != frame_start.known[op] ||
        (op == CALL::TRANSFORM &&
         (std::memcmp(&end.transform, &frame_start.transform,
                      sizeof(XS_MATRIX4)) ||
          std::memcmp(&sent_state.transform, &frame_start.transform,
                      sizeof(XS_MATRIX4))));
    if (moved && !frame_start.known[op])
      return false;
  }
  return true;
}

bool XC_FRAME_FILTER_DEVICE::same_paint(size_t shown_index,
                                        size_t held_index) const {
  const XS_PAINT &a = shown_paints.paints[shown_index];
  const XS_PAINT &b = held_paints.paints[held_index];
  const XS_STATE_KEY &state = held_paints.states[b.state];
  if (std::memcmp(&shown_paints.states[a.state], &state, sizeof(state)))
    return false;
  const uint32_t texture = state.last[CALL::BIND_TEXTURE][0];
  if (texture && rewritten.count(texture))
    return false;
  const CALL &x = previous.calls[a.call], &y = held.calls[b.call];
  if (!(x.op == y.op && x.a == y.a && x.b == y.b && x.c == y.c &&
        x.count == y.count && x.index_count == y.index_count))
    return false;
  switch (y.op) {
  case CALL::DRAW:
    return std::memcmp(&previous.vertices[x.first], &held.vertices[y.first],
                       y.count * sizeof(XS_VERTEX)) == 0 &&
           (!y.c || std::memcmp(&previous.indices[x.first_index],
                                &held.indices[y.first_index],
                                y.index_count * sizeof(uint16_t)) == 0);
  case CALL::DRAW_POINTS:
    return std::memcmp(&previous.points[x.first], &held.points[y.first],
                       y.count * sizeof(XS_POINT_VERTEX)) == 0;
  default:
    return true;
  }
}

void XC_FRAME_FILTER_DEVICE::find_damage() {
  damage.clear();
  const size_t was = shown_paints.paints.size(), is = held_paints.paints.size();
  if (was == is) {
    for (size_t i = 0; i < is; ++i)
      if (!same_paint(i, i))
        add_change(i, i);
    return;
  }
  // Paints came or went: the same ones at the start and at the end, those
  // between them paired in order, and the rest drawn again whole.
  size_t front = 0;
  while (front < was && front < is && same_paint(front, front))
    ++front;
  size_t back = 0;
  while (back < was - front && back < is - front &&
         same_paint(was - 1 - back, is - 1 - back))
    ++back;
  const size_t pairs = std::min(was, is) - front - back;
  for (size_t k = 0; k < pairs; ++k)
    if (!same_paint(front + k, front + k))
      add_change(front + k, front + k);
  for (size_t i = front + pairs; i < was - back; ++i)
    damage.add(shown_paints.paints[i].box);
  for (size_t j = front + pairs; j < is - back; ++j)
    damage.add(held_paints.paints[j].box);
}

namespace {

// The triangles of a triangle draw in a record.
struct XS_TRIANGLES {
  const XS_FRAME_RECORD &record;
  const CALL &call;
  uint32_t count() const {
    return call.c ? call.index_count / 3 : call.count / 3;
  }
  const XS_VERTEX &corner(uint32_t triangle, uint32_t k) const {
    const uint32_t at = triangle * 3 + k;
    return record
        .vertices[call.first +
                  (call.c ? record.indices[call.first_index + at] : at)];
  }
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
    return clip_box(three, 3, 0.5, width, height);
  }
};

} // namespace

void XC_FRAME_FILTER_DEVICE::add_change(size_t shown_index, size_t held_index) {
  const XS_PAINT &a = shown_paints.paints[shown_index];
  const XS_PAINT &b = held_paints.paints[held_index];
  const XS_STATE_KEY &state = held_paints.states[b.state];
  const CALL &x = previous.calls[a.call], &y = held.calls[b.call];
  const uint32_t texture = state.last[CALL::BIND_TEXTURE][0];
  const bool triangles = x.op == CALL::DRAW && y.op == CALL::DRAW &&
                         XE_DRAW_KIND(x.a) == XE_DRAW_KIND::triangles &&
                         XE_DRAW_KIND(y.a) == XE_DRAW_KIND::triangles;
  if (!triangles || (texture && rewritten.count(texture)) ||
      std::memcmp(&shown_paints.states[a.state], &state, sizeof(state))) {
    damage.add(a.box);
    damage.add(b.box);
    return;
  }
  // Within one draw, a pixel no changed triangle touches is painted by the
  // same triangles in the same order as before.
  const XS_TRIANGLES was{previous, x}, is{held, y};
  const int32_t width = screen[0], height = screen[1];
  auto changed = [&](uint32_t t, uint32_t u) {
    damage.add(was.box(t, state.transform, width, height));
    damage.add(is.box(u, state.transform, width, height));
  };
  const uint32_t n = was.count(), m = is.count();
  if (n == m) {
    for (uint32_t t = 0; t < n; ++t)
      if (!was.same(t, is, t))
        changed(t, t);
    return;
  }
  uint32_t front = 0;
  while (front < n && front < m && was.same(front, is, front))
    ++front;
  uint32_t back = 0;
  while (back < n - front && back < m - front &&
         was.same(n - 1 - back, is, m - 1 - back))
    ++back;
  for (uint32_t t = front; t < n - back; ++t)
    damage.add(was.box(t, state.transform, width, height));
  for (uint32_t u = front; u < m - back; ++u)
    damage.add(is.box(u, state.transform, width, height));
}

void XC_FRAME_FILTER_DEVICE::restore(const XS_SENT_STATE &to) {
  for (int32_t op = 0; op < CALL::DRAW; ++op) {
    if (!to.known[op])
      continue;
    if (op == CALL::TRANSFORM) {
      if (std::memcmp(&sent_state.transform, &to.transform, sizeof(XS_MATRIX4)))
        inner->set_transform(to.transform);
      continue;
    }
    if (std::memcmp(sent_state.last[op], to.last[op], sizeof(to.last[op])) == 0)
      continue;
    CALL call;
    call.op = CALL::XE_OP(op);
    call.a = to.last[op][0];
    call.b = to.last[op][1];
    call.c = to.last[op][2];
    send_call(call);
  }
  sent_state = to;
}

void XC_FRAME_FILTER_DEVICE::redraw_damage() {
  bool first = true;
  for (const XS_PIXEL_RECT &rect : damage.rects()) {
    restore(frame_start);
    sent_upto = 0;
    inner->set_scissor(&rect);
    send(true, &rect, first);
    first = false;
  }
  inner->set_scissor(nullptr);
}

} // namespace VEX
