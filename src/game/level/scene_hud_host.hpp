// The level scene as its HUD windows see it (LEVEL_HUD_HOST), and the
// builders that make the level's window classes from their window files.
#pragma once

#include "game/level/c_scene_level_hosts.hpp"

namespace game {

class SCENE_HUD_HOST : public SCENE_FORWARDING_HOST<LEVEL_HUD_HOST> {
public:
  using SCENE_FORWARDING_HOST::SCENE_FORWARDING_HOST;

  std::wstring text(const std::string &key) const override;
  int32_t screen_width() const override;
  void pause_level() override { services().pause_level(); }
  void show_game_window(const std::string &name) override {
    services().show_game_window(name);
  }
  void use_bonus(int32_t kind) override { scene_.use_bonus(kind); }
  void cancel_completion_selection() override {
    scene_.cancel_completion_selection();
  }
  void apply_completion_piece() override { scene_.apply_completion_piece(); }
  void open_shop_window() override { scene_.open_shop_window(); }
  void hide_interface() override { scene_.hide_interface(); }
  void close_up_closed() override { scene_.close_up_closed(); }
  void skip_tutorial() override { scene_.skip_tutorial(); }
};

// Installs the builders of the HUD classes and the close-up with the
// scene's window factories; the gauge gets its 130-pixel sectors and the
// inscription its flight times from their constructors.
void install_level_hud_windows();
// Plain windows for those types again.
void remove_level_hud_windows();

} // namespace game
