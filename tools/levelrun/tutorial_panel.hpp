// The tutorial's panel as a player must see it while a step shows: every
// widget of "HUD_TUTORIAL" wholly on the screen, and no widget of a window
// drawn after it over any part of it. The hurry line is the one window that
// may cross it: it flies over everything on purpose.
#pragma once

#include <string>
#include <vector>

#include "gui_dump/layout_fit.hpp"

namespace levelrun {

// One line per fault, given the widgets shown at one moment in drawing
// order: "tutorial panel id 2000 over the screen's right edge",
// "tutorial panel id 2000 under HUD_MONEY id 1".
std::vector<std::string>
tutorial_panel_faults(const std::vector<gui_dump::DRAWN_WIDGET> &widgets,
                      float screen_width, float screen_height);

} // namespace levelrun
