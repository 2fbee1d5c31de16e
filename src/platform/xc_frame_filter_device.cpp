#include "platform/xc_frame_filter_device.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace VEX {
namespace {

// The mode is said once a process, at the first device made.
bool gModeSaid = false;

} // namespace

XC_FRAME_FILTER_DEVICE::XC_FRAME_FILTER_DEVICE(
    std::unique_ptr<XC_RENDER_DEVICE> given)
    : XC_FORWARDING_DEVICE(std::move(given)) {}

// --- Device life ------------------------------------------------------------

bool XC_FRAME_FILTER_DEVICE::create() {
  before_direct_call(true);
  if (!inner->create())
    return false;
  const XS_FRAME_FILTER_CHOICE choice =
      choose_frame_filter(*inner, std::getenv("FLUMARA_FRAME_FILTER"));
  filter_mode = choice.mode;
  if (filter_mode == XE_FRAME_FILTER::full) {
    if (!stage)
      stage = std::make_unique<XC_SOFTWARE_FRAME_STAGE>();
  } else {
    stage.reset();
  }
  if (!gModeSaid)
    std::fprintf(stderr, "%s\n", choice.line.c_str());
  gModeSaid = true;
  return true;
}

bool XC_FRAME_FILTER_DEVICE::reset(int32_t width, int32_t height) {
  before_direct_call(true);
  if (frames.target == 0) {
    frames.screen_width = width;
    frames.screen_height = height;
  }
  return inner->reset(width, height);
}

void XC_FRAME_FILTER_DEVICE::release() {
  before_direct_call(true);
  frames.held.clear();
  frames.shown.clear();
  frames.sent_upto = 0;
  if (stage)
    stage->opacity.clear();
  inner->release();
}

// --- Frame ------------------------------------------------------------------

bool XC_FRAME_FILTER_DEVICE::begin_scene() {
  scene_on_screen = frames.target == 0;
  return inner->begin_scene();
}

void XC_FRAME_FILTER_DEVICE::end_scene() {
  if (filter_mode == XE_FRAME_FILTER::off) {
    inner->end_scene();
    show = true;
    return;
  }
  if (!scene_on_screen) {
    // What a target holds is an input of later frames.
    send_held(true);
    frames.changed = true;
  } else if (!frames.changed && !frames.pictures_sent &&
             frames.rewritten.empty() &&
             frames.held_start.same_as(frames.shown_start) &&
             frames.held.same_as(frames.shown)) {
    send_held(false);
    show = false;
    ++kept;
  } else {
    if (fill_meter)
      fill_meter->measure_asked(frames.held, frames.held_start,
                                frames.screen_width, frames.screen_height);
    XS_FRAME_SHOWN outcome;
    if (stage)
      outcome = stage->finish(frames, *inner);
    else
      send_held(true);
    if (outcome.nothing) {
      send_held(false);
      ++kept;
    } else {
      ++shown;
    }
    show = !outcome.nothing;
    areas = std::move(outcome.areas);
    if (show) {
      fill = fill_meter ? fill_meter->frame_fill() : XS_FRAME_FILL();
      fill.redrawn = 1;
      if (!areas.empty()) {
        int64_t area = 0;
        for (const XS_PIXEL_RECT &rect : areas)
          area += rect.area();
        fill.redrawn =
            double(area) /
            double(std::max<int64_t>(1, int64_t(frames.screen_width) *
                                            frames.screen_height));
      }
    }
    frames.changed = false;
    frames.rewritten.clear();
    std::swap(frames.shown, frames.held);
    frames.shown_start = frames.held_start;
  }
  frames.held.clear();
  frames.sent_upto = 0;
  frames.pictures_sent = false;
  frames.held_start = frames.sent;
  inner->end_scene();
}

void XC_FRAME_FILTER_DEVICE::present() {
  if (show && areas.empty())
    inner->present();
  else if (show)
    inner->present_areas(areas);
  show = false;
}

// --- Held calls -------------------------------------------------------------

void XC_FRAME_FILTER_DEVICE::hold_state(XS_DEVICE_CALL::XE_KIND kind,
                                        const XS_CALL_WORDS &words) {
  if (filter_mode == XE_FRAME_FILTER::off)
    replay_state_call(*inner, kind, words);
  else
    frames.held.add_state(kind, words);
}

bool XC_FRAME_FILTER_DEVICE::clear(uint32_t flags, uint32_t argb) {
  if (filter_mode == XE_FRAME_FILTER::off)
    return inner->clear(flags, argb);
  frames.held.add_clear(flags, argb);
  return true;
}

void XC_FRAME_FILTER_DEVICE::set_transform(const XS_MATRIX4 &matrix) {
  if (filter_mode == XE_FRAME_FILTER::off)
    inner->set_transform(matrix);
  else
    frames.held.add_transform(matrix);
}

bool XC_FRAME_FILTER_DEVICE::draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                                  int32_t vertex_count, const uint16_t *indices,
                                  int32_t index_count, int32_t count) {
  if (filter_mode == XE_FRAME_FILTER::off)
    return inner->draw(kind, vertices, vertex_count, indices, index_count,
                       count);
  frames.held.add_draw(kind, vertices, vertex_count, indices, index_count,
                       count);
  return true;
}

bool XC_FRAME_FILTER_DEVICE::draw_points(const XS_POINT_VERTEX *points,
                                         int32_t count) {
  if (filter_mode == XE_FRAME_FILTER::off)
    return inner->draw_points(points, count);
  frames.held.add_points(points, count);
  return true;
}

// --- Calls that go at once, after what is held ------------------------------

void XC_FRAME_FILTER_DEVICE::before_direct_call(bool changes) {
  send_held(true);
  if (changes)
    frames.changed = true;
}

uint32_t XC_FRAME_FILTER_DEVICE::create_render_target(uint32_t texture,
                                                      int32_t width,
                                                      int32_t height) {
  before_direct_call(true);
  if (stage)
    stage->opacity.forget(texture);
  return inner->create_render_target(texture, width, height);
}

void XC_FRAME_FILTER_DEVICE::destroy_render_target(uint32_t handle) {
  before_direct_call(true);
  if (handle == frames.target)
    frames.target = 0;
  inner->destroy_render_target(handle);
}

bool XC_FRAME_FILTER_DEVICE::set_render_target(uint32_t handle, int32_t width,
                                               int32_t height) {
  before_direct_call(true);
  const bool set = inner->set_render_target(handle, width, height);
  if (set) {
    frames.target = handle;
    frames.target_width = width;
    frames.target_height = height;
    if (handle == 0) {
      frames.screen_width = width;
      frames.screen_height = height;
    }
  }
  return set;
}

uint32_t XC_FRAME_FILTER_DEVICE::create_vertex_buffer(size_t bytes) {
  before_direct_call(false);
  return inner->create_vertex_buffer(bytes);
}

void XC_FRAME_FILTER_DEVICE::destroy_vertex_buffer(uint32_t buffer) {
  before_direct_call(false);
  inner->destroy_vertex_buffer(buffer);
}

uint32_t XC_FRAME_FILTER_DEVICE::create_texture(int32_t width, int32_t height,
                                                XE_PIXEL_ORDER order,
                                                const void *pixels) {
  before_direct_call(false);
  const uint32_t made = inner->create_texture(width, height, order, pixels);
  if (made) {
    if (stage)
      stage->opacity.set(made, width, height, pixels);
    frames.rewritten.insert(made);
  }
  return made;
}

bool XC_FRAME_FILTER_DEVICE::write_texture(uint32_t texture, int32_t width,
                                           int32_t height, XE_PIXEL_ORDER order,
                                           const void *pixels) {
  before_direct_call(false);
  frames.rewritten.insert(texture);
  if (stage)
    stage->opacity.forget(texture);
  const bool written =
      inner->write_texture(texture, width, height, order, pixels);
  if (written && stage)
    stage->opacity.set(texture, width, height, pixels);
  return written;
}

bool XC_FRAME_FILTER_DEVICE::read_texture(uint32_t texture, int32_t width,
                                          int32_t height, XE_PIXEL_ORDER order,
                                          void *pixels) {
  before_direct_call(false);
  return inner->read_texture(texture, width, height, order, pixels);
}

void XC_FRAME_FILTER_DEVICE::destroy_texture(uint32_t texture) {
  before_direct_call(false);
  frames.rewritten.insert(texture);
  if (stage)
    stage->opacity.forget(texture);
  inner->destroy_texture(texture);
}

bool XC_FRAME_FILTER_DEVICE::read_pixels(int32_t x, int32_t y, int32_t width,
                                         int32_t height, void *rgba) {
  before_direct_call(false);
  return inner->read_pixels(x, y, width, height, rgba);
}

void XC_FRAME_FILTER_DEVICE::install_fill_meter() {
  if (fill_meter)
    return;
  auto meter = std::make_unique<XC_FILL_METER>(std::move(inner));
  meter->start_at(frames.screen_width, frames.screen_height, frames.target,
                  frames.sent);
  fill_meter = meter.get();
  inner = std::move(meter);
}

// --- Sending ----------------------------------------------------------------

void XC_FRAME_FILTER_DEVICE::send_held(bool pictures) {
  if (pictures && stage) {
    stage->send(frames, *inner);
    return;
  }
  const XS_FRAME_RECORD &held = frames.held;
  for (size_t i = frames.sent_upto; i < held.calls.size(); ++i) {
    const XS_FRAME_CALL &call = held.calls[i];
    if (call.is_state()) {
      held.replay(call, *inner);
      frames.sent.follow(call, held);
    } else if (pictures) {
      held.replay(call, *inner);
      frames.pictures_sent = true;
    }
  }
  frames.sent_upto = held.calls.size();
}

} // namespace VEX
