// What applying a player's settings acts on: the desktop, the display mode,
// the system and custom cursors, the volumes, the GUI's screen size, the
// game's window manager and a running level. The settings code talks only
// to this host, so tests record what it did; the engine-backed host is the
// default, and the game application hands it its cursor, window manager and
// level once they exist.
#pragma once

#include <cstdint>
#include <functional>

#include "PRIMITIVES/xs_point.hpp"

namespace VEX_GF {
class G_CURSOR;
class gPlayer;
class G_WINDOW_MANAGER;
} // namespace VEX_GF

namespace game {

class SETTINGS_HOST {
public:
  virtual ~SETTINGS_HOST() = default;

  virtual VEX::XS_POINT desktop_size() = 0;
  // The engine's logical screen width now (the narrow or the wide one).
  virtual int32_t screen_width() = 0;
  virtual void set_letterbox(bool on) = 0;
  // Does nothing when the mode is the one in force.
  virtual void set_display_mode(int32_t width, int32_t height, bool full_screen,
                                bool letterbox) = 0;
  virtual void show_system_cursor(bool show) = 0;
  // Both 0 to 1.
  virtual void set_volumes(float music, float sound) = 0;
  // The custom cursor is drawn for a player who chose it, and always
  // without a player.
  virtual void set_cursor_from_player(const VEX_GF::gPlayer *player) = 0;
  virtual void set_gui_screen_size(int32_t width, int32_t height) = 0;
  virtual void relayout_windows(int32_t previous_width) = 0;
  virtual void refresh_windows() = 0;
  // Only while a level runs.
  virtual void level_width_changed(int32_t previous_width) = 0;
};

// The engine's desktop, display mode, window cursor, sound manager and GUI;
// the cursor, window manager and level hook are the game application's and
// do nothing until it sets them.
class ENGINE_SETTINGS_HOST : public SETTINGS_HOST {
public:
  VEX::XS_POINT desktop_size() override;
  int32_t screen_width() override;
  void set_letterbox(bool on) override;
  void set_display_mode(int32_t width, int32_t height, bool full_screen,
                        bool letterbox) override;
  void show_system_cursor(bool show) override;
  void set_volumes(float music, float sound) override;
  void set_cursor_from_player(const VEX_GF::gPlayer *player) override;
  void set_gui_screen_size(int32_t width, int32_t height) override;
  void relayout_windows(int32_t previous_width) override;
  void refresh_windows() override;
  void level_width_changed(int32_t previous_width) override;

  VEX_GF::G_CURSOR *cursor = nullptr;
  VEX_GF::G_WINDOW_MANAGER *windows = nullptr;
  // Set while a level runs.
  std::function<void(int32_t previous_width)> on_level_width_changed;
};

// The host in force: the engine-backed one unless another was set.
SETTINGS_HOST &settings_host();
ENGINE_SETTINGS_HOST &engine_settings_host();
// Null brings the engine-backed host back.
void set_settings_host(SETTINGS_HOST *host);

} // namespace game
