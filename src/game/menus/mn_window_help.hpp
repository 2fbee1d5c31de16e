// The help window "Help": one button (1) that closes it, at once, even while
// the window is still opening.
#pragma once

#include "framework/g_window.hpp"

namespace game {

class MN_WINDOW_HELP : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_CLOSE = 1;

  explicit MN_WINDOW_HELP(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_gui_event(int32_t widget_id) override;
};

} // namespace game
