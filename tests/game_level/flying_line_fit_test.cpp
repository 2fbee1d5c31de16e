// The lines that fly across the level (HUD_WATER_INSCRIPTION's label 1), as
// the build lays out the game's data: every text the panel shows, with every
// number of seconds a configured pump gives back and the most one click can
// give (every pump of a shipped level joined at once), drawn with the game's
// font by the panel's own flight code while it waits in the middle of the
// screen, lies whole on the screen at both widths. The panel neither scales
// nor pulses the line, so it is as wide all along its flight; the wait in the
// middle is where it must be read whole.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/screen_sizes.hpp"
#include "bots/screen_size.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field/level_description.hpp"
#include "game/field/resource_level_document_source.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui_dump/layout_fit.hpp"
#include "level_pumps.hpp"
#include "resources/archive_password.hpp"
#include "resources/xc_resource_manager.hpp"
#include "shipped_hud_fixture.hpp"

namespace game {
namespace {

constexpr const char *LINE_WINDOW = "HUD_WATER_INSCRIPTION";

// One text the panel flies, and how the level starts it.
struct LINE {
  std::string what;
  std::function<void(WATER_INSCRIPTION_PANEL &)> start;
};

class FlyingLineFit : public test::SHIPPED_HUD_FIXTURE {
protected:
  void TearDown() override {
    hud.reset();
    VEX::set_logical_screen_size(VEX::NARROW_SCREEN_WIDTH, VEX::SCREEN_HEIGHT);
    SHIPPED_HUD_FIXTURE::TearDown();
  }

  // The seconds of every pump the configuration names (equipment_type<N>),
  // read from its document so that a pump added there is measured too.
  std::vector<int32_t> pump_seconds() {
    std::vector<int32_t> seconds;
    pugi::xml_document *document =
        manager->get_xml(VEX::GAME_CONFIG::RESOURCE_NAME);
    if (!document)
      return seconds;
    const std::string prefix = "equipment_type";
    for (const pugi::xml_node &entry : document->document_element().children())
      if (std::string(entry.name()).rfind(prefix, 0) == 0)
        seconds.push_back(config.get_int(entry.name()));
    manager->release_xml(document);
    return seconds;
  }

  // The most seconds one click can give back: every pump of one level
  // joined by one piece, over the levels the build packs.
  int32_t most_seconds_of_a_level() {
    // The level archive, as the game mounts it.
    EXPECT_EQ(manager->add_repository("xml/Levels", VEX::archive_password()),
              1);
    RESOURCE_LEVEL_DOCUMENT_SOURCE levels(manager.get());
    int32_t most = 0;
    for (int32_t number = 1; number <= gPlayer_Pluvo::LEVEL_COUNT; ++number) {
      LEVEL_DESCRIPTION level;
      EXPECT_TRUE(level.load(number, levels)) << "level " << number;
      const int32_t seconds =
          test::pumps_seconds(level.data(), [&](const std::string &key) {
            return config.get_int(key);
          });
      most = std::max(most, seconds);
    }
    return most;
  }

  // Every line the level flies: the water's start, the hurry warning and
  // the pump message with each pump's seconds, as the scene passes them,
  // and with the most that one click joining every pump of a level gives.
  std::vector<LINE> every_line() {
    std::vector<LINE> lines = {
        {"hud_water_inscription",
         [](WATER_INSCRIPTION_PANEL &panel) { panel.start_flight(); }},
        {"hurry_warning",
         [](WATER_INSCRIPTION_PANEL &panel) { panel.show_hurry_warning(); }}};
    std::vector<int32_t> pumps = pump_seconds();
    pumps.push_back(most_seconds_of_a_level());
    for (int32_t seconds : pumps)
      lines.push_back({"equipment_connect with " + std::to_string(seconds),
                       [seconds](WATER_INSCRIPTION_PANEL &panel) {
                         panel.show_equipment_message(seconds * 1000);
                       }});
    return lines;
  }

  // The level's HUD list built for a screen of that width, as the game
  // builds it after a switch of the display mode; the flying line's window
  // shown.
  WATER_INSCRIPTION_PANEL *line_panel(int32_t width) {
    VEX::set_logical_screen_size(width, VEX::SCREEN_HEIGHT);
    hud = std::make_unique<VEX_GF::G_WINDOW_MANAGER>(
        [this](const pugi::xml_document &file)
            -> std::unique_ptr<VEX_GF::G_WINDOW> {
          const pugi::xml_node root = file.document_element();
          if (std::string(root.attribute("_type").value()) !=
              "HUD_PANEL_WATER_INSCRIPTION")
            return nullptr;
          return std::make_unique<HUD_PANEL_WATER_INSCRIPTION>(root, host);
        });
    if (!hud->load_windows("xml/Game HUDwindows.xml"))
      return nullptr;
    return dynamic_cast<WATER_INSCRIPTION_PANEL *>(hud->show(LINE_WINDOW));
  }

  // The screen box the line's glyphs cover once it waits in the middle.
  std::vector<gui_dump::DRAWN_WIDGET>
  drawn_at_rest(WATER_INSCRIPTION_PANEL &panel, const LINE &line) {
    line.start(panel);
    // Level time in frames of 1/64 s, from a clock past 0 (the panel takes
    // its first update's clock as the flight's start).
    int32_t clock = 1;
    for (int32_t frame = 0;
         frame < 64 * 60 &&
         panel.flight_state() != HUD_PANEL_WATER_INSCRIPTION::WAITING;
         ++frame)
      panel.update(clock += 16);
    EXPECT_EQ(panel.flight_state(), HUD_PANEL_WATER_INSCRIPTION::WAITING)
        << line.what;
    VEX_GF::G_WINDOW *window = hud->find_shown(LINE_WINDOW);
    return gui_dump::drawn_widgets(
        {{LINE_WINDOW, &window->get_gui().get_root()}}, *renderer, *device);
  }

  std::unique_ptr<VEX_GF::G_WINDOW_MANAGER> hud;
};

TEST_F(FlyingLineFit, EveryLineLiesWholeOnTheScreenWhileItWaitsInTheMiddle) {
  const std::vector<LINE> lines = every_line();
  // The water's start, the hurry warning and at least one pump.
  ASSERT_GT(lines.size(), 2u);
  for (int32_t width : {VEX::NARROW_SCREEN_WIDTH, VEX::WIDE_SCREEN_WIDTH}) {
    WATER_INSCRIPTION_PANEL *panel = line_panel(width);
    ASSERT_NE(panel, nullptr) << width;
    for (const LINE &line : lines) {
      SCOPED_TRACE(line.what + " at " + std::to_string(width));
      const auto drawn = drawn_at_rest(*panel, line);
      ASSERT_EQ(drawn.size(), 1u);
      const gui_dump::DRAWN_WIDGET &box = drawn.front();
      EXPECT_EQ(box.id, 1);
      char measured[160];
      std::snprintf(measured, sizeof measured,
                    "drawn %.0f px wide, from x %.0f to %.0f, y %.0f to %.0f",
                    double(box.right - box.left), double(box.left),
                    double(box.right), double(box.top), double(box.bottom));
      EXPECT_GE(box.left, 0.0f) << measured;
      EXPECT_LE(box.right, float(width)) << measured;
      EXPECT_GE(box.top, 0.0f) << measured;
      EXPECT_LE(box.bottom, float(VEX::SCREEN_HEIGHT)) << measured;
    }
  }
}

} // namespace
} // namespace game
