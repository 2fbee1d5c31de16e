// The two things the title asks of windows that the later menus build: the
// main panel's tab switch and the intro comic's "open the main panel when I
// close" flag. The main panel and the comics window implement these, so the
// title needs neither class.
#pragma once

#include <cstdint>

namespace game {

class MAIN_PANEL_TABS {
public:
  virtual ~MAIN_PANEL_TABS() = default;
  // 1 the worlds, 2 the levels of the current world.
  virtual void switch_tab(int32_t tab) = 0;
};

class COMIC_FOLLOW_UP {
public:
  virtual ~COMIC_FOLLOW_UP() = default;
  // When set, the main panel opens at tab 1 once the comic has closed.
  virtual void set_main_panel_after(bool on) = 0;
};

} // namespace game
