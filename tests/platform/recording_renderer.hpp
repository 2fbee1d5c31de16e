// A renderer on the recording device, initialised, with helpers to queue
// quads. Shared by the renderer, texture and mesh suites.
#pragma once

#include <gtest/gtest.h>

#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "textured_quad.hpp"

namespace VEX {

// A point through a device transform to normalised device coordinates.
inline void to_device(const XS_MATRIX4 &m, float x, float y, float &nx,
                      float &ny, float z = 0) {
  const float cx = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0];
  const float cy = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1];
  const float cw = x * m.m[0][3] + y * m.m[1][3] + z * m.m[2][3] + m.m[3][3];
  nx = cx / cw;
  ny = cy / cw;
}

class RecordingRenderer : public testing::Test {
protected:
  void SetUp() override {
    auto owned = std::make_unique<XC_RECORDING_DEVICE>();
    device = owned.get();
    renderer = std::make_unique<XC_RENDERER>(std::move(owned));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
    device->forget();
  }

  // A w x h quad at (x, y) through `draw`, under the identity world.
  int32_t quad(const XC_TEXTURE *texture, const XS_RENDER_STATE &state,
               float x = 0, float y = 0, float w = 10, float h = 10) {
    return draw_textured_quad(*renderer, texture, state, x, y, w, h);
  }

  XS_RENDER_STATE mesh_state{0x32, 0x24, 0x00};
  XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<XC_RENDERER> renderer;
};

} // namespace VEX
