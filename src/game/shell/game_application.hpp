// The game's application object: once the loading screen has handed over
// it receives every frame and input event, passes them to the current scene
// and the global window manager, draws the custom cursor (its G_CURSOR
// base) and the two letterbox bars over everything, and switches between
// the menus (no scene) and a running level (a LEVEL_SCENE from the level
// scene maker). It runs the start-up load, saves the players and shuts the
// game's resources down at exit.
//
// The developer mode ("pipe.txt" beside the data folder when game_on_init
// runs) switches on the keys 'M' (5000 money) and 'O' (every level open).
// Calls on menu windows go through the menu hooks, and the object wires
// itself into the settings host (cursor, window manager, level re-layout).
//
// The accessors below build their objects on first use; the application's
// constructor reaches the window manager, the players, the fonts, the
// sounds and the strings in that order. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/shell/c_scene.hpp"
#include "game/shell/game_state.hpp"
#include "resources/g_cursor.hpp"

namespace VEX {
class XC_MESH;
class XC_STRING_TABLE;
} // namespace VEX

namespace VEX_GF {
class G_FONT_MANAGER;
class G_SOUND_MANAGER;
class G_WINDOW_MANAGER;
class gPlayer;
} // namespace VEX_GF

namespace game {

// Keys the application itself reacts to in developer mode.
constexpr int32_t KEY_DEBUG_MONEY = 77;  // 'M'
constexpr int32_t KEY_DEBUG_LEVELS = 79; // 'O'
constexpr int32_t DEBUG_MONEY = 5000;

// Keys of the letterbox bars.
enum LETTERBOX_BAR : int32_t { BAR_TOP = 1, BAR_BOTTOM = 2 };

class GAME_APPLICATION : public VEX_GF::G_CURSOR {
public:
  GAME_APPLICATION();
  ~GAME_APPLICATION();
  GAME_APPLICATION(const GAME_APPLICATION &) = delete;
  GAME_APPLICATION &operator=(const GAME_APPLICATION &) = delete;

  // The clock, the scene, the windows, the sound cycles. Answers 1.
  int32_t update();
  // The scene, the windows, the cursor, then the bars top and bottom.
  void render();
  // The scene and then the windows see every press; then the developer
  // keys. Each answers 1.
  int32_t on_key_down(int32_t key);
  int32_t on_key_up(int32_t key);
  int32_t on_pointer_move();

  CScene *get_scene() const { return scene.get(); }
  // Null without a scene or when it is not a level.
  LEVEL_SCENE *get_level_scene() const;
  void pause_level();
  void resume_level();

  // Runs gCurrentLevel: a new level scene (init), or the running one
  // stopped and restarted; then every window closes and the scene starts.
  // False when no level scene maker is installed, or when the level cannot
  // be read: the scene is then left and the menus show again.
  bool start_level();
  // gCurrentLevel + 1, then start_level.
  bool next_level();
  // start_level when a level runs, else nothing.
  void restart_level();
  // Back to the level list: the HUD closes, the scene is deleted, "Back"
  // and the main panel (tab 2) show. Nothing without a scene.
  void leave_level();
  // After the last level: as leave_level, then "Back" and the final comic
  // ("WINDOW_COMICS4") or the title. Nothing without a scene.
  void end_game(bool show_final_comic);
  // "Back", "Title", "Logo"; the title asks for a player when none is
  // current.
  void back_to_title();

  void set_cursor_from_player(const VEX_GF::gPlayer *player);

  // Fonts, sounds, strings, every window of "xml/Windows all_windows.xml",
  // the cursor and the letterbox bars, stopping at the first that fails;
  // the player is told which file could not be loaded. Every window of the
  // list, the title among them, must be built.
  bool load_startup_files();
  // The cursor's texture, then the textures of "Title", "Options",
  // "Confirm_Exit" and "Players" (every other window's given back first).
  bool load_title_windows();
  // True when "Title" and every other window of the list were built;
  // otherwise the player is told.
  bool has_every_window() const;
  bool unload_title_windows();
  // players.xml in the per-user folder; false when it could not be written.
  bool save_players();
  // Textures of the cursor, windows and fonts and the sounds go back, the
  // players are saved, then the scene is deleted.
  void shutdown();
  // The scene, the letterbox bars and the cursor go, nothing is saved or
  // shown: what the application drew with belongs to the run that ends
  // (end_shell_run).
  void forget_run();

  VEX_GF::G_WINDOW_MANAGER *get_window_manager() const { return windows; }
  const std::map<int32_t, std::unique_ptr<VEX::XC_MESH>> &
  get_letterbox_bars() const {
    return letterbox_bars;
  }

  VEX_GF::G_WINDOW_MANAGER *windows = nullptr;
  VEX_GF::G_FONT_MANAGER *fonts = nullptr;
  VEX_GF::G_SOUND_MANAGER *sounds = nullptr;
  VEX::XC_STRING_TABLE *strings = nullptr;
  // Read by the level scene. The developer toggle of every level open is
  // gAllLevelsOpen (game_state.hpp), which the profile reads too.
  bool developer_mode = false;

private:
  void delete_scene();
  void make_letterbox_bars();

  std::unique_ptr<CScene> scene;
  std::map<int32_t, std::unique_ptr<VEX::XC_MESH>> letterbox_bars;
};

// The developer key 'M': 5000 money for the current player, unless a name
// is being typed in "Players_EditBox"; the HUD, main panel and shop show it.
void debug_add_money();

// A start-up file that could not be loaded stops the load; the player is
// told which one. Answers `loaded`.
bool loaded_or_told(bool loaded, const std::string &file);

GAME_APPLICATION &fGetApplication();
// The global window manager; its factory is the menu hooks' one.
VEX_GF::G_WINDOW_MANAGER &fGetWindowManager();
VEX::XC_STRING_TABLE &fGetStringTable();

} // namespace game
