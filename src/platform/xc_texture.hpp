// A picture on the render device and its size in pixels.
//
// Textures are made only by the renderer (from an image, or blank), kept in
// its registry and released through it. A texture owns its device handle and
// gives it back when destroyed; it cannot be copied and moves by exchange.
// Its serial is unique in the process and never reused, so a cache keyed by
// it cannot mistake a new texture for a released one.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "platform/xc_render_device.hpp"

namespace VEX {

class XC_TEXTURE {
public:
  // No texture, size (0, 0).
  XC_TEXTURE();
  XC_TEXTURE(XC_RENDER_DEVICE *device, uint32_t handle, int32_t width,
             int32_t height, XE_PIXEL_ORDER order);
  ~XC_TEXTURE();
  XC_TEXTURE(const XC_TEXTURE &) = delete;
  XC_TEXTURE &operator=(const XC_TEXTURE &) = delete;
  XC_TEXTURE(XC_TEXTURE &&other) noexcept;
  XC_TEXTURE &operator=(XC_TEXTURE &&other) noexcept;

  // Copies width x height pixels in this texture's byte order through the
  // renderer; the result of unlock_texture.
  bool upload(const void *pixels);

  uint64_t get_serial() const { return serial; }
  uint32_t get_handle() const { return handle; }
  XE_PIXEL_ORDER get_order() const { return order; }
  // The renderer's default texture: it stands in for a picture that could
  // not be made or loaded, so its size says nothing of what was asked for.
  bool stands_in() const { return stand_in; }

  XS_POINT size;

private:
  friend class XC_RENDERER;
  void swap(XC_TEXTURE &other) noexcept;

  XC_RENDER_DEVICE *device = nullptr;
  uint32_t handle = 0;
  uint64_t serial = 0;
  XE_PIXEL_ORDER order = XE_PIXEL_ORDER::bgra;
  bool stand_in = false;
  // The pixels between lock_texture and unlock_texture.
  std::vector<uint8_t> locked;
};

} // namespace VEX
