// The level scene with the game's tutorial controller on the tutorial
// levels: the step's texts in a small string table, and what a test reads
// of the tutorial on screen (panel, arrows, text, the scene's and the
// tape's locks).
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "game/field/pipe_kinds.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "game/level/tutorial.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "level_harness.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "play_fixture.hpp"
#include "resources/xc_string_table.hpp"

namespace game {
namespace test {

// "tutorial_text_task_<n>" reads "text <n>", and for the steps that hand
// out a piece "text <n> {piece}"; "pipe_name_<t>" reads "piece <t>"; the
// water's start and the hurry line read "water" and "hurry".
inline std::unique_ptr<VEX::XC_STRING_TABLE> tutorial_texts() {
  pugi::xml_document document;
  pugi::xml_node table = document.append_child("Workbook")
                             .append_child("Worksheet")
                             .append_child("Table");
  auto add = [&table](const std::string &key, const std::string &text) {
    pugi::xml_node row = table.append_child("Row");
    row.append_child("Cell").append_child("Data").text().set(key.c_str());
    row.append_child("Cell").append_child("Data").text().set(text.c_str());
  };
  for (int32_t n = 1; n <= 10; ++n) {
    const bool names_piece = n <= 4 || n == 9;
    add("tutorial_text_task_" + std::to_string(n),
        "text " + std::to_string(n) + (names_piece ? " {piece}" : ""));
  }
  for (int32_t type = 1; type <= 5; ++type)
    add("pipe_name_" + std::to_string(type), "piece " + std::to_string(type));
  add("hud_water_inscription", "water");
  add("hurry_warning", "hurry");
  auto texts = std::make_unique<VEX::XC_STRING_TABLE>();
  texts->load(&document);
  return texts;
}

class TUTORIAL_FIXTURE : public SCENE_PLAY_FIXTURE {
protected:
  TUTORIAL_FIXTURE() : texts(tutorial_texts()) {
    services.realTutorial = true;
    services.texts = texts.get();
    services.player.completion_bonuses = 1;
    services.player.destruction_bonuses = 1;
  }
  void TearDown() override {
    SCENE_PLAY_FIXTURE::TearDown();
    gTutorialRunning = false;
  }

  TUTORIAL &tutorial() { return *dynamic_cast<TUTORIAL *>(scene->tutorial()); }
  int32_t step() { return scene->tutorial()->current_step(); }
  VEX_GF::G_WINDOW *panel_window() { return scene->hud().find("HUD_TUTORIAL"); }
  VEX::XS_VECTOR2 panel() {
    return widget_position(*panel_window()->get_gui().find(2000));
  }
  std::wstring text() {
    return dynamic_cast<VEX::XC_GUI_WLABEL *>(panel_window()->get_gui().find(3))
        ->get_text();
  }
  VEX::XS_VECTOR2 arrow(int32_t n) { return tutorial().arrow_position(n); }
  // The arrows the tutorial draws: the quads it queues on a renderer over
  // the recording device.
  int32_t arrows_drawn() {
    VEX::XC_RENDERER renderer(std::make_unique<VEX::XC_RECORDING_DEVICE>());
    EXPECT_EQ(renderer.init(nullptr, 0.1f, 0.0f), 1);
    tutorial().draw_arrows();
    return renderer.pending_vertices() / 4;
  }
  VEX::XS_VECTOR2 on_cell(int32_t x, int32_t y) {
    const VEX::XS_VECTOR2 centre = scene->field()->cell_centre(x, y);
    return VEX::XS_VECTOR2(centre.x - 20.0f, centre.y - 20.0f);
  }
  // Frames until the step shows (at most limit).
  void until_step(int32_t wanted, int32_t limit = 4000) {
    for (int32_t i = 0; i < limit && step() != wanted; ++i)
      frames(1);
  }
  // Frames until the field stands still.
  void settle() {
    for (int32_t i = 0; i < 2000 && scene->field()->scroll_state() != 0; ++i)
      frames(1);
  }
  // Waits for a piece on the tape and clicks it.
  void take_first_tape_piece() {
    for (int32_t i = 0; i < 2000 && scene->tape()->pieces().empty(); ++i)
      frames(1);
    ASSERT_FALSE(scene->tape()->pieces().empty());
    const VEX::XS_VECTOR2 at = scene->first_tape_piece_position();
    click_at(at.x, at.y);
  }
  void hand_to_press() {
    const VEX::XS_VECTOR2 rest = scene->press()->panel_rest_position();
    const VEX::XS_VECTOR2 size = scene->press()->panel_picture_size();
    click_at(rest.x + size.x / 2, rest.y + size.y / 2);
  }
  // Makes a cell a destructible rock of strength 1.
  void put_rock(int32_t x, int32_t y) {
    FIELD_CELL *cell = scene->description()->data().cell_at(x, y);
    cell->contentType = CELL_OBSTACLE;
    cell->obstacleType = 7;
    cell->isDestructible = true;
  }

  std::unique_ptr<VEX::XC_STRING_TABLE> texts;
};

// Expects the scene to show the step with its text and its locks: the
// scene's "DCPT" and the tape's "abcdf" as levelrun logs them.
#define EXPECT_STEP(n, sceneLocks, tapeLocks)                                  \
  do {                                                                         \
    EXPECT_EQ(step(), n);                                                      \
    EXPECT_EQ(text().rfind(L"text " + std::to_wstring(n), 0), 0u) << n;        \
    EXPECT_EQ(levelrun::describe_tutorial_step(*scene),                        \
              "tutorial step " + std::to_string(n) + ": scene locks " +        \
                  sceneLocks + ", tape locks " + tapeLocks);                   \
  } while (false)

} // namespace test
} // namespace game
