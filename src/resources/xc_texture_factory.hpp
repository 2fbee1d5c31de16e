// What the resource manager needs of the renderer: textures made from image
// bytes, released again, and the shared default texture.
//
// The engine object wires this to the renderer; tests put a recording
// factory in its place, so the manager's own tests need no display.
#pragma once

#include <cstddef>

namespace VEX {

class XC_TEXTURE;

class XC_TEXTURE_FACTORY {
public:
  virtual ~XC_TEXTURE_FACTORY() = default;

  // A texture from image bytes; the caller keeps and frees the bytes. An
  // image that cannot be decoded gives the default texture, never null.
  virtual XC_TEXTURE *texture_from_memory(const void *bytes, size_t count) = 0;
  // Never called with the default texture.
  virtual void release_texture(XC_TEXTURE *texture) = 0;
  virtual XC_TEXTURE *get_default_texture() = 0;
};

} // namespace VEX
