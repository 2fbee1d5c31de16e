// Pumps joined to the water's pipes give their seconds back on the click
// that joins them, however many pumps that click joins and whatever comes
// next: the destruction bonus, another piece, the level won on that click.
// A piece the completion bonus lays joins them as a carried piece does.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "common/solution_file.hpp"
#include "common/solution_laying.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "level_3_text.hpp"
#include "level_pumps.hpp"
#include "play_fixture.hpp"
#include "resources/xc_string_table.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace test {
namespace {

// Level 3 (10 x 12): the starting pipe at (2, 11) opens up into (2, 10);
// the water source (type 13) lies over (0, 10) to (1, 11), left of it. Pump
// 3 (type 15) over (0, 8) to (1, 9) and pump 4 (type 16) over (2, 7) to
// (3, 8) both lie beside (2, 9): one piece there joins the two.
const std::string TWO_PUMPS_LEVEL =
    level_3_with(pump_cells(15, 0, 8) + pump_cells(16, 2, 7));

constexpr int32_t PUMP_3_SECONDS = 2;
constexpr int32_t PUMP_4_SECONDS = 3;
constexpr int32_t BOTH_PUMPS_MS = (PUMP_3_SECONDS + PUMP_4_SECONDS) * 1000;
// The cell beside both pumps, and the branch of the water's pipes that
// leads elsewhere.
constexpr int32_t BESIDE_X = 2, BESIDE_Y = 9;
constexpr int32_t BRANCH_X = 3, BRANCH_Y = 10;
// A cell's size on the screen.
constexpr float CELL = 50.0f;

// A string table of the one text the pumps' message reads.
void load_pump_message(VEX::XC_STRING_TABLE &strings) {
  pugi::xml_document sheet;
  sheet.load_string("<Workbook><Worksheet><Table><Row>"
                    "<Cell><Data>equipment_connect</Data></Cell>"
                    "<Cell><Data>+%d</Data></Cell>"
                    "</Row></Table></Worksheet></Workbook>");
  strings.load(&sheet);
}

class ScenePumps : public SCENE_PLAY_FIXTURE {
protected:
  void SetUp() override {
    load_pump_message(strings);
    services.texts = &strings;
  }
  void use_two_pumps_level() {
    levels.write("level_3.xml", TWO_PUMPS_LEVEL);
    services.levels = FOLDER_LEVEL_SOURCE(levels.path());
    services.config["equipment_type3"] = float(PUMP_3_SECONDS);
    services.config["equipment_type4"] = float(PUMP_4_SECONDS);
  }
  // The level played until its water timer holds more than every pump
  // gives back, in frames of a second, so that no credit is cut at 0.
  void start_with_time(int32_t level, int32_t milliseconds) {
    start(level);
    give_time(milliseconds);
  }
  void give_time(int32_t milliseconds) {
    services.frameTime = 1.0f;
    for (int32_t i = 0; i < 1000 && scene->water_timer() <= milliseconds; ++i)
      frames(1);
    services.frameTime = 1.0f / 64.0f;
    ASSERT_GT(scene->water_timer(), milliseconds);
    ASSERT_FALSE(scene->field()->is_water_started());
  }
  // The view at rest after the field's own follow, then moved, where that
  // leaves the placement's cell off the field's part of the screen, as far
  // as it takes to show it: what is weighed here is what the pumps give,
  // not how the view follows a route laid from the final pipe (levelcheck
  // referees that).
  void bring_into_view(const tool_common::PLACEMENT &placement) {
    LEVEL_FIELD &field = *scene->field();
    for (int32_t i = 0; i < 2000 && field.scroll_state() != 0; ++i)
      frames(1);
    const VEX::XS_VECTOR2 centre = field.cell_centre(placement.x, placement.y);
    const float width = float(services.screen_width());
    const float dx = centre.x < CELL           ? CELL - centre.x
                     : centre.x > width - CELL ? width - CELL - centre.x
                                               : 0.0f;
    const float dy = centre.y < CELL ? CELL - centre.y
                     : centre.y > FIELD_BOTTOM - CELL
                         ? FIELD_BOTTOM - CELL - centre.y
                         : 0.0f;
    field.set_origin(field.origin().x + dx, field.origin().y + dy);
  }
  void end_level() {
    scene.reset();
    remove_level_hud_windows();
  }
  bool lay(int32_t type, int32_t angle, int32_t x, int32_t y) {
    if (!scene->carry_piece(type, angle))
      return false;
    click_cell(x, y);
    return !scene->has_piece_in_hand();
  }
  // A T above the starting pipe with a straight to its right: the water's
  // pipes open up into the cell beside both pumps and on to the right.
  void lay_up_to_the_pumps() {
    ASSERT_TRUE(lay(2, 0, 2, 10));
    ASSERT_TRUE(lay(5, 0, BRANCH_X, BRANCH_Y));
  }
  // The text the pumps' message flies with; empty while none flies.
  std::wstring flying_message() {
    WATER_INSCRIPTION_PANEL *panel = scene->hud_windows().waterInscription;
    auto *window = dynamic_cast<HUD_PANEL_WATER_INSCRIPTION *>(panel);
    if (!window || panel->flight_state() == HUD_PANEL_WATER_INSCRIPTION::IDLE)
      return L"";
    const VEX::XC_GUI_WLABEL *label = find_label(*window, 1);
    return label ? label->get_text() : L"";
  }
  void until_the_message_has_flown() {
    for (int32_t i = 0; i < 4000 && !flying_message().empty(); ++i)
      frames(1);
    ASSERT_TRUE(flying_message().empty());
  }

  tool_tests::scratch_folder levels;
  VEX::XC_STRING_TABLE strings;
};

// One piece beside both pumps joins the two: both sound, both give their
// seconds on that click, in one message. The destruction bonus then blasts
// a pipe of the water's that leads elsewhere: the pumps stay joined, and
// nothing is given or taken.
TEST_F(ScenePumps, OneClickJoiningTwoPumpsGivesBothTheirSecondsThenTheBlast) {
  use_two_pumps_level();
  services.player.destruction_bonuses = 1;
  start_with_time(3, BOTH_PUMPS_MS);
  lay_up_to_the_pumps();
  until_the_message_has_flown();
  const int32_t before = scene->water_timer();

  // Up, left and down: into pump 4, pump 3 and the T.
  ASSERT_TRUE(lay(2, 180, BESIDE_X, BESIDE_Y));
  EXPECT_EQ(services.count_sound("sound_equip_connect"), 2);
  EXPECT_EQ(before - scene->water_timer(), BOTH_PUMPS_MS);
  EXPECT_EQ(flying_message(), L"+5");

  click_cell(BRANCH_X, BRANCH_Y);
  click_cell(BRANCH_X, BRANCH_Y);
  ASSERT_EQ(scene->field()->content_type_at(BRANCH_X, BRANCH_Y), CELL_EMPTY);
  EXPECT_EQ(before - scene->water_timer(), BOTH_PUMPS_MS);
  EXPECT_EQ(services.count_sound("sound_equip_connect"), 2);

  // The branch laid again: no pump is joined anew.
  until_the_message_has_flown();
  const int32_t after = scene->water_timer();
  ASSERT_TRUE(lay(5, 0, BRANCH_X, BRANCH_Y));
  EXPECT_EQ(scene->water_timer(), after);
  EXPECT_EQ(services.count_sound("sound_equip_connect"), 2);
  EXPECT_TRUE(flying_message().empty());
}

// The completion piece laid beside both pumps, by a click on its gap once
// the field stands still or by its confirm button: the pumps sound and give
// their seconds on that click.
TEST_F(ScenePumps, TheCompletionPieceJoiningPumpsGivesTheirSecondsOnItsClick) {
  use_two_pumps_level();
  for (bool confirm_button : {false, true}) {
    SCOPED_TRACE(confirm_button ? "confirm button" : "click on the gap");
    services.player.completion_bonuses = 1;
    services.sounds.clear();
    start_with_time(3, BOTH_PUMPS_MS);
    lay_up_to_the_pumps();
    until_the_message_has_flown();
    click_cell(BESIDE_X, BESIDE_Y);
    ASSERT_EQ(scene->hand_mode(), 1);
    for (int32_t i = 0; i < 2000 && scene->field()->scroll_state() != 0; ++i)
      frames(1);
    const int32_t before = scene->water_timer();
    if (confirm_button)
      scene->apply_completion_piece();
    else
      click_cell(BESIDE_X, BESIDE_Y);
    ASSERT_EQ(scene->field()->content_type_at(BESIDE_X, BESIDE_Y), CELL_PIPE);
    EXPECT_EQ(services.count_sound("sound_bonus_fill"), 1);
    EXPECT_EQ(services.count_sound("sound_equip_connect"), 2);
    EXPECT_EQ(before - scene->water_timer(), BOTH_PUMPS_MS);
    EXPECT_EQ(flying_message(), L"+5");
    end_level();
  }
}

std::string shipped_levels() {
  return std::string(FLUMARA_SOURCE_DIR) + "/data/levels";
}

// The seconds each pump number gives, as the shipped configuration holds
// them (equipment_type<N>).
std::vector<std::pair<std::string, float>> shipped_pump_seconds() {
  std::vector<std::pair<std::string, float>> seconds;
  pugi::xml_document config;
  const std::string path =
      std::string(FLUMARA_SOURCE_DIR) + "/data/archives/Config/config.xml";
  EXPECT_TRUE(config.load_file(path.c_str())) << path;
  const std::string prefix = "equipment_type";
  for (const pugi::xml_node &entry : config.document_element().children())
    if (std::string(entry.name()).rfind(prefix, 0) == 0)
      seconds.emplace_back(entry.name(), entry.attribute("text").as_float());
  return seconds;
}

// Every shipped level with pumps, laid through the scene's clicks from the
// water onwards (its solution as written) and from the final pipe back (the
// solution the other way round): the level is won, and every pump has
// given its seconds. Level 45 from the final pipe joins its three pumps
// with the winning click, level 30 its two.
TEST_F(ScenePumps, EveryPumpOfAShippedLevelGivesItsSecondsLaidFromEitherEnd) {
  services.levels = FOLDER_LEVEL_SOURCE(shipped_levels());
  for (const auto &pump : shipped_pump_seconds())
    services.config[pump.first] = pump.second;
  std::vector<int32_t> levels_with_pumps;
  for (int32_t level = 1; level <= 45; ++level) {
    std::vector<tool_common::PLACEMENT> solution;
    const std::string path =
        shipped_levels() + "/level_" + std::to_string(level) + ".solution";
    ASSERT_TRUE(tool_common::read_solution(path, solution)) << path;
    for (bool from_the_final_pipe : {false, true}) {
      SCOPED_TRACE(
          "level " + std::to_string(level) +
          (from_the_final_pipe ? " from the final pipe" : " from the water"));
      start(level);
      const int32_t total = pumps_seconds(scene->description()->data(),
                                          [&](const std::string &key) {
                                            return services.config_int(key);
                                          }) *
                            1000;
      if (total == 0) {
        end_level();
        break;
      }
      if (!from_the_final_pipe)
        levels_with_pumps.push_back(level);
      give_time(total);
      std::vector<tool_common::PLACEMENT> order = solution;
      if (from_the_final_pipe)
        std::reverse(order.begin(), order.end());
      int32_t given = 0;
      for (const tool_common::PLACEMENT &placement : order) {
        ASSERT_NE(scene->state(), LEVEL_STATE_WON) << "line " << placement.line;
        bring_into_view(placement);
        ASSERT_TRUE(scene->carry_piece(placement.type, placement.angle));
        const VEX::XS_POINT at =
            tool_common::click_point(*scene->field(), placement);
        const int32_t before = scene->water_timer();
        click_at(float(at.x), float(at.y));
        ASSERT_FALSE(scene->has_piece_in_hand())
            << "refused: line " << placement.line;
        given += before - scene->water_timer();
      }
      EXPECT_EQ(scene->state(), LEVEL_STATE_WON);
      EXPECT_EQ(given, total);
      end_level();
    }
  }
  // The levels whose one click joins several pumps are among them.
  EXPECT_NE(std::find(levels_with_pumps.begin(), levels_with_pumps.end(), 30),
            levels_with_pumps.end());
  EXPECT_NE(std::find(levels_with_pumps.begin(), levels_with_pumps.end(), 45),
            levels_with_pumps.end());
}

} // namespace
} // namespace test
} // namespace game
