// The ground of the shell suites: a scratch data folder with its "xml"
// repository mounted as the engine's, a per-user data folder found through
// XDG_DATA_HOME, a host that records what applying settings did, and a
// recorder of what the player was told. The environment and the shell's
// globals are put back when the fixture ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../framework/message_recorder.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_player.hpp"
#include "game/shell/screen_settings.hpp"
#include "game/shell/settings_host.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/environment_variable.hpp"
#include "tools/scratch_folder.hpp"

namespace shell_tests {

using tool_tests::ENVIRONMENT_VARIABLE;

struct RECORDING_HOST : game::SETTINGS_HOST {
  VEX::XS_POINT desktop{1920, 1080};
  int32_t width_now = 1024;
  bool letterbox = false;
  struct MODE {
    int32_t width, height;
    bool full_screen, letterbox;
  };
  std::vector<MODE> modes;
  std::vector<bool> system_cursor;
  float music = -1, sound = -1;
  std::vector<bool> custom_cursor;
  VEX::XS_POINT gui_size{0, 0};
  std::vector<int32_t> relayouts, level_changes;
  int refreshes = 0;

  VEX::XS_POINT desktop_size() override { return desktop; }
  int32_t screen_width() override { return width_now; }
  void set_letterbox(bool on) override { letterbox = on; }
  void set_display_mode(int32_t w, int32_t h, bool full, bool box) override {
    modes.push_back({w, h, full, box});
  }
  void show_system_cursor(bool show) override { system_cursor.push_back(show); }
  void set_volumes(float m, float s) override {
    music = m;
    sound = s;
  }
  void set_cursor_from_player(const VEX_GF::gPlayer *player) override {
    custom_cursor.push_back(!player || player->get_game_cursor());
  }
  void set_gui_screen_size(int32_t w, int32_t h) override { gui_size = {w, h}; }
  void relayout_windows(int32_t previous) override {
    relayouts.push_back(previous);
  }
  void refresh_windows() override { ++refreshes; }
  void level_width_changed(int32_t previous) override {
    level_changes.push_back(previous);
  }
};

class ShellTest : public ::testing::Test {
protected:
  ShellTest() {
    xdg.set(temp.file("userdata"));
    game::set_settings_host(&host);
  }
  ~ShellTest() override {
    game::set_settings_host(nullptr);
    game::gScreenSettings = game::SCREEN_SETTINGS();
    game::gWideDesktop = false;
    if (VEX::xcRESOURCE_MANAGER == manager.get())
      VEX::xcRESOURCE_MANAGER = nullptr;
    if (VEX::xcFILE_SYSTEM == files.get())
      VEX::xcFILE_SYSTEM = nullptr;
  }

  void data_file(const std::string &path, const std::string &text) {
    file_fixtures::write_file(temp.file("Resources/" + path), text);
  }
  void game_xml(const std::string &company, const std::string &product) {
    data_file("xml/game.xml", "<game><company value=\"" + company +
                                  "\"/><product value=\"" + product +
                                  "\"/><version value=\"1.0\"/></game>");
  }
  // The data folder becomes the engine's, "xml" mounted; a new manager
  // each time, so documents are read afresh.
  void mount() {
    manager.reset();
    files = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
    manager =
        std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, nullptr, nullptr);
    manager->add_repository("xml");
    VEX::xcFILE_SYSTEM = files.get();
    VEX::xcRESOURCE_MANAGER = manager.get();
  }
  std::string text_of(const std::string &path) const {
    const auto bytes = file_fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  }

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  ENVIRONMENT_VARIABLE xdg{"XDG_DATA_HOME"};
  ENVIRONMENT_VARIABLE home{"HOME"};
  RECORDING_HOST host;
  framework_tests::MESSAGE_RECORDER messages;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
};

} // namespace shell_tests
