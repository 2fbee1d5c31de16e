// A window that shows its widgets and reacts to none of them (backgrounds,
// logos).
#pragma once

#include "framework/g_window.hpp"

class G_WINDOW_SIMPLE : public VEX_GF::G_WINDOW {
public:
  explicit G_WINDOW_SIMPLE(const pugi::xml_node &root) : G_WINDOW(root) {}
  void on_gui_event(int32_t /*widget_id*/) override {}
};
