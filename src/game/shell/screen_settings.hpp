// The screen settings: Settings.xml in the per-user folder, the logical
// screen size the game runs at, and whether the desktop is wide enough for
// the wide-screen mode.
//
// Only `fullscreen` of Settings.xml has an effect; the program never writes
// the file but copies the game's default there when it is missing. A file
// that does not parse, or has no `screen` root, is moved aside and the
// default copied again, so it is not ignored for good. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/screen_geometry.hpp"

namespace game {

struct SCREEN_SETTINGS {
  // Forced on by applying the settings without a player.
  bool full_screen = true;
  // The logical screen: narrow, or wide in the wide-screen mode.
  int32_t width = NARROW_SCREEN_WIDTH;
  int32_t height = SCREEN_HEIGHT;
};

extern SCREEN_SETTINGS gScreenSettings;
// The desktop is wider than 3:2 (strictly): the wide-screen mode is there,
// and the engine letterboxes.
extern bool gWideDesktop;

// Width over height above 1.5; false for a desktop of no height.
bool is_wide_desktop(const VEX::XS_POINT &desktop);
// The game's default Settings.xml: "xml/Settings.xml" in the data folder.
std::string default_settings_path();
// Reads the screen settings from the file at the path, copying the default
// there first when it is missing; an empty path (no per-user folder) leaves
// everything as it is.
void load_screen_settings(const std::string &path);

} // namespace game
