/*
 * Test harness for the game shell: one shared log that the recording scene, the recording windows
 * and the menu hooks append to, and a fixture that writes a small resource tree and installs those
 * recorders before the shell starts. Each recorder adds one line per call, so a test compares
 * take_log() against the order of calls it expects. SetUp writes the config archive, settings,
 * font, sounds, strings and window files and installs the hooks. start_engine then builds the file
 * system, game object and resource manager in that order, and init_game runs game_on_init on top
 * of them. TearDown ends the shell run first, then clears every hook and global pointer the
 * fixture set.
 */
#include "game_shell/application_fixture.hpp"

#include <pugixml.hpp>

#include <cstdio>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_loader_screen.hpp"
#include "framework/window_sounds.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/settings_host.hpp"
#include "resources/archive_password.hpp"
#include "zip_writer.hpp"

namespace shell_tests {

// A function-local static, so the log exists on first use and every recorder in this file writes
// to the same vector.
std::vector<std::string> &app_log() {
  static std::vector<std::string> log;
  return log;
}

// Swapping empties the shared log and hands back what it held, so each call returns only the
// entries made since the previous call.
std::vector<std::string> take_log() {
  std::vector<std::string> taken;
  taken.swap(app_log());
  return taken;
}

namespace {

void log(const std::string &entry) {
  app_log().push_back(entry);
}

// A window that logs its opening and closing under its own name and ignores GUI events.
class RECORDING_WINDOW : public VEX_GF::G_WINDOW {
public:
  using G_WINDOW::G_WINDOW;
  void on_open_begin() override { log("show " + get_name()); }
  void on_close_begin() override { log("close " + get_name()); }
  void on_gui_event(int32_t) override {}
};

} // namespace

// ---- the recording scene ---------------------------------------------------

RECORDING_SCENE::RECORDING_SCENE() {
  // Dereferences xcRESOURCE_MANAGER, so the manager must already be set (start_engine does this)
  // when the shell makes a scene.
  quad = std::make_unique<VEX::XC_MESH>(
      VEX::xcRESOURCE_MANAGER->get_texture("graphics/gui scene.png"));
  // A 10 by 10 quad anchored at its upper-left corner at (100, 100), drawn on each render.
  quad->set_size(10, 10);
  quad->set_hot_spot(VEX::HS_UL, 0, 0);
  quad->set_position(100, 100);
}
RECORDING_SCENE::~RECORDING_SCENE() {
  // Logged so a test can see at which point the shell drops its scene.
  log("destroyed");
}
void RECORDING_SCENE::update() {
  log("update");
}
void RECORDING_SCENE::render() {
  log("render");
  quad->draw();
}
void RECORDING_SCENE::init() {
  // Logs the current level number, so a test can check which level the shell set before calling
  // init or restart.
  log("init " + std::to_string(game::gCurrentLevel));
}
void RECORDING_SCENE::restart() {
  log("restart " + std::to_string(game::gCurrentLevel));
}
void RECORDING_SCENE::on_pointer_move() {
  log("pointer");
}
void RECORDING_SCENE::on_key_down(int32_t key) {
  log("key down " + std::to_string(key));
}
void RECORDING_SCENE::on_key_up(int32_t key) {
  log("key up " + std::to_string(key));
}
void RECORDING_SCENE::start() {
  log("start");
}
void RECORDING_SCENE::stop() {
  log("stop");
}
void RECORDING_SCENE::pause() {
  log("pause");
  // Logs and then runs the base pause, so the scene's own pausing still happens.
  LEVEL_SCENE::pause();
}
void RECORDING_SCENE::resume() {
  log("resume");
  LEVEL_SCENE::resume();
}
void RECORDING_SCENE::open_pause_window() {
  log("pause window");
  // Logs and then calls pause, so the log shows "pause window" followed by "pause".
  pause();
}
void RECORDING_SCENE::refresh_hud_counters() {
  log("hud counters");
}
void RECORDING_SCENE::close_hud_windows() {
  log("close hud");
}
void RECORDING_SCENE::on_screen_width_changed(int32_t previous_width) {
  log("width from " + std::to_string(previous_width));
}

// ---- the recording menus ---------------------------------------------------

std::unique_ptr<VEX_GF::G_WINDOW>
RECORDING_MENUS::create_window(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  // Windows whose _type is TEST become recorders; every other type, here Confirm_Exit and
  // Players_EditBox, goes to the game's own window factory.
  if (std::string(root.attribute("_type").as_string()) == "TEST")
    return std::make_unique<RECORDING_WINDOW>(root);
  return game::create_framework_window(document);
}
void RECORDING_MENUS::refresh_worlds(VEX_GF::G_WINDOW &window) {
  log("refresh worlds " + window.get_name());
}
void RECORDING_MENUS::refresh_levels(VEX_GF::G_WINDOW &window) {
  log("refresh levels " + window.get_name());
}
void RECORDING_MENUS::refresh_main_panel_money(VEX_GF::G_WINDOW &window) {
  log("refresh money " + window.get_name());
}
void RECORDING_MENUS::refresh_shop(VEX_GF::G_WINDOW &window) {
  log("refresh shop " + window.get_name());
}
void RECORDING_MENUS::switch_main_panel_tab(VEX_GF::G_WINDOW &window,
                                            int32_t tab) {
  log("tab " + std::to_string(tab) + " " + window.get_name());
}
void RECORDING_MENUS::ask_new_player_if_none(VEX_GF::G_WINDOW &window) {
  log("ask player " + window.get_name());
}
void RECORDING_MENUS::add_money(VEX_GF::gPlayer &player, int32_t amount) {
  // Records the amount and the player's name in UTF-8 and does nothing else.
  log("money " + std::to_string(amount) + " " + player.get_name_utf8());
}

// ---- the fixture -----------------------------------------------------------

namespace {

// A strings table in spreadsheet XML with a single row that pairs the key button_yes with its
// text.
const char *const STRINGS = R"(<?xml version="1.0" encoding="utf-8"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet><Table>
<Row><Cell><Data ss:Type="String">button_yes</Data></Cell>
<Cell><Data ss:Type="String">Yes</Data></Cell></Row>
</Table></Worksheet></Workbook>)";

// A font description with a line height of 20 and one glyph entry, enough for text to load and
// measure.
const char *const FONT = R"(<font><common lineHeight="20"/><chars>
<char id="65" x="0" y="0" width="10" height="14" xadvance="12"/>
</chars></font>)";

// The menu windows the shell opens by name, as stand-ins, and the two
// windows it tests by class.
const char *const STAND_INS[] = {
    "Back",         "Title",         "Logo",          "WINDOW_MAIN_PANEL",
    "WINDOW_SHOP",  "WINDOW_WORLDS", "WINDOW_LEVELS", "WINDOW_COMICS4",
    "WINDOW_PAUSE", "Options",       "Players"};

// Window file text: shown and closed at once with no show time, at the given layer, with a 20 by
// 20 white-pixel background and no controls.
std::string window_file(const std::string &type, const std::string &name,
                        const std::string &layer) {
  return "<window _type='" + type + "' _name='" + name +
         "' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' _timeShow='0' "
         "layer='" +
         layer +
         "'><background SIZE='20 20'>graphics/gui white_pixel.png"
         "</background><GUI/></window>";
}

} // namespace

void ApplicationTest::SetUp() {
  MediaFixture::SetUp();
  // Set here for code that runs before start_engine; start_engine sets them again because making
  // XC_GAME clears them.
  VEX::xcRENDERER = renderer.get();
  VEX::xcINPUT = &input;
  // A fixed frame delta, so anything timed advances by the same amount on every update in every
  // run.
  VEX::xcFRAME_DELTA = 0.25f;
  // Drops entries left over from an earlier test.
  take_log();
  // User data goes under the scratch folder; user_folder() adds the company and product subfolders
  // named in game.xml.
  xdg.set(temp.file("userdata"));
  game::set_settings_host(&host);
  game::set_menu_hooks(&menus);
  // Every level scene the shell makes is a RECORDING_SCENE, so its calls reach the log.
  game::set_level_scene_maker(
      [] { return std::make_unique<RECORDING_SCENE>(); });
  VEX_GF::set_window_sound_player(
      [](const std::string &name) { log("sound " + name); });

  // The config archive holds config.xml deflated under the archive password and is stored at
  // xml/Config.
  zipwriter::ZIP_WRITER config;
  config.add("Config/config.xml", file_fixtures::bytes_of("<config/>"),
             zipwriter::ZIP_METHOD::DEFLATED, VEX::archive_password());
  const std::vector<uint8_t> zip = config.finish();
  text("xml/Config", std::string(zip.begin(), zip.end()));
  text("xml/game.xml", "<game><company value='TestCo'/>"
                       "<product value='ShellTest'/></game>");
  text("xml/Settings.xml",
       "<screen fullscreen='false' width='1024' height='768'/>");
  // Resource names are a repository, a space and the file name: "graphics/gui scene.png" is the
  // file graphics/gui/scene.png written below.
  text("xml/resource_list.xml",
       "<resources><repository value='graphics/gui'/>"
       "<repository value='xml/Windows'/><repository value='fonts'/>"
       "</resources>");
  text("xml/fonts.xml",
       "<fonts><font name='f' texture='fonts f.png' xml='fonts f.xml'/>"
       "</fonts>");
  text("fonts/f.xml", FONT);
  image("fonts/f.png", 16, 16);
  text("xml/sounds.xml", "<sounds><sound name='sound_gui_window' "
                         "path='sounds none.ogg' buffcount='2' "
                         "streamed='true'/></sounds>");
  text("xml/strings.xml", STRINGS);
  std::string list = "<windows>";
  int layer = 0;
  // Each named window gets the next layer from 0 upward in list order, 0 to 10 for the eleven
  // names, and is added to all_windows.xml.
  for (const char *name : STAND_INS) {
    text(std::string("xml/Windows/") + name + ".xml",
         window_file("TEST", name, std::to_string(layer++)));
    list += std::string("<window file='xml/Windows ") + name + ".xml'/>";
  }
  // Both framework windows sit at layer 20, above all eleven recording windows.
  text("xml/Windows/Confirm_Exit.xml",
       window_file("G_WINDOW_CONFIRM", "Confirm_Exit", "20"));
  text("xml/Windows/Players_EditBox.xml",
       window_file("G_WINDOW_EDITBOX", "Players_EditBox", "20"));
  list += "<window file='xml/Windows Confirm_Exit.xml'/>"
          "<window file='xml/Windows Players_EditBox.xml'/></windows>";
  text("xml/Windows/all_windows.xml", list);
  text("xml/gCursor.xml", "<cursor><file>graphics/gui cursor.png</file>"
                          "</cursor>");
  image("graphics/gui/cursor.png", 8, 8);
  image("graphics/gui/white_pixel.png", 1, 1);
  image("graphics/gui/scene.png", 4, 4);
  image("graphics/splash/one.png", 64, 32);
  image("graphics/splash/two.png", 64, 32);
  text("xml/screen_loading.xml",
       "<screen_loading><splashes time_per_splash='1' time_fade='0.1'>"
       "<splash><FILE>graphics/splash/one.png</FILE></splash>"
       "<splash><FILE>graphics/splash/two.png</FILE></splash>"
       "</splashes></screen_loading>");
}

void ApplicationTest::TearDown() {
  // Before the resource manager and the renderer the run was made over go.
  game::end_shell_run();
  // Clearing the hooks and pointers keeps the next test from reaching objects this fixture freed.
  VEX_GF::set_window_sound_player(nullptr);
  game::set_level_scene_maker(nullptr);
  game::set_menu_hooks(nullptr);
  game::set_settings_host(nullptr);
  VEX::xcGAME = nullptr;
  VEX::xcFILE_SYSTEM = nullptr;
  VEX::xcRENDERER = nullptr;
  VEX::xcINPUT = nullptr;
  MediaFixture::TearDown();
}

void ApplicationTest::start_engine() {
  // The file system is rooted at the scratch folder, where SetUp wrote the data files.
  fs = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
  // Made first: it clears the engine's service pointers.
  game_object = std::make_unique<VEX::XC_GAME>(fs.get());
  // Set again after the game object is made, since its constructor cleared them.
  VEX::xcGAME = game_object.get();
  VEX::xcRENDERER = renderer.get();
  VEX::xcINPUT = &input;
  factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
  // The manager reads through the file system and builds textures through the factory, so both
  // must exist first.
  manager =
      std::make_unique<VEX::XC_RESOURCE_MANAGER>(*fs, factory.get(), nullptr);
  VEX::xcRESOURCE_MANAGER = manager.get();
  VEX::xcGAME->running = true;
}

int32_t ApplicationTest::init_game() {
  start_engine();
  return game::game_on_init();
}

void ApplicationTest::run_splashes() {
  // At most 40 updates, stopping as soon as the loader is done; the assertion fails if the
  // splashes are still running after 40.
  for (int i = 0; i < 40 && game::gLoaderActive; ++i)
    game::game_on_update();
  ASSERT_FALSE(game::gLoaderActive);
}

void ApplicationTest::remove_data_file(const std::string &path) {
  // The result of std::remove is ignored, so naming a file that is not there is harmless.
  std::remove(temp.file("Resources/" + path).c_str());
}

std::string ApplicationTest::user_folder() const {
  // The company and product folders match the values written to game.xml in SetUp.
  return temp.file("userdata/TestCo/ShellTest/");
}

} // namespace shell_tests
