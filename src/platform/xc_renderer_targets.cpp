// The renderer's render targets, clears and stencil masks.
#include "platform/render_math.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {

// --- Render targets ---------------------------------------------------------

bool XC_RENDERER::make_target_objects(XS_RENDER_TARGET &target) {
  const uint32_t texture = device->create_texture(
      target.width, target.height, XE_PIXEL_ORDER::bgra, nullptr);
  if (texture == 0)
    return false;
  target.texture = XC_TEXTURE(device.get(), texture, target.width,
                              target.height, XE_PIXEL_ORDER::bgra);
  target.handle =
      device->create_render_target(texture, target.width, target.height);
  if (target.handle == 0) {
    target.texture = XC_TEXTURE();
    return false;
  }
  return true;
}

void XC_RENDERER::release_target_objects(XS_RENDER_TARGET &target) {
  if (target.handle != 0)
    device->destroy_render_target(target.handle);
  target.handle = 0;
  if (current_serial == target.texture.get_serial()) {
    flush();
    bind(nullptr, state);
  }
  target.texture = XC_TEXTURE();
}

XS_RENDER_TARGET *XC_RENDERER::create_render_target(int32_t width,
                                                    int32_t height) {
  // A target the device cannot make gives no record: drawing into it would
  // have nowhere to go.
  if (!device_ready || width <= 0 || height <= 0 || width > MAX_TEXTURE_SIDE ||
      height > MAX_TEXTURE_SIDE || targets.size() > UINT16_MAX)
    return nullptr;
  auto target = std::make_unique<XS_RENDER_TARGET>();
  target->width = width;
  target->height = height;
  if (!make_target_objects(*target))
    return nullptr;
  const float w = float(width), h = float(height);
  target->view = look_at(XS_VECTOR3(w / 2, -h / 2, -(h / 2) / TAN_PI_8),
                         XS_VECTOR3(w / 2, -h / 2, 0), XS_VECTOR3(0, 1, 0));
  target->projection = perspective(FOV_Y, w / h, near_plane, far_plane);
  // Ids wrap at 16 bits; one still in use is skipped, never replaced.
  while (targets.count(next_target_id))
    ++next_target_id;
  target->id = next_target_id++;
  XS_RENDER_TARGET *raw = target.get();
  targets[raw->id] = std::move(target);
  return raw;
}

int32_t XC_RENDERER::begin_render_target(XS_RENDER_TARGET *target) {
  if (frame_state != FRAME_BETWEEN || !device_ready || !target ||
      target->handle == 0)
    return -1;
  auto found = targets.find(target->id);
  if (found == targets.end() || found->second.get() != target)
    return -1;
  flush();
  if (!device->set_render_target(target->handle, target->width, target->height))
    return -1;
  device_projection = target->projection;
  device_view = target->view;
  push_transform();
  world = XS_MATRIX4();
  // Either failure puts the screen back, so the next frame does not draw
  // into the target.
  if (!device->begin_scene()) {
    restore_screen();
    return 0;
  }
  if (!device->clear(XF_CLEAR_TARGET | XF_CLEAR_DEPTH, 0)) {
    device->end_scene();
    restore_screen();
    return -1;
  }
  active_target = target;
  frame_state = FRAME_TARGET;
  return 1;
}

void XC_RENDERER::restore_screen() {
  device->set_render_target(0, target_width, target_height);
  device_projection = projection;
  device_view = camera ? camera->view() : view;
  push_transform();
}

int32_t XC_RENDERER::end_render_target() {
  if (frame_state != FRAME_TARGET)
    return -1;
  flush();
  restore_screen();
  device->end_scene();
  frame_state = FRAME_BETWEEN;
  active_target = nullptr;
  return 0;
}

void XC_RENDERER::release_render_target(XS_RENDER_TARGET *target) {
  if (!target)
    return;
  auto found = targets.find(target->id);
  if (found == targets.end() || found->second.get() != target)
    return;
  if (active_target == target)
    end_render_target();
  release_target_objects(*target);
  targets.erase(found);
}

// --- Clears -----------------------------------------------------------------

// Draws still in the batch belong before the clear.
int32_t XC_RENDERER::clear_buffers(uint32_t flags, bool with_stencil,
                                   bool with_depth) {
  if (with_stencil)
    flags |= XF_CLEAR_STENCIL;
  if (with_depth)
    flags |= XF_CLEAR_DEPTH;
  if (!device_ready)
    return -1;
  flush();
  return device->clear(flags, clear_color.get()) ? 1 : -1;
}

int32_t XC_RENDERER::clear_depth() {
  return clear_buffers(XF_CLEAR_DEPTH, false, false);
}

int32_t XC_RENDERER::clear_stencil() {
  return clear_buffers(XF_CLEAR_STENCIL, false, false);
}

// --- Stencil masks
// ------------------------------------------------------------ The reference
// starts at 255 for the mask; each use compares one below it and leaves every
// pixel it touched (passing or failing) at that value, so overlapping draws
// through the mask show each pixel once. The next use starts one lower again.

void XC_RENDERER::begin_stencil_mask() {
  // Draws queued before the mask must not mark it.
  flush();
  clear_stencil();
  if (!device)
    return;
  device->set_stencil(true);
  stencil_reference = 255;
  device->set_stencil_test(XE_STENCIL_TEST::always, stencil_reference);
  stencil_pass = XE_STENCIL_OP::replace;
  device->set_stencil_ops(stencil_fail, stencil_pass);
}

void XC_RENDERER::use_stencil_mask() {
  flush();
  if (!device)
    return;
  --stencil_reference;
  device->set_stencil_test(XE_STENCIL_TEST::less, stencil_reference);
  --stencil_reference;
  stencil_fail = XE_STENCIL_OP::replace;
  device->set_stencil_ops(stencil_fail, stencil_pass);
}

void XC_RENDERER::end_stencil_mask() {
  flush();
  if (device)
    device->set_stencil(false);
}

} // namespace VEX
