/*
 * Builds MenuTest, the menu suites' fixture, and the XML helpers for its data. The constructor
 * fixes the frame time, installs the game's menus, sends every window sound into sounds and makes
 * each new level a logging scene writing to level_log; the destructor ends the shell's run and
 * then clears those hooks. load writes the window files and their list, mounts the data, then
 * loads the game info, the string table and the windows in that order. window_file, button, wlabel
 * and string_table give the documents that load writes.
 */
#include "menu_fixture.hpp"

#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/c_scene.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/players.hpp"
#include "resources/xc_string_table.hpp"

namespace menu_tests {
namespace {

// Logs what the pause window asks of the running level.
class LOGGING_LEVEL : public game::LEVEL_SCENE {
public:
  // The scene holds a reference to the fixture's level_log, so it must not outlive the fixture;
  // the destructor removes the maker that creates it.
  explicit LOGGING_LEVEL(std::vector<std::string> &log) : log(log) {}
  void init() override { log.push_back("init"); }
  void restart() override { log.push_back("restart"); }
  // pause and resume run the base scene's step before logging it.
  void pause() override {
    LEVEL_SCENE::pause();
    log.push_back("pause");
  }
  void resume() override {
    LEVEL_SCENE::resume();
    log.push_back("resume");
  }
  void open_pause_window() override { log.push_back("open_pause_window"); }
  void refresh_hud_counters() override {}
  void close_hud_windows() override { log.push_back("close_hud_windows"); }
  void on_screen_width_changed(int32_t) override {}

private:
  std::vector<std::string> &log;
};

} // namespace

MenuTest::MenuTest() {
  // At 0.02 s a frame, the 40 frames open runs cover 0.8 s, longer than the 0.3 s show time that
  // window_file writes.
  VEX::xcFRAME_DELTA = 0.02f;
  game::install_game_menus();
  VEX_GF::set_window_sound_player(
      [this](const std::string &name) { sounds.push_back(name); });
  game::set_level_scene_maker([this] {
    return std::unique_ptr<game::LEVEL_SCENE>(new LOGGING_LEVEL(level_log));
  });
  game_xml("Menus Test", "Menus");
}

MenuTest::~MenuTest() {
  // The windows point at this test's input and resources.
  game::end_shell_run();
  // The maker's lambda captures this, so it is cleared along with the sound player and menu hooks.
  game::set_level_scene_maker(nullptr);
  VEX_GF::set_window_sound_player(nullptr);
  game::set_menu_hooks(nullptr);
}

void MenuTest::load(
    const std::map<std::string, std::string> &windows,
    const std::vector<std::pair<std::string, std::string>> &strings) {
  std::string list = "<windows>";
  for (const auto &[file, text] : windows) {
    data_file("xml/" + file + ".xml", text);
    // The list names each file with a space where data_file's path has a slash, the same form
    // passed to load_game_info and load_windows below.
    list += "<window file=\"xml " + file + ".xml\"/>";
  }
  data_file("xml/menu_list.xml", list + "</windows>");
  mount();
  ASSERT_TRUE(game::load_game_info("xml game.xml"));
  pugi::xml_document table;
  ASSERT_TRUE(table.load_string(string_table(strings).c_str()));
  // The table is cleared first, so only this call's pairs are in it.
  game::fGetStringTable().clear();
  game::fGetStringTable().load(&table);
  ASSERT_TRUE(game::fGetWindowManager().load_windows("xml menu_list.xml"));
}

VEX_GF::G_WINDOW *MenuTest::window(const std::string &name) {
  return game::fGetWindowManager().find(name);
}

VEX_GF::G_WINDOW *MenuTest::open(const std::string &name) {
  VEX_GF::G_WINDOW *shown = game::fGetWindowManager().show(name);
  // Forty frames of 0.02 s let the window finish its 0.3 s opening.
  frames(40);
  return shown;
}

void MenuTest::frames(int count) {
  for (int i = 0; i < count; ++i)
    game::fGetWindowManager().update();
}

void MenuTest::point_at(int32_t x, int32_t y) {
  input.on_mouse_move(x, y);
}

std::vector<std::string> MenuTest::take_sounds() {
  std::vector<std::string> taken;
  // Swapping leaves sounds empty, so each call returns only the sounds played since the previous
  // one.
  taken.swap(sounds);
  return taken;
}

std::string MenuTest::players_file() const {
  return game::get_settings_folder() + "players.xml";
}

std::string
string_table(const std::vector<std::pair<std::string, std::string>> &strings) {
  pugi::xml_document document;
  // Each pair becomes a Row of two Cells whose Data hold the key and then the text.
  pugi::xml_node table = document.append_child("Workbook")
                             .append_child("Worksheet")
                             .append_child("Table");
  for (const auto &[key, text] : strings) {
    pugi::xml_node row = table.append_child("Row");
    row.append_child("Cell").append_child("Data").text() = key.c_str();
    row.append_child("Cell").append_child("Data").text() = text.c_str();
  }
  std::ostringstream out;
  document.save(out);
  return out.str();
}

std::string window_file(const std::string &type, const std::string &name,
                        const std::string &gui, bool modal,
                        const std::string &extra) {
  // Every window slides down to open and up to close over 0.3 s; extra lands before the GUI
  // element.
  return "<window _type=\"" + type + "\" _name=\"" + name +
         "\" _typeOpen=\"SH_MOVE_DOWN\" _typeClose=\"SH_MOVE_UP\" "
         "_timeShow=\"0.3\" _modal=\"" +
         (modal ? "1" : "0") + "\">" + extra + "<GUI>" + gui +
         "</GUI></window>";
}

std::string button(int32_t id, int32_t x, int32_t y) {
  // Buttons and labels all point at the same none.png texture.
  return "<BUTTON5 ID=\"" + std::to_string(id) +
         "\" TEXTURE=\"xml none.png\"><POSITION>" + std::to_string(x) + " " +
         std::to_string(y) + "</POSITION></BUTTON5>";
}

std::string wlabel(int32_t id, const std::string &text, int32_t x, int32_t y) {
  return "<WLABEL ID=\"" + std::to_string(id) +
         "\" FONT_TEXTURE=\"xml none.png\" FONT=\"xml none.xml\" TEXT=\"" +
         text + "\"><POSITION>" + std::to_string(x) + " " + std::to_string(y) +
         "</POSITION></WLABEL>";
}

} // namespace menu_tests
