// A window of the worlds and levels family that the game never builds (the
// factory has no case for it): it closes as soon as it has opened and then
// calls its callback record, when one is set.
#pragma once

#include "game/menus/menu_window.hpp"

namespace VEX {
struct XS_CALLBACK;
}

namespace game {

class MN_WINDOW_LEVEL_SCORE : public MENU_WINDOW {
public:
  explicit MN_WINDOW_LEVEL_SCORE(const pugi::xml_node &root)
      : MENU_WINDOW(root) {}

  // Not owned; null for none.
  void set_callback(VEX::XS_CALLBACK *record) { callback = record; }

  void on_open_begin() override {}
  void on_opened() override { close(); }
  void on_closed() override;
  void on_gui_event(int32_t /*widget_id*/) override {}

private:
  VEX::XS_CALLBACK *callback = nullptr;
};

} // namespace game
