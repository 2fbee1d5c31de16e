// A "HUD_TAPE" window for tape tests: image 1 (the call button) and image 2
// (the belt stripe) on textures of given sizes that live on no device.
#pragma once

#include <memory>

#include <pugixml.hpp>

#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_texture.hpp"

namespace game {
namespace test {

// Widgets read the pointer through the input state, which must come first.
struct INPUT_FIRST {
  VEX::XC_INPUT input;
};

class TAPE_WINDOW : private INPUT_FIRST, public VEX_GF::G_WINDOW {
public:
  TAPE_WINDOW()
      : G_WINDOW(pugi::xml_node()),
        buttonTexture(nullptr, 0, 90, 40, VEX::XE_PIXEL_ORDER::bgra),
        stripeTexture(nullptr, 0, 792, 30, VEX::XE_PIXEL_ORDER::bgra) {
    button = static_cast<VEX::XC_GUI_IMAGE *>(
        get_gui().add(std::make_unique<VEX::XC_GUI_IMAGE>(1, &buttonTexture)));
    button->set_position(500.0f, 700.0f, 0.0f);
    stripe = static_cast<VEX::XC_GUI_IMAGE *>(
        get_gui().add(std::make_unique<VEX::XC_GUI_IMAGE>(2, &stripeTexture)));
  }
  // The widgets go before the textures they show.
  ~TAPE_WINDOW() override { get_gui().clear(); }
  void on_gui_event(int32_t) override {}

  VEX::XC_TEXTURE buttonTexture;
  VEX::XC_TEXTURE stripeTexture;
  VEX::XC_GUI_IMAGE *button;
  VEX::XC_GUI_IMAGE *stripe;
};

} // namespace test
} // namespace game
