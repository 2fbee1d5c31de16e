// The game's own HUD and close-up data, as the build lays it out in
// Resources/, read through the real resource manager, window managers,
// configuration store and string table: every HUD window list builds its
// windows into the HUD classes with the widgets they look up, each pack has
// a close-up with frames up to its loop start, the keys of winning, bonuses,
// trophies and the close-up are configured, the texts exist and the sounds
// the HUD plays are listed.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_manager.hpp"
#include "game/level/hud/close_up_window.hpp"
#include "game/level/hud/hud_button_completion.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_button_pause.hpp"
#include "game/level/hud/hud_interface_bottom_panel.hpp"
#include "game/level/hud/hud_panel_money.hpp"
#include "game/level/hud/hud_panel_press.hpp"
#include "game/level/hud/hud_panel_tape.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"
#include "game/level/hud/hud_panel_tutorial.hpp"
#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "game/level/tutorial.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_input.hpp"
#include "resources/game_config.hpp"
#include "resources/shipped_data_fixture.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"
#include "shipped_hud_fixture.hpp"

namespace game {
namespace {

using VEX_GF::G_WINDOW;

// Builds the level's window classes by the window file's _type.
std::unique_ptr<G_WINDOW> build_level_window(const pugi::xml_document &file,
                                             LEVEL_HUD_HOST &host) {
  const pugi::xml_node root = file.document_element();
  const std::string type = root.attribute("_type").value();
  if (type == "HUD_PANEL_MONEY")
    return std::make_unique<HUD_PANEL_MONEY>(root);
  if (type == "HUD_PANEL_TAPE")
    return std::make_unique<HUD_PANEL_TAPE>(root);
  if (type == "HUD_INTERFACE_BOTTOM_PANEL")
    return std::make_unique<HUD_INTERFACE_BOTTOM_PANEL>(root);
  if (type == "HUD_PANEL_PRESS")
    return std::make_unique<HUD_PANEL_PRESS>(root);
  if (type == "HUD_BUTTON_PAUSE")
    return std::make_unique<HUD_BUTTON_PAUSE>(root, host);
  if (type == "HUD_BUTTON_COMPLETION")
    return std::make_unique<HUD_BUTTON_COMPLETION>(root, host);
  if (type == "HUD_BUTTON_DESTRUCTION")
    return std::make_unique<HUD_BUTTON_DESTRUCTION>(root, host);
  if (type == "HUD_PANEL_WATER_INDICATOR")
    return std::make_unique<HUD_PANEL_WATER_INDICATOR>(root);
  if (type == "HUD_PANEL_WATER_INSCRIPTION")
    return std::make_unique<HUD_PANEL_WATER_INSCRIPTION>(root, host);
  if (type == "HUD_PANEL_TROPHY")
    return std::make_unique<HUD_PANEL_TROPHY>(root, host);
  if (type == "CLOSE_UP_WINDOW")
    return std::make_unique<CLOSE_UP_WINDOW>(root, host);
  if (type == "HUD_PANEL_TUTORIAL")
    return std::make_unique<HUD_PANEL_TUTORIAL>(root, host);
  return nullptr;
}

class ShippedHudData : public test::SHIPPED_HUD_FIXTURE {
protected:
  std::unique_ptr<VEX_GF::G_WINDOW_MANAGER>
  windows_of(const std::string &list) {
    auto built = std::make_unique<VEX_GF::G_WINDOW_MANAGER>(
        [this](const pugi::xml_document &file) {
          return build_level_window(file, host);
        });
    EXPECT_TRUE(built->load_windows(list)) << list;
    return built;
  }
};

// The widgets each HUD window looks up: image 'i', button 'b', label 'l'.
const std::map<std::string, std::map<int32_t, char>> HUD_WIDGETS = {
    {"HUD_PAUSE", {{1, 'b'}}},
    {"HUD_COMPLETION", {{1, 'b'}, {11, 'l'}}},
    {"HUD_DESTRUCTION", {{1, 'b'}, {2, 'b'}, {3, 'b'}, {12, 'l'}, {32, 'l'}}},
    {"HUD_MONEY", {{2, 'l'}}},
    {"HUD_WATER_INDICATOR", {{1, 'i'}, {3, 'i'}, {4, 'i'}, {6, 'i'}}},
    {"HUD_WATER_INSCRIPTION", {{1, 'l'}}},
    {"HUD_TROPHY",
     {{1, 'l'},
      {2, 'l'},
      {3, 'l'},
      {4, 'l'},
      {11, 'i'},
      {12, 'i'},
      {13, 'i'},
      {111, 'i'},
      {112, 'i'},
      {113, 'i'},
      {114, 'i'},
      {115, 'i'},
      {116, 'i'}}},
    {"HUD_TAPE", {{1, 'i'}, {2, 'i'}}},
    {"HUD_PRESS",
     {{1, 'i'},
      {2, 'i'},
      {3, 'i'},
      {4, 'i'},
      {5, 'i'},
      {10, 'l'},
      {12, 'i'},
      {13, 'i'},
      {14, 'i'},
      {15, 'i'},
      {25, 'i'}}},
    {"HUD_BOTTOM_PANEL", {}},
    {"HUD_TUTORIAL", {{1, 'b'}, {3, 'l'}}},
};

bool has_widget(G_WINDOW &window, int32_t id, char kind) {
  switch (kind) {
  case 'i':
    return find_image(window, id) != nullptr;
  case 'b':
    return find_button(window, id) != nullptr;
  default:
    return find_label(window, id) != nullptr;
  }
}

TEST_F(ShippedHudData, BothHudListsBuildEveryWindowWithItsWidgets) {
  const auto hud = windows_of("xml/Game HUDwindows.xml");
  const auto bottom = windows_of("xml/Game HUDwindows_press_tape.xml");
  for (const auto &[name, widgets] : HUD_WIDGETS) {
    SCOPED_TRACE(name);
    G_WINDOW *window = hud->find(name) ? hud->find(name) : bottom->find(name);
    ASSERT_NE(window, nullptr);
    for (const auto &[id, kind] : widgets)
      EXPECT_TRUE(has_widget(*window, id, kind)) << "widget " << id;
  }
  EXPECT_NE(dynamic_cast<PRESS_PANEL *>(bottom->find("HUD_PRESS")), nullptr);
  EXPECT_NE(dynamic_cast<HUD_PANEL_TUTORIAL *>(hud->find("HUD_TUTORIAL")),
            nullptr);
  // The sectors are the gauge's 130-pixel squares.
  G_WINDOW *gauge = hud->show("HUD_WATER_INDICATOR");
  for (int32_t id : {3, 4}) {
    const VEX::XS_VECTOR2 size = quad_size(*find_image(*gauge, id));
    EXPECT_EQ(size.x, HUD_PANEL_WATER_INDICATOR::SECTOR_SIZE) << id;
    EXPECT_EQ(size.y, HUD_PANEL_WATER_INDICATOR::SECTOR_SIZE) << id;
  }
}

TEST_F(ShippedHudData, EveryPackHasACloseUpWithFramesUpToItsLoopStart) {
  const auto close_ups = windows_of("xml/Game CloseUpWindows.xml");
  for (int32_t pack = 1; pack <= 9; ++pack) {
    SCOPED_TRACE(pack);
    CLOSE_UP_WINDOW *close_up = show_pack_close_up(*close_ups, pack);
    ASSERT_NE(close_up, nullptr);
    EXPECT_GE(close_up->frame_count(), CLOSE_UP_WINDOW::loop_start_frame(pack));
    EXPECT_NE(find_image(*close_up, CLOSE_UP_WINDOW::PICTURE), nullptr);
  }
  EXPECT_EQ(show_pack_close_up(*close_ups, 10), nullptr);
}

TEST_F(ShippedHudData, WinningBonusTrophyAndCloseUpKeysAreConfigured) {
  for (const char *key :
       {"numberOfPointsPerRemainingSecond", "maximumNumberOfCompletionBonus",
        "maximumNumberOfDestructionBonus", "shop_6_upgrade1_value",
        "shop_8_upgrade1_value", "specialPipe_getScoreProbability",
        "specialPipe_getCompletionBonusProbability",
        "specialPipe_getScoreProbability_scoreValue",
        "timeOfShowingTrophyWindow"})
    EXPECT_GT(config.get_int(key), 0) << key;
  EXPECT_LE(config.get_int("specialPipe_getScoreProbability") +
                config.get_int("specialPipe_getCompletionBonusProbability"),
            100);
  for (const char *key :
       {"closeUpAnimationFrameTime", "closeUpAnimationTotalTimeAfterFirstPlay",
        "closeUpShowScaleTime"})
    EXPECT_GT(config.get_float(key), 0.0f) << key;
  // The inscription's flight needs more time than its wait in the middle.
  EXPECT_GT(config.get_int("totalWaterInscriptionFlyTime"),
            config.get_int("waterInscriptionDelayTimeInCenter"));
}

TEST_F(ShippedHudData, EveryTrophyAndHudTextExists) {
  const std::wstring missing = L"etwas";
  for (const char *key :
       {"hurry_warning", "equipment_connect", "hud_water_inscription"})
    EXPECT_NE(strings.get_wide(key), missing) << key;
  for (int32_t n = 1; n <= TROPHY_COUNT; ++n)
    for (const char *part :
         {"_title", "_description", "_progress", "_reward"}) {
      const std::string key = "trophy_item" + std::to_string(n) + part;
      EXPECT_NE(strings.get_wide(key), missing) << key;
    }
}

TEST_F(ShippedHudData, TheTutorialsPanelArrowAndTextsLoad) {
  const auto hud = windows_of("xml/Game HUDwindows.xml");
  G_WINDOW *window = hud->find("HUD_TUTORIAL");
  ASSERT_NE(window, nullptr);
  auto *panel = dynamic_cast<VEX::XC_GUI_PANEL *>(window->get_gui().find(2000));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->input.movable);
  VEX::XC_TEXTURE *arrow = manager->get_texture(TUTORIAL::ARROW_TEXTURE);
  ASSERT_NE(arrow, manager->default_texture());
  EXPECT_EQ(arrow->size.x, 48);
  EXPECT_EQ(arrow->size.y, 48);
  manager->release_texture(arrow);
  for (int32_t n = 1; n <= 10; ++n) {
    const std::string key = TUTORIAL::text_id(std::to_string(n));
    EXPECT_NE(strings.get_wide(key), L"etwas") << key;
  }
}

// The flying line crosses the middle of the screen, where a tutorial
// step's panel or the trophy pop-up may stand: it is drawn over both, so
// the player reads that the water has started or the third star is gone.
TEST_F(ShippedHudData, TheFlyingLineIsDrawnOverTheTutorialAndTheTrophy) {
  const auto hud = windows_of("xml/Game HUDwindows.xml");
  // Shown first, so that only its layer can bring it to the front.
  const std::vector<std::string> names = {"HUD_WATER_INSCRIPTION",
                                          "HUD_TUTORIAL", "HUD_TROPHY"};
  for (const std::string &name : names)
    ASSERT_NE(hud->show(name), nullptr) << name;
  // The manager draws its shown windows from the back of the list.
  const std::vector<G_WINDOW *> &shown = hud->shown_windows();
  ASSERT_EQ(shown.size(), names.size());
  EXPECT_EQ(shown.front()->get_name(), "HUD_WATER_INSCRIPTION");
}

TEST_F(ShippedHudData, TheSoundsTheHudPlaysAreListed) {
  pugi::xml_document *sounds = manager->get_xml("xml sounds.xml");
  ASSERT_NE(sounds, nullptr);
  std::map<std::string, bool> listed;
  for (const pugi::xml_node &sound : sounds->child("sounds").children("sound"))
    listed[sound.attribute("name").value()] = true;
  manager->release_xml(sounds);
  for (const char *name :
       {"sound_gui_window", "sound_button_click", "sound_get_trophy",
        "sound_level_finished", "sound_money_received", "sound_bonus_fill",
        "sound_bonus_destroy", "sound_receive_bonus_reward",
        "sound_equip_connect", "sound_tube_place", "sound_tube_wrong"})
    EXPECT_TRUE(listed[name]) << name;
}

} // namespace
} // namespace game
