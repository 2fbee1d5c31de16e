// A greeting bar for the title screen: "hello" with the current player's
// name in a big font, and a change-player text whose colour lights up
// under the pointer; a left click on it while lit raises widget event 2.
// Nothing in the game builds it (the factory has no type for it).
//
// The name is put into the greeting as it stands: the localised text is
// never used as a format, so a name or a translation holding "%" shows
// as typed. Without widget 1 the hot zone sits at the window's origin;
// without its fonts the window draws only its G_WINDOW part and has an
// empty hot zone.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "framework/g_window.hpp"

namespace VEX {
class XC_FONT;
}

namespace game {

struct HOT_ZONE {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

class MN_WINDOW_TITLE_TOP : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_ANCHOR = 1;
  static constexpr int32_t EVENT_CHANGE_PLAYER = 2;

  explicit MN_WINDOW_TITLE_TOP(const pugi::xml_node &root);

  void render() override;
  VEX::XS_GUI_EVENT *on_key_up(int32_t key) override;
  VEX::XS_GUI_EVENT *on_pointer_move() override;
  void on_deactivate() override;
  void on_refresh() override;
  void on_load() override;
  void on_gui_event(int32_t /*widget_id*/) override {}

  void load_settings(const pugi::xml_node &settings);
  HOT_ZONE hot_zone() const;
  // The greeting with the name in place of its first "%s".
  std::wstring greeting() const;
  // The outline of the hot zone, in red; nothing calls it.
  void draw_debug_frame() const;

  VEX::XS_COLOR get_change_color() const { return change_color; }
  // Sizes of the change text measured at load; for tests without fonts.
  void set_change_half_size(int32_t half_width, int32_t half_height) {
    change_half_width = half_width;
    change_half_height = half_height;
  }

  VEX::XS_COLOR text_color{0xFFFFFFFFu};
  VEX::XS_COLOR text_color_highlight{0xFFFF0000u};
  std::string font_big_name;
  std::string font_med_name;
  int32_t shift_x = 0;
  int32_t shift_y = 0;

private:
  VEX::XC_FONT *font_big = nullptr;
  VEX::XC_FONT *font_med = nullptr;
  VEX::XS_TRANSFORM3 *anchor = nullptr;
  std::wstring hello_text;
  std::wstring player_name;
  std::wstring change_text;
  VEX::XS_COLOR change_color{0xFFFFFFFFu};
  int32_t change_half_width = 0;
  int32_t change_half_height = 0;
};

} // namespace game
