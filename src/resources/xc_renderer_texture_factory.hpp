// The game's texture factory: textures made, released and defaulted by the
// engine's renderer. The renderer must outlive the factory and every texture
// it made.
#pragma once

#include "resources/xc_texture_factory.hpp"

namespace VEX {

class XC_RENDERER;

class XC_RENDERER_TEXTURE_FACTORY : public XC_TEXTURE_FACTORY {
public:
  explicit XC_RENDERER_TEXTURE_FACTORY(XC_RENDERER &renderer)
      : renderer(renderer) {}

  XC_TEXTURE *texture_from_memory(const void *bytes, size_t count) override;
  void release_texture(XC_TEXTURE *texture) override;
  XC_TEXTURE *get_default_texture() override;

private:
  XC_RENDERER &renderer;
};

} // namespace VEX
