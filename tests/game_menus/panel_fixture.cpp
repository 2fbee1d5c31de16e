/*
 * Builds a single game setup for the whole test process and a fresh starting state for each test.
 * SetUpTestSuite creates a recording renderer, fixes the screen size, and copies the shipped
 * window files into a scratch data folder together with a list that names them. It also writes a
 * password-protected configuration archive, mounts the folder, loads the configuration and a
 * string table built from STRINGS, installs the game's menu hooks and loads the windows. The
 * window manager is global, so SetUp closes every window, lets them settle and only then resets
 * the clock, the current world and level, the sound and music recorders and the one current
 * player. The remaining helpers ask the window manager, or one window's widgets, about what is
 * shown.
 */
#include "game_menus/panel_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/window_data.hpp"
#include "framework/window_sounds.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/menu_hooks.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"
#include "zip_writer.hpp"

namespace menu_tests {
namespace {

// Each name is read from data/files/xml/Windows in the source tree and listed in panels.xml.
const char *const WINDOW_FILES[] = {
    "main_panel.xml", "worlds.xml", "levels.xml",  "shop.xml",
    "trophies.xml",   "finish.xml", "comics1.xml", "comics2.xml",
    "comics3.xml",    "comics4.xml"};

// The archive entry is written with this password and the repository is opened with it, so both
// uses have to match.
const char *const CONFIG_PASSWORD = "panel fixture";

// The values the tests rely on; the shipped configuration is checked by the
// shipped-data test.
const char *const CONFIG = R"(<config>
  <maximumNumberOfDestructionBonus text="3"/>
  <maximumNumberOfCompletionBonus text="3"/>
  <shop_1_numberOfUpgrades text="1"/> <shop_2_numberOfUpgrades text="1"/>
  <shop_3_numberOfUpgrades text="1"/> <shop_4_numberOfUpgrades text="1"/>
  <shop_5_numberOfUpgrades text="3"/> <shop_6_numberOfUpgrades text="3"/>
  <shop_7_numberOfUpgrades text="3"/> <shop_8_numberOfUpgrades text="3"/>
  <shop_9_numberOfUpgrades text="3"/> <shop_10_numberOfUpgrades text="1"/>
  <shop_11_numberOfUpgrades text="1"/> <shop_12_numberOfUpgrades text="0"/>
  <shop_13_numberOfUpgrades text="1"/>
  <shop_8_upgrade1_value text="1"/> <shop_8_upgrade2_value text="2"/>
  <shop_8_upgrade3_value text="3"/>
  <shop_11_upgrade1_value text="10"/>
  <shop_13_upgrade1_value text="500"/>
  <trophy_15_numberOfRanks text="1"/>
  <trophy_15_rank1_condition text="5"/>
  <trophy_7_numberOfRanks text="3"/>
  <trophy_7_rank1_condition text="10"/> <trophy_7_rank2_condition text="50"/>
  <trophy_7_rank3_condition text="100"/>
  <trophy_8_numberOfRanks text="3"/>
  <trophy_8_rank1_condition text="5"/> <trophy_8_rank2_condition text="10"/>
  <trophy_8_rank3_condition text="20"/>
  <trophy_8_rank1_reward text="100"/> <trophy_8_rank2_reward text="200"/>
  <trophy_8_rank3_reward text="300"/>
  <trophy_13_numberOfRanks text="1"/> <trophy_13_rank1_condition text="5"/>
  <trophy_1_numberOfRanks text="1"/> <trophy_1_rank1_condition text="3"/>
  <comicsFrameTime text="1.0"/>
  <comicsTimeTillNextFrame text="0.5"/>
</config>)";

// Key and English text pairs for the string table. These are the only strings the tests can look
// up.
const std::pair<const char *, const char *> STRINGS[] = {
    {"menu_money", "%d"},
    {"menu_stars", "%d / %d"},
    {"menu_number", "0"},
    {"menu_page", "%d/%d"},
    {"shop_money", "%d"},
    {"trophy_item1_description", "%d"},
    {"trophy_item7_description", "%d"},
    {"trophy_item7_reward", "%d"},
    {"trophy_item8_description", "%d"},
    {"trophy_item8_reward", "%d"},
    {"trophy_item13_description", "%d"},
    {"trophy_progress", "%d of %d"},
    {"finish_money", "%d / %d"},
    {"finish_first_win", "first"},
    {"finish_score", "%d"},
    {"finish_best", "%d"},
    {"shop_item1_price1", "60"},
    {"shop_item2_price1", "240"},
    {"shop_item5_price1", "155"},
    {"shop_item5_price2", "400"},
    {"shop_item5_price3", "900"},
    {"shop_item5_description3", "third"},
    {"shop_item6_price1", "100"},
    {"shop_item8_price1", "100"},
    {"shop_item9_price1", "220"},
    {"shop_item10_price1", "700"},
    {"shop_item11_price1", "200"},
    {"shop_item12_price0", "30"},
    {"shop_item12_price1", "70"},
    {"shop_item7_price1", "twelve"},
};

// A file that cannot be opened gives an empty string rather than an error.
std::string read_text(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds a spreadsheet XML workbook: a header row "key" and "english", then one row per STRINGS
// pair, in the form the string table loads.
std::string strings_sheet() {
  std::string rows;
  auto cell = [](const std::string &text) {
    return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
  };
  rows += "<Row>" + cell("key") + cell("english") + "</Row>";
  for (const auto &[key, text] : STRINGS)
    rows += "<Row>" + cell(key) + cell(text) + "</Row>";
  return "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
         "<Worksheet><Table>" +
         rows + "</Table></Worksheet></Workbook>";
}

// Objects that live for the rest of the process once the suite is set up. The strings document
// stays alive as long as the table loaded from it may need it.
struct SUITE {
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  std::unique_ptr<framework_tests::WINDOW_DATA> data;
  pugi::xml_document strings;
  VEX::XC_INPUT input;
};
// Set once and never deleted; the guard in SetUpTestSuite relies on it staying non-null.
SUITE *suite = nullptr;

// The error_code overload keeps a failed removal at exit from throwing.
struct FOLDER_REMOVER {
  std::string path;
  ~FOLDER_REMOVER() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

} // namespace

// Every name seen stays in the map: stopping a name that was never played stores false for it.
void MUSIC_RECORDER::play_looped(const std::string &name) {
  playing[name] = true;
}
void MUSIC_RECORDER::stop(const std::string &name) {
  playing[name] = false;
}
// A name that was never played or stopped counts as not playing.
bool MUSIC_RECORDER::is_playing(const std::string &name) const {
  const auto found = playing.find(name);
  return found != playing.end() && found->second;
}

void PanelTest::SetUpTestSuite() {
  // Once per process: the game's window manager keeps its windows, and
  // their widgets the input state, to the end. Still reachable then, so the
  // suite is not a leak.
  if (suite)
    return;
  suite = new SUITE;
  suite->renderer = std::make_unique<VEX::XC_RENDERER>(
      std::make_unique<VEX::XC_RECORDING_DEVICE>());
  // init must answer 1, or the suite stops here.
  ASSERT_EQ(suite->renderer->init(nullptr, 0.1f, 0.0f), 1);
  VEX::set_logical_screen_size(1024, 768);
  VEX::set_gui_screen_size(1024, 768);
  // 0.02 s a frame matches the 20 ms that settle adds to the game clock.
  VEX::xcFRAME_DELTA = 0.02f;
  suite->data = std::make_unique<framework_tests::WINDOW_DATA>();
  // The suite's objects stay to the end, but its data folder is removed
  // when the process ends normally.
  static const FOLDER_REMOVER remove_at_exit{suite->data->folder()};
  std::string list = "<windows>";
  for (const char *file : WINDOW_FILES) {
    suite->data->write(file, read_text(std::string(FLUMARA_SOURCE_DIR) +
                                       "/data/files/xml/Windows/" + file));
    // The list refers to each copied file under the "xml " prefix that panels.xml is loaded
    // through below.
    list += std::string("<window file=\"xml ") + file + "\"/>";
  }
  suite->data->write("panels.xml", list + "</windows>");
  // The configuration goes into the data folder as a deflated zip named "Config", encrypted with
  // CONFIG_PASSWORD.
  zipwriter::ZIP_WRITER archive;
  archive.add("Config/config.xml", file_fixtures::bytes_of(CONFIG),
              zipwriter::ZIP_METHOD::DEFLATED, CONFIG_PASSWORD);
  const std::vector<uint8_t> zip = archive.finish();
  suite->data->write("Config", std::string(zip.begin(), zip.end()));
  // Mounting comes before add_repository and gameCONFIG.load, which read from the mounted folder.
  suite->data->mount(*suite->renderer);
  ASSERT_EQ(
      VEX::xcRESOURCE_MANAGER->add_repository("xml/Config", CONFIG_PASSWORD),
      1);
  VEX::gameCONFIG.load();
  ASSERT_TRUE(suite->strings.load_string(strings_sheet().c_str()));
  // Clearing first leaves the table holding only the STRINGS pairs.
  game::fGetStringTable().clear();
  game::fGetStringTable().load(&suite->strings);
  // The game's own hooks and factory, the panels' types included.
  game::install_game_menus();
  ASSERT_TRUE(game::fGetWindowManager().load_windows("xml panels.xml"));
}

// Closes everything and runs 60 frames so every window finishes sliding out before the process
// ends.
void PanelTest::TearDownTestSuite() {
  game::fGetWindowManager().close_all();
  settle();
}

void PanelTest::SetUp() {
  ASSERT_NE(suite, nullptr);
  // Settling runs first because it advances the clock by 1200 ms; the clock is reset to 0 only
  // afterwards.
  game::fGetWindowManager().close_all();
  settle();
  game::gClockMs = 0;
  game::gCurrentWorld = 1;
  game::gCurrentLevel = 1;
  // The lambda captures this test. TearDown clears it so a later test's sounds never reach a
  // destroyed object.
  VEX_GF::set_window_sound_player(
      [this](const std::string &name) { sounds.push_back(name); });
  game::set_menu_music(&music);
  game::fGetPlayers().clear();
  profile = game::create_player(L"Tess");
  ASSERT_NE(profile, nullptr);
  game::fGetPlayers().current = profile;
  // Only level 1 starts unlocked, with no stars anywhere.
  open_levels(1);
}

void PanelTest::TearDown() {
  VEX_GF::set_window_sound_player(nullptr);
  game::set_menu_music(nullptr);
}

// Unlocks levels 1 through last and locks the rest; the stars fill from level 1 on. For example,
// (3, {2, 1}) opens levels 1 to 3 with 2, 1 and 0 stars and locks level 4 onwards.
void PanelTest::open_levels(int32_t last, const std::vector<int32_t> &stars) {
  for (int32_t level = 1; level <= game::gPlayer_Pluvo::LEVEL_COUNT; ++level) {
    auto &record = profile->levels[level];
    // Missing records are created, so each level from 1 to LEVEL_COUNT has one afterwards.
    if (!record)
      record = std::make_unique<game::PLAYER_LEVEL_RECORD>();
    record->id = level;
    record->lock = level > last;
    record->stars = level <= static_cast<int32_t>(stars.size())
                        ? stars[static_cast<size_t>(level - 1)]
                        : 0;
  }
}

// Each frame advances the clock 20 ms before the update, so the default 60 frames covers 1.2 s.
void PanelTest::settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    game::gClockMs += 20;
    game::fGetWindowManager().update();
  }
}

VEX_GF::G_WINDOW *PanelTest::show(const std::string &name) {
  return game::fGetWindowManager().show(name);
}
VEX_GF::G_WINDOW *PanelTest::find(const std::string &name) {
  return game::fGetWindowManager().find(name);
}
bool PanelTest::shown(const std::string &name) {
  return game::fGetWindowManager().is_shown(name);
}

std::vector<std::string> PanelTest::shown_names() {
  std::vector<std::string> names;
  for (const VEX_GF::G_WINDOW *window :
       game::fGetWindowManager().shown_windows())
    names.push_back(window->get_name());
  return names;
}

// Gives "-" when there is no widget with that id or when the widget is not a wide label.
std::wstring PanelTest::text(VEX_GF::G_WINDOW &window, int32_t id) {
  auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(window.get_gui().find(id));
  return label ? label->get_text() : L"-";
}

// A missing widget counts as hidden.
bool PanelTest::visible(VEX_GF::G_WINDOW &window, int32_t id) {
  const VEX::XC_GUI_OBJECT *widget = window.get_gui().find(id);
  return widget && widget->visible;
}

// Gives -1 when there is no widget with that id or when it is not a BUTTON5.
int32_t PanelTest::button_state(VEX_GF::G_WINDOW &window, int32_t id) {
  auto *button = dynamic_cast<VEX::XC_GUI_BUTTON5 *>(window.get_gui().find(id));
  return button ? button->get_state() : -1;
}

} // namespace menu_tests
