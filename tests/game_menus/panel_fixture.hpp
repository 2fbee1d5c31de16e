// The menus' panels over the shipped window files: one recording renderer,
// a scratch data folder holding the ten window files of data/files/xml/
// Windows, a small configuration and string table, the panels' window types
// in the game's window manager, one current player, and recorders for the
// window sounds and the music. The window manager is the game's own
// singleton, so the whole suite shares one set of windows; every test
// starts with every window closed, a fresh player and the clock at 0.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/g_window.hpp"
#include "game/menus/menu_music.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"

namespace menu_tests {

class MUSIC_RECORDER : public game::MENU_MUSIC {
public:
  void play_looped(const std::string &name) override;
  void stop(const std::string &name) override;
  bool is_playing(const std::string &name) const override;
  std::map<std::string, bool> playing;
};

// A level scene that records its lifecycle with the current level.
class RECORDING_SCENE : public game::LEVEL_SCENE {
public:
  explicit RECORDING_SCENE(std::vector<std::string> &log) : log(log) {}
  void init() override { log.push_back("init " + level()); }
  void restart() override { log.push_back("restart " + level()); }
  void start() override { log.push_back("start"); }
  void open_pause_window() override {}
  void refresh_hud_counters() override {}
  void close_hud_windows() override {}
  void on_screen_width_changed(int32_t) override {}

private:
  static std::string level() { return std::to_string(game::gCurrentLevel); }
  std::vector<std::string> &log;
};

class PanelTest : public testing::Test {
public:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

protected:
  void SetUp() override;
  void TearDown() override;

  // Every shown window runs its effects to the end (the clock advances 20 ms
  // a frame).
  static void settle(int frames = 60);
  static VEX_GF::G_WINDOW *show(const std::string &name);
  static VEX_GF::G_WINDOW *find(const std::string &name);
  static bool shown(const std::string &name);
  static std::vector<std::string> shown_names();
  // The text of a label of the window, or "-" without one.
  static std::wstring text(VEX_GF::G_WINDOW &window, int32_t id);
  static bool visible(VEX_GF::G_WINDOW &window, int32_t id);
  // The state of an XC_GUI_BUTTON5, -1 without one.
  static int32_t button_state(VEX_GF::G_WINDOW &window, int32_t id);

  game::gPlayer_Pluvo &player() { return *profile; }
  // Opens levels 1 .. last - 1 with the stars given from level 1 on (0
  // for the rest).
  void open_levels(int32_t last, const std::vector<int32_t> &stars = {});

  std::vector<std::string> sounds;
  MUSIC_RECORDER music;
  game::gPlayer_Pluvo *profile = nullptr;
};

} // namespace menu_tests
