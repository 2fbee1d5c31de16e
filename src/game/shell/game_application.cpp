// Sections: construction; the frame and input relays; the developer keys;
// start-up files and title windows; saving and shutdown. The level flow is
// in game_application_level.cpp.
#include "game/shell/game_application.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/menu_hooks.hpp"
#include "game/shell/players.hpp"
#include "game/shell/settings_host.hpp"
#include "platform/xc_message_box.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

// ---- construction ----------------------------------------------------------

GAME_APPLICATION::GAME_APPLICATION() {
  // This order fixes which singletons are built first; fGetPlayers is called only to build the
  // players, and its result is unused.
  windows = &fGetWindowManager();
  fGetPlayers();
  fonts = VEX_GF::fGetFontManager();
  sounds = VEX_GF::fGetSoundManager();
  strings = &fGetStringTable();

  ENGINE_SETTINGS_HOST &host = engine_settings_host();
  host.cursor = this;
  host.windows = windows;
  // The host keeps this lambda with this object captured; the destructor clears it while the host
  // still points here.
  host.on_level_width_changed = [this](int32_t previous_width) {
    if (LEVEL_SCENE *level = get_level_scene())
      level->on_screen_width_changed(previous_width);
  };
}

GAME_APPLICATION::~GAME_APPLICATION() {
  ENGINE_SETTINGS_HOST &host = engine_settings_host();
  // Undone only while the host still points at this object, so the wiring of a later application
  // is left as it is.
  if (host.cursor == this) {
    host.cursor = nullptr;
    host.windows = nullptr;
    host.on_level_width_changed = nullptr;
  }
  letterbox_bars.clear();
}

// ---- frame and input -------------------------------------------------------

int32_t GAME_APPLICATION::update() {
  // The frame delta is scaled by 1000 and the sum is cut toward zero: a clock at 1000 with a delta
  // of 0.0166 becomes 1016.
  gClockMs =
      static_cast<int64_t>(static_cast<double>(gClockMs) +
                           1000.0 * static_cast<double>(VEX::xcFRAME_DELTA));
  if (scene)
    scene->update();
  windows->update();
  sounds->update();
  return 1;
}

void GAME_APPLICATION::render() {
  if (scene)
    scene->render();
  windows->render();
  draw();
  // The bars are drawn last, after the cursor, so they cover everything; the map's key order draws
  // the top bar before the bottom one.
  for (auto &bar : letterbox_bars)
    bar.second->draw();
}

int32_t GAME_APPLICATION::on_key_down(int32_t key) {
  if (scene)
    scene->on_key_down(key);
  windows->on_key_down(key);
  // Developer keys act only after the scene and the windows have handled the same press.
  if (key == KEY_DEBUG_MONEY && developer_mode)
    debug_add_money();
  // The level toggle is refused while a level runs; afterwards the worlds list is refreshed if
  // shown, otherwise the levels list, so the new open state shows at once.
  if (key == KEY_DEBUG_LEVELS && developer_mode && !get_level_scene()) {
    gAllLevelsOpen = !gAllLevelsOpen;
    if (VEX_GF::G_WINDOW *worlds = windows->find_shown("WINDOW_WORLDS"))
      menu_hooks().refresh_worlds(*worlds);
    else if (VEX_GF::G_WINDOW *levels = windows->find_shown("WINDOW_LEVELS"))
      menu_hooks().refresh_levels(*levels);
  }
  return 1;
}

int32_t GAME_APPLICATION::on_key_up(int32_t key) {
  if (scene)
    scene->on_key_up(key);
  windows->on_key_up(key);
  return 1;
}

int32_t GAME_APPLICATION::on_pointer_move() {
  if (scene)
    scene->on_pointer_move();
  windows->on_pointer_move();
  return 1;
}

void debug_add_money() {
  GAME_APPLICATION &application = fGetApplication();
  VEX_GF::G_WINDOW_MANAGER &windows = *application.windows;
  // The letter is being typed into a player name.
  if (windows.is_shown("Players_EditBox"))
    return;
  // Without a current player no money is added, but the HUD, panel and shop are still refreshed.
  if (VEX_GF::gPlayer *player = fGetPlayers().current)
    menu_hooks().add_money(*player, DEBUG_MONEY);
  if (LEVEL_SCENE *level = application.get_level_scene())
    level->refresh_hud_counters();
  if (VEX_GF::G_WINDOW *panel = windows.find_shown("WINDOW_MAIN_PANEL"))
    menu_hooks().refresh_main_panel_money(*panel);
  if (VEX_GF::G_WINDOW *shop = windows.find_shown("WINDOW_SHOP"))
    menu_hooks().refresh_shop(*shop);
}

// Passes the call to the settings host, which the constructor wired to this object.
void GAME_APPLICATION::set_cursor_from_player(const VEX_GF::gPlayer *player) {
  settings_host().set_cursor_from_player(player);
}

// ---- start-up files and title windows --------------------------------------

bool loaded_or_told(bool loaded, const std::string &file) {
  if (!loaded)
    VEX::message_box("The game could not load its file \"" + file +
                         "\" and cannot start properly.",
                     "Flumara");
  return loaded;
}

namespace {

// Answers false when the resource is missing; otherwise the table loads from it and the document
// goes back to the manager.
bool load_strings(VEX::XC_STRING_TABLE &strings, const std::string &name) {
  pugi::xml_document *document = VEX::xcRESOURCE_MANAGER->get_xml(name);
  if (!document)
    return false;
  strings.load(document);
  VEX::xcRESOURCE_MANAGER->release_xml(document);
  return true;
}

} // namespace

bool GAME_APPLICATION::load_startup_files() {
  // The && chain stops at the first failure, so later files are never tried and the player sees
  // one message for that file; has_every_window tells the player itself.
  const bool loaded =
      loaded_or_told(fonts->load("xml fonts.xml"), "xml fonts.xml") &&
      loaded_or_told(sounds->load("xml sounds.xml"), "xml sounds.xml") &&
      loaded_or_told(load_strings(*strings, "xml strings.xml"),
                     "xml strings.xml") &&
      loaded_or_told(windows->load_windows("xml/Windows all_windows.xml"),
                     "xml/Windows all_windows.xml") &&
      has_every_window() &&
      loaded_or_told(load("xml gCursor.xml"), "xml gCursor.xml");
  if (loaded)
    make_letterbox_bars();
  return loaded;
}

// Every way into the game passes the title, and every menu window is
// waited for somewhere (the finish panel after a won level, the comics, the
// shop): without one of them the player would wait for ever.
bool GAME_APPLICATION::has_every_window() const {
  // The load needs both the title and a count of zero left-out windows; if either is missing, the
  // load ends with one message.
  if (windows->find("Title") && windows->left_out_count() == 0)
    return true;
  VEX::message_box("The game could not build all of its windows and ends.",
                   "Flumara");
  return false;
}

void GAME_APPLICATION::make_letterbox_bars() {
  VEX::XC_TEXTURE *pixel =
      VEX::xcRESOURCE_MANAGER->get_texture("graphics/gui white_pixel.png");
  // Indexed by key - BAR_TOP: the top bar, 100 high, is placed at y -100 and the bottom one at y
  // 769, each 1370 wide starting at x -2.
  const float bar_y[] = {-100.0f, 769.0f};
  for (int32_t key : {BAR_TOP, BAR_BOTTOM}) {
    auto bar = std::make_unique<VEX::XC_MESH>(pixel);
    bar->set_size(1370, 100);
    bar->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    bar->set_color(VEX::XS_COLOR(255, 0, 0, 0));
    bar->set_position(-2.0f, bar_y[key - BAR_TOP]);
    // Assigning under the key replaces and frees any bar made by an earlier call.
    letterbox_bars[key] = std::move(bar);
  }
}

namespace {
const char *const TITLE_WINDOWS[] = {"Title", "Options", "Confirm_Exit",
                                     "Players"};
}

bool GAME_APPLICATION::load_title_windows() {
  load_texture();
  windows->unload_all();
  for (const char *name : TITLE_WINDOWS)
    windows->load_window(name);
  return true;
}

bool GAME_APPLICATION::unload_title_windows() {
  for (const char *name : TITLE_WINDOWS)
    windows->unload_window(name);
  return true;
}

// ---- saving and shutdown ---------------------------------------------------

bool GAME_APPLICATION::save_players() {
  const std::string folder = get_settings_folder();
  // Without a per-user folder nothing is written (the player was told).
  return !folder.empty() && fGetPlayers().save(folder);
}

void GAME_APPLICATION::shutdown() {
  // The answer of save_players is not checked, so a failed save does not stop the shutdown.
  unload_texture();
  windows->unload_all();
  fonts->release_textures();
  sounds->release_all();
  save_players();
  delete_scene();
}

} // namespace game
