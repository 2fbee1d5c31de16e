// The ground of the application suites: a small data folder holding every
// start-up file (one font, one listed sound, a string table, stand-ins for
// the menu windows, the cursor, the white pixel and two splashes), an engine
// object, a renderer on the recording device, a per-user folder through
// XDG_DATA_HOME, a recording settings host, menu hooks and level scenes
// that log what the application asks of them, and the sounds windows play.
//
// The shell's objects are process-wide singletons: each test ends the
// shell's run (end_shell_run) before its engine objects go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "SERVICE/xc_game.hpp"
#include "framework/g_window.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/menu_hooks.hpp"
#include "resources_media/media_fixture.hpp"
#include "shell_fixture.hpp"

namespace shell_tests {

// What the scene, the hooks, the stand-in windows and the window sounds
// were asked to do, in one order.
std::vector<std::string> &app_log();
// The entries since the last call.
std::vector<std::string> take_log();

// Logs its lifecycle and input; its render draws a 10 x 10 quad at
// (100, 100) in the texture "graphics/gui scene.png".
class RECORDING_SCENE : public game::LEVEL_SCENE {
public:
  RECORDING_SCENE();
  ~RECORDING_SCENE() override;
  void update() override;
  void render() override;
  void init() override;
  void restart() override;
  void on_pointer_move() override;
  void on_key_down(int32_t key) override;
  void on_key_up(int32_t key) override;
  void start() override;
  void stop() override;
  void pause() override;
  void resume() override;
  void open_pause_window() override;
  void refresh_hud_counters() override;
  void close_hud_windows() override;
  void on_screen_width_changed(int32_t previous_width) override;

private:
  std::unique_ptr<VEX::XC_MESH> quad;
};

// Builds the framework's windows and, for `_type` "TEST", a window that logs
// "show <name>" and "close <name>"; logs every menu call with the window's
// name.
class RECORDING_MENUS : public game::MENU_HOOKS {
public:
  std::unique_ptr<VEX_GF::G_WINDOW>
  create_window(const pugi::xml_document &document) override;
  void refresh_worlds(VEX_GF::G_WINDOW &window) override;
  void refresh_levels(VEX_GF::G_WINDOW &window) override;
  void refresh_main_panel_money(VEX_GF::G_WINDOW &window) override;
  void refresh_shop(VEX_GF::G_WINDOW &window) override;
  void switch_main_panel_tab(VEX_GF::G_WINDOW &window, int32_t tab) override;
  void ask_new_player_if_none(VEX_GF::G_WINDOW &window) override;
  void add_money(VEX_GF::gPlayer &player, int32_t amount) override;
};

class ApplicationTest : public VEX::MediaFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // The engine's file system and an empty resource manager over the data
  // folder, as service_init leaves them.
  void start_engine();
  // Starts the engine and runs the game's init.
  int32_t init_game();
  // Updates until the splashes have handed over to the title.
  void run_splashes();
  // A file of the data folder, removed.
  void remove_data_file(const std::string &path);
  std::string user_folder() const;

  RECORDING_HOST host;
  RECORDING_MENUS menus;
  framework_tests::MESSAGE_RECORDER messages;
  ENVIRONMENT_VARIABLE xdg{"XDG_DATA_HOME"};
  std::unique_ptr<VEX::XC_GAME> game_object;
};

} // namespace shell_tests
