// The credits window "Credits", opened from the options: one button (1)
// that closes it, only once the window is fully open.
#pragma once

#include "framework/g_window.hpp"

namespace game {

class MN_WINDOW_CREDITS : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_CLOSE = 1;

  explicit MN_WINDOW_CREDITS(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_gui_event(int32_t widget_id) override;
};

} // namespace game
