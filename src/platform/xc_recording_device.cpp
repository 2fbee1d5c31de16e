/*
 * Plays a render device by appending every call to `calls` through `log`, and keeps textures,
 * render targets and vertex buffers in maps keyed by handles that count up from 1. A handle of 0
 * is the answer for failure, and `set_render_target` always accepts target 0. The `fail_` switches
 * steer the answers. `release` empties the maps but leaves the handle counters running, so handles
 * stay unique across releases.
 */
#include "platform/xc_recording_device.hpp"

#include <algorithm>
#include <cstring>

namespace VEX {

// Unused words default to 0, so a call logged with no arguments records zeros in all four places.
void XC_RECORDING_DEVICE::log(XS_DEVICE_CALL::XE_KIND kind, int32_t a,
                              int32_t b, int32_t c, int32_t d) {
  calls.push_back(XS_DEVICE_CALL{kind, a, b, c, d});
}

bool XC_RECORDING_DEVICE::create() {
  log(XS_DEVICE_CALL::CREATE, !fail_create);
  return !fail_create;
}

// `needs_reset` follows `fail_reset`. After a failed reset, `status` keeps answering `needs_reset`
// ahead of any queued status until a reset succeeds.
bool XC_RECORDING_DEVICE::reset(int32_t target_width, int32_t target_height) {
  log(XS_DEVICE_CALL::RESET, target_width, target_height, !fail_reset);
  needs_reset = fail_reset;
  return !fail_reset;
}

// Queued statuses go out front first, one per call, and a pending reset does not consume the
// queue. With two statuses queued, three calls answer the first, the second, then `ready`.
XE_DEVICE_STATUS XC_RECORDING_DEVICE::status() {
  if (needs_reset)
    return XE_DEVICE_STATUS::needs_reset;
  if (statuses.empty())
    return XE_DEVICE_STATUS::ready;
  const XE_DEVICE_STATUS next = statuses.front();
  statuses.erase(statuses.begin());
  return next;
}

void XC_RECORDING_DEVICE::release() {
  log(XS_DEVICE_CALL::RELEASE);
  textures.clear();
  targets.clear();
  buffers.clear();
  current_target = 0;
  in_scene = false;
}

bool XC_RECORDING_DEVICE::begin_scene() {
  // As on a real device, a scene that is still open cannot begin again.
  const bool begun = !in_scene && !fail_begin;
  log(XS_DEVICE_CALL::BEGIN_SCENE, begun);
  if (!fail_begin)
    in_scene = true;
  return begun;
}

bool XC_RECORDING_DEVICE::clear(uint32_t flags, uint32_t argb) {
  log(XS_DEVICE_CALL::CLEAR, int32_t(argb), !fail_clear, int32_t(flags));
  return !fail_clear;
}

uint32_t XC_RECORDING_DEVICE::create_render_target(uint32_t texture,
                                                   int32_t width,
                                                   int32_t height) {
  log(XS_DEVICE_CALL::CREATE_TARGET, int32_t(texture), width, height);
  // The call is logged even when refused. An unknown texture or `fail_texture` answers 0 and uses
  // up no handle.
  if (fail_texture || textures.count(texture) == 0)
    return 0;
  targets[next_target] = {width, height};
  return next_target++;
}

void XC_RECORDING_DEVICE::destroy_render_target(uint32_t target) {
  log(XS_DEVICE_CALL::DESTROY_TARGET, int32_t(target));
  targets.erase(target);
  // The current target falls back to 0, which `set_render_target` accepts without a lookup.
  if (current_target == target)
    current_target = 0;
}

bool XC_RECORDING_DEVICE::set_render_target(uint32_t target, int32_t width,
                                            int32_t height) {
  log(XS_DEVICE_CALL::SET_TARGET, int32_t(target), width, height);
  // Any target other than 0 must still be in `targets`; otherwise `current_target` keeps its
  // value.
  if (target != 0 && targets.count(target) == 0)
    return false;
  current_target = target;
  return true;
}

uint32_t XC_RECORDING_DEVICE::create_vertex_buffer(size_t bytes) {
  log(XS_DEVICE_CALL::CREATE_BUFFER, int32_t(bytes));
  if (fail_texture)
    return 0;
  buffers[next_buffer] = bytes;
  return next_buffer++;
}

void XC_RECORDING_DEVICE::destroy_vertex_buffer(uint32_t buffer) {
  log(XS_DEVICE_CALL::DESTROY_BUFFER, int32_t(buffer));
  buffers.erase(buffer);
}

void XC_RECORDING_DEVICE::end_scene() {
  log(XS_DEVICE_CALL::END_SCENE);
  in_scene = false;
}

void XC_RECORDING_DEVICE::present() {
  log(XS_DEVICE_CALL::PRESENT);
}

void XC_RECORDING_DEVICE::set_scissor(const XS_PIXEL_RECT *rect) {
  if (rect)
    log(XS_DEVICE_CALL::SCISSOR, rect->x0, rect->y0, rect->x1, rect->y1);
  else
    log(XS_DEVICE_CALL::SCISSOR, -1, -1, -1, -1);
}

void XC_RECORDING_DEVICE::present_area(const XS_PIXEL_RECT &rect) {
  log(XS_DEVICE_CALL::PRESENT_AREA, rect.x0, rect.y0, rect.x1, rect.y1);
}

void XC_RECORDING_DEVICE::set_transform(const XS_MATRIX4 &matrix) {
  log(XS_DEVICE_CALL::TRANSFORM);
  // Kept so each later draw made with `keep_geometry` records the transform it was made under.
  last_transform = matrix;
}

uint32_t XC_RECORDING_DEVICE::create_texture(int32_t width, int32_t height,
                                             XE_PIXEL_ORDER order,
                                             const void *pixels) {
  log(XS_DEVICE_CALL::CREATE_TEXTURE, width, height, int32_t(order),
      !fail_texture);
  if (fail_texture)
    return 0;
  std::vector<uint8_t> &bytes = textures[next_texture];
  // Storage is `width * height * 4` bytes, computed in `size_t`. For example, 16 x 8 gives 512
  // bytes. It stays zero-filled when `pixels` is null; the pixel order is logged but not applied.
  bytes.assign(size_t(width) * size_t(height) * 4, 0);
  if (pixels)
    std::memcpy(bytes.data(), pixels, bytes.size());
  return next_texture++;
}

bool XC_RECORDING_DEVICE::write_texture(uint32_t texture, int32_t width,
                                        int32_t height, XE_PIXEL_ORDER order,
                                        const void *pixels) {
  log(XS_DEVICE_CALL::WRITE_TEXTURE, int32_t(texture), width, height);
  auto found = textures.find(texture);
  // Only the byte count is compared with the stored one. A 16 x 8 texture (512 bytes) refuses a 16
  // x 16 write (1024 bytes).
  if (found == textures.end() ||
      found->second.size() != size_t(width) * size_t(height) * 4)
    return false;
  std::memcpy(found->second.data(), pixels, found->second.size());
  return true;
}

bool XC_RECORDING_DEVICE::read_texture(uint32_t texture, int32_t width,
                                       int32_t height, XE_PIXEL_ORDER order,
                                       void *pixels) {
  log(XS_DEVICE_CALL::READ_TEXTURE, int32_t(texture), width, height);
  auto found = textures.find(texture);
  if (found == textures.end() ||
      found->second.size() != size_t(width) * size_t(height) * 4)
    return false;
  std::memcpy(pixels, found->second.data(), found->second.size());
  return true;
}

void XC_RECORDING_DEVICE::destroy_texture(uint32_t texture) {
  log(XS_DEVICE_CALL::DESTROY_TEXTURE, int32_t(texture));
  textures.erase(texture);
}

bool XC_RECORDING_DEVICE::draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                               int32_t vertex_count, const uint16_t *indices,
                               int32_t index_count, int32_t count) {
  log(XS_DEVICE_CALL::DRAW, int32_t(kind), vertex_count, index_count, count);
  // The counters grow on every draw even with `keep_geometry` off. Indices are copied only when
  // the pointer is non-null, so a non-indexed draw keeps an empty index list.
  ++draw_calls;
  vertices_drawn += vertex_count;
  if (keep_geometry)
    draws.push_back(XS_DRAW{
        std::vector<XS_VERTEX>(vertices, vertices + vertex_count),
        std::vector<uint16_t>(indices, indices + (indices ? index_count : 0)),
        last_transform});
  return true;
}

bool XC_RECORDING_DEVICE::draw_points(const XS_POINT_VERTEX *points,
                                      int32_t count) {
  log(XS_DEVICE_CALL::DRAW_POINTS, count);
  // Points count toward `draw_calls` and `vertices_drawn`, but their geometry is never kept.
  ++draw_calls;
  vertices_drawn += count;
  return true;
}

std::vector<XS_DEVICE_CALL>
XC_RECORDING_DEVICE::calls_of(XS_DEVICE_CALL::XE_KIND kind) const {
  // Copies of the matching calls, in the order they were logged.
  std::vector<XS_DEVICE_CALL> found;
  std::copy_if(
      calls.begin(), calls.end(), std::back_inserter(found),
      [kind](const XS_DEVICE_CALL &call) { return call.kind == kind; });
  return found;
}

size_t XC_RECORDING_DEVICE::count_of(XS_DEVICE_CALL::XE_KIND kind) const {
  // The same filter as `calls_of`, counted without copying.
  return size_t(std::count_if(
      calls.begin(), calls.end(),
      [kind](const XS_DEVICE_CALL &call) { return call.kind == kind; }));
}

} // namespace VEX
