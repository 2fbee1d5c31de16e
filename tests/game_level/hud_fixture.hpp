// The ground of the HUD suites: a host that answers configuration values and
// texts from tables and logs every sound and scene call, and windows built
// from a window element with widgets added by hand - images and buttons over
// textures that exist only as sizes, labels without a font - so no data
// folder or renderer is needed.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "framework/g_window.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_texture.hpp"

namespace level_tests {

class RECORDING_HUD_HOST : public game::LEVEL_HUD_HOST {
public:
  int32_t config_int(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0 : int32_t(found->second);
  }
  float config_float(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0.0f : found->second;
  }
  std::wstring text(const std::string &key) const override {
    const auto found = texts.find(key);
    return found == texts.end() ? L"etwas" : found->second;
  }
  int32_t screen_width() const override { return width; }
  void play_sound(const std::string &name, bool, float, float) override {
    log.push_back("sound " + name);
  }
  void pause_level() override { log.push_back("pause_level"); }
  void show_game_window(const std::string &name) override {
    log.push_back("show " + name);
  }
  void use_bonus(int32_t kind) override {
    log.push_back("use_bonus " + std::to_string(kind));
  }
  void cancel_completion_selection() override {
    log.push_back("cancel_completion_selection");
  }
  void apply_completion_piece() override {
    log.push_back("apply_completion_piece");
  }
  void open_shop_window() override { log.push_back("open_shop_window"); }
  void hide_interface() override { log.push_back("hide_interface"); }
  void close_up_closed() override { log.push_back("close_up_closed"); }

  std::map<std::string, float> config;
  std::map<std::string, std::wstring> texts;
  int32_t width = 1024;
  std::vector<std::string> log;
};

// Textures that are only a size, kept alive for the widgets built on them.
class SIZES {
public:
  VEX::XC_TEXTURE *of(int32_t w, int32_t h) {
    textures.push_back(std::make_unique<VEX::XC_TEXTURE>());
    textures.back()->size = VEX::XS_POINT(w, h);
    return textures.back().get();
  }

private:
  std::vector<std::unique_ptr<VEX::XC_TEXTURE>> textures;
};

inline pugi::xml_node window_element(pugi::xml_document &document,
                                     const std::string &xml) {
  document.load_string(xml.c_str());
  return document.document_element();
}

template <typename WIDGET>
WIDGET &add_widget(VEX_GF::G_WINDOW &window, std::unique_ptr<WIDGET> widget,
                   float x, float y) {
  widget->set_position(x, y, 0.0f);
  return static_cast<WIDGET &>(*window.get_gui().add(std::move(widget)));
}

inline VEX::XC_GUI_IMAGE &add_image(VEX_GF::G_WINDOW &window, SIZES &sizes,
                                    int32_t id, int32_t w, int32_t h, float x,
                                    float y) {
  return add_widget(
      window, std::make_unique<VEX::XC_GUI_IMAGE>(id, sizes.of(w, h)), x, y);
}

// A five-frame button strip of five times the width.
inline VEX::XC_GUI_BUTTON5 &add_button(VEX_GF::G_WINDOW &window, SIZES &sizes,
                                       int32_t id, int32_t w, int32_t h,
                                       float x, float y) {
  return add_widget(
      window, std::make_unique<VEX::XC_GUI_BUTTON5>(id, sizes.of(w * 5, h)), x,
      y);
}

inline VEX::XC_GUI_WLABEL &add_label(VEX_GF::G_WINDOW &window, int32_t id,
                                     const std::wstring &text, float x = 0,
                                     float y = 0) {
  auto label = std::make_unique<VEX::XC_GUI_WLABEL>(id);
  label->set_text(text);
  return add_widget(window, std::move(label), x, y);
}

} // namespace level_tests
