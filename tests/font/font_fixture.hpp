// A bitmap font over a 256 x 128 page on the recording device, and the glyph
// quads it queued, read back from the device after a flush.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "platform/recording_renderer.hpp"

namespace VEX {

// Upper-left and lower-right corners on the screen, and their texture
// coordinates.
struct QUAD {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  uint32_t color;
};

class FontFixture : public RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    page = renderer->create_blank_texture(256, 128);
    ASSERT_NE(page, nullptr);
  }

  // A font of the description, with the default print buffer.
  XC_FONT &load(const std::string &description) {
    documents.push_back(std::make_unique<pugi::xml_document>());
    EXPECT_TRUE(documents.back()->load_string(description.c_str()));
    fonts.push_back(
        std::make_unique<XC_FONT>(documents.back()->child("font"), page, 0));
    return *fonts.back();
  }

  // Every quad queued since the last call, in drawing order.
  std::vector<QUAD> quads() {
    renderer->flush();
    std::vector<QUAD> out;
    for (const XC_RECORDING_DEVICE::XS_DRAW &draw : device->draws)
      for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4) {
        const XS_VERTEX &a = draw.vertices[i];
        const XS_VERTEX &c = draw.vertices[i + 2];
        out.push_back({a.x, a.y, c.x, c.y, a.u, a.v, c.u, c.v, a.color.get()});
      }
    device->forget();
    return out;
  }

  XC_TEXTURE *page = nullptr;
  std::vector<std::unique_ptr<pugi::xml_document>> documents;
  std::vector<std::unique_ptr<XC_FONT>> fonts;
};

} // namespace VEX
