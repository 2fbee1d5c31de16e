// The real game shell started the way the game starts it (entry callbacks,
// application, window manager, menus from the game's window factory) over a
// Resources folder and a per-user folder given as XDG_DATA_HOME, on a
// renderer its owner chooses: an OpenGL window for the menu walks, the
// recording device for the level harness. Frames have a fixed length, input
// goes through the engine's event dispatch and the game's callbacks, and
// the rig writes down what the game did: sounds (window sounds and the
// level's), display modes, each new players.xml and stat.txt, and the game
// windows the level asked for.
//
// One rig at a time: the shell's objects are singletons. A rig ends the
// shell's run when it goes (end_shell_run), so the next one starts afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/field/screen_geometry.hpp"
#include "platform/xc_event_pump.hpp"

namespace VEX {
class XC_FILE_SYSTEM;
class XC_GAME;
class XC_INPUT;
class XC_RENDERER;
class XC_RENDERER_TEXTURE_FACTORY;
class XC_RESOURCE_MANAGER;
} // namespace VEX

namespace menuwalk {

struct DISPLAY_MODE {
  int32_t width, height;
  bool full_screen;
};

struct RIG_OPTIONS {
  // The folder holding Resources/ (or Resources/ itself).
  std::string data;
  // Becomes XDG_DATA_HOME; empty: a fresh temporary folder the rig removes
  // when it ends.
  std::string user_folder;
  float frame_seconds = 1.0f / 60.0f;
  // The desktop the settings see: the wide width makes a full-screen
  // player's game run at it.
  int32_t desktop_width = game::NARROW_SCREEN_WIDTH;
  // A key skips each splash of the loading screen.
  bool skip_splashes = false;
};

class WALK_HOST;
class RIG_LEVEL_SERVICES;

class SHELL_RIG {
public:
  SHELL_RIG(const RIG_OPTIONS &options,
            std::unique_ptr<VEX::XC_RENDERER> renderer);
  ~SHELL_RIG();
  SHELL_RIG(const SHELL_RIG &) = delete;
  SHELL_RIG &operator=(const SHELL_RIG &) = delete;

  // Runs the game's start-up and the splashes until the title hands over;
  // false with error() on a failure. Players made before (create_player)
  // stand when the per-user folder has none.
  bool start();
  const std::string &error() const { return error_text; }

  // The desktop becomes that wide and the current player's settings apply
  // again, as after a change of display: a full-screen player's game
  // switches between the narrow and the wide width.
  void set_desktop_width(int32_t width);
  // Empties the records, for a new run on the started shell.
  void forget_records();
  // False: frames no longer read players.xml and stat.txt back into
  // `saves` and `statistics` (a benchmark times the game's frame alone).
  void set_record_files(bool record) { record_files_ = record; }

  // The real level scene on services that record its sounds and the game
  // windows it asks for; its levels from a folder (absolute) of
  // level_<n>.xml files when one is given, else from the level archive.
  void use_real_level(const std::string &levels_folder = std::string());

  // One frame: update, drawing (the game's own when empty), input aged,
  // the per-user files looked at.
  void update();
  void draw(const std::function<void()> &drawing = {});
  // The game's screen drawn once more and written as a PNG; false when the
  // renderer draws nothing it can read back (the recording device).
  bool write_png(const std::string &path);
  void end_frame();
  void frame();

  // Input as the engine's event pump delivers it, then the game's callback.
  void move(int32_t x, int32_t y);
  void press(int32_t key);
  void release(int32_t key);
  void type(wchar_t character);

  VEX::XC_RENDERER &renderer() const { return *renderer_; }
  const std::string &user_folder() const { return user_folder_; }
  // The per-user folder the game writes into (ends with '/').
  std::string settings_folder() const;
  const RIG_OPTIONS &options() const { return options_; }
  bool ended() const;

  std::vector<std::string> sounds;
  std::vector<DISPLAY_MODE> display_modes;
  // The bytes of players.xml and of stat.txt each time a frame found them
  // changed.
  std::vector<std::string> saves;
  std::vector<std::string> statistics;
  // The game windows the real level asked to show.
  std::vector<std::string> level_windows;
  int32_t frame_count = 0;

private:
  // One event through the engine's dispatch into the input state.
  void pump(VEX::XS_PUMP_EVENT::XE_KIND kind, int32_t key, int32_t x, int32_t y,
            wchar_t character);
  void note_files();

  RIG_OPTIONS options_;
  std::string user_folder_;
  bool own_user_folder_ = false;
  std::string error_text;
  std::string last_players_file, last_statistics_file;
  bool record_files_ = true;
  std::unique_ptr<VEX::XC_RENDERER> renderer_;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_GAME> game;
  std::unique_ptr<VEX::XC_INPUT> input;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> textures;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> resources;
  std::unique_ptr<WALK_HOST> host;
  std::unique_ptr<RIG_LEVEL_SERVICES> level_services;
};

} // namespace menuwalk
