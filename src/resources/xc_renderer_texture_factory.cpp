/*
 * Forwards each of the three texture calls unchanged to the renderer held by reference, adding no
 * checks or state of its own.
 */
#include "resources/xc_renderer_texture_factory.hpp"

#include "platform/xc_renderer.hpp"

namespace VEX {

XC_TEXTURE *XC_RENDERER_TEXTURE_FACTORY::texture_from_memory(const void *bytes,
                                                             size_t count) {
  return renderer.texture_from_memory(bytes, count);
}

void XC_RENDERER_TEXTURE_FACTORY::release_texture(XC_TEXTURE *texture) {
  renderer.release_texture(texture);
}

XC_TEXTURE *XC_RENDERER_TEXTURE_FACTORY::get_default_texture() {
  return renderer.get_default_texture();
}

} // namespace VEX
