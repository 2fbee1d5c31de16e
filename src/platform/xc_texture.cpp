/*
 * Gives each texture a process-wide serial from an atomic counter, and returns the device handle
 * on destruction. Moves are exchanges: a moved-from texture ends up with a default texture's fresh
 * serial and no handle.
 */
#include "platform/xc_texture.hpp"

#include <atomic>
#include <utility>

#include "platform/xc_renderer.hpp"

namespace VEX {
namespace {

uint64_t next_serial() {
  static std::atomic<uint64_t> counter{0};
  // The first serial is 1: the increment comes before the value is read.
  return ++counter;
}

} // namespace

XC_TEXTURE::XC_TEXTURE() : serial(next_serial()) {}

XC_TEXTURE::XC_TEXTURE(XC_RENDER_DEVICE *device, uint32_t handle, int32_t width,
                       int32_t height, XE_PIXEL_ORDER order)
    : size(width, height), device(device), handle(handle),
      serial(next_serial()), order(order) {}

XC_TEXTURE::~XC_TEXTURE() {
  // A default texture has no device or handle and releases nothing.
  if (device && handle)
    device->destroy_texture(handle);
}

XC_TEXTURE::XC_TEXTURE(XC_TEXTURE &&other) noexcept : XC_TEXTURE() {
  swap(other);
}

XC_TEXTURE &XC_TEXTURE::operator=(XC_TEXTURE &&other) noexcept {
  swap(other);
  return *this;
}

void XC_TEXTURE::swap(XC_TEXTURE &other) noexcept {
  std::swap(size, other.size);
  std::swap(device, other.device);
  std::swap(handle, other.handle);
  // After a move assignment, the source holds this texture's old handle and releases it when it is
  // destroyed.
  std::swap(serial, other.serial);
  std::swap(order, other.order);
  std::swap(stand_in, other.stand_in);
  std::swap(locked, other.locked);
}

bool XC_TEXTURE::upload(const void *pixels) {
  // False without a renderer instance.
  return XC_RENDERER::instance &&
         XC_RENDERER::instance->upload_pixels(this, pixels);
}

} // namespace VEX
