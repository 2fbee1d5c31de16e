// The pause and bonus buttons: clicks, counts, placement and the two hit
// tests the scene asks before it takes a click for the field.
#include <gtest/gtest.h>

#include "game/level/hud/hud_button_completion.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_button_pause.hpp"
#include "hud_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;
using LOG = std::vector<std::string>;

// The button is 60 by 40 and sits 20 and 10 px from the window's position of 100, 40. Its centre
// is therefore 120, 50, and it covers x from 90 to 150 and y from 30 to 70, edges included, so 151
// and 89 miss.
TEST(HudPause, TheHitTestFollowsTheWindowsRestingPlace) {
  pugi::xml_document document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  HUD_BUTTON_PAUSE pause(
      window_element(document, "<w _name='HUD_PAUSE' _typePos='POS_IN_PIX' "
                               "_position='100 40'/>"),
      host);
  add_button(pause, sizes, 1, 60, 40, 20, 10);
  const struct {
    float x, y;
    bool on;
  } rows[] = {{90, 30, true},   {150, 70, true}, {120, 50, true},
              {151, 50, false}, {89, 50, false}, {120, 71, false}};
  for (const auto &row : rows)
    EXPECT_EQ(pause.hit_test(row.x, row.y), row.on) << row.x << "," << row.y;
}

TEST(HudPause, AClickPausesAndShowsThePauseWindow) {
  pugi::xml_document document;
  RECORDING_HUD_HOST host;
  HUD_BUTTON_PAUSE pause(window_element(document, "<w/>"), host);
  // Opening plays the window sound. Event 2 leaves no entry in the log, and event 1 plays the
  // click sound, then pauses the level, then shows the pause window, in that order.
  pause.on_open_begin();
  pause.on_gui_event(2);
  pause.on_gui_event(1);
  EXPECT_EQ(host.log, (LOG{"sound sound_gui_window", "sound sound_button_click",
                           "pause_level", "show WINDOW_PAUSE"}));
}

TEST(HudCompletion, TheButtonTakesThePieceAndTheTutorialCanDisableIt) {
  pugi::xml_document document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  HUD_BUTTON_COMPLETION completion(window_element(document, "<w/>"), host);
  // Before any button is added, the reported position is 0, 0.
  EXPECT_EQ(completion.button_position(), VEX::XS_VECTOR2(0, 0));
  VEX::XC_GUI_BUTTON5 &button =
      add_button(completion, sizes, 1, 50, 50, 70, 80);
  // Label 11 is where set_count writes the count as text.
  VEX::XC_GUI_WLABEL &count = add_label(completion, 11, L"");
  completion.set_count(4);
  EXPECT_EQ(count.get_text(), L"4");
  EXPECT_EQ(completion.button_position(), VEX::XS_VECTOR2(70, 80));
  // Disabling changes both the enabled flag and the drawn state, and enabling restores both.
  completion.set_enabled(false);
  EXPECT_FALSE(button.enabled);
  EXPECT_EQ(button.get_state(), VEX::BS_DISABLED);
  completion.set_enabled(true);
  EXPECT_TRUE(button.enabled);
  EXPECT_EQ(button.get_state(), VEX::BS_NORMAL);
  // A click uses bonus 1 and then cancels the completion selection.
  completion.on_gui_event(1);
  EXPECT_EQ(host.log, (LOG{"sound sound_button_click", "use_bonus 1",
                           "cancel_completion_selection"}));
}

// Buttons 1, 2 and 3 are the destruction, shop and completion buttons, as the size checks below
// show. All three start at -200, -200.
class HudDestruction : public ::testing::Test {
protected:
  HudDestruction() : bonus(window_element(document, "<w/>"), host) {
    add_button(bonus, sizes, 1, 40, 30, -200, -200);
    add_button(bonus, sizes, 2, 60, 30, -200, -200);
    add_button(bonus, sizes, 3, 50, 40, -200, -200);
  }
  pugi::xml_document document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  HUD_BUTTON_DESTRUCTION bonus;
};

TEST_F(HudDestruction, ButtonsAreSizedPlacedShownAndHitWithoutTheWindow) {
  EXPECT_EQ(bonus.destruction_button_size(), VEX::XS_VECTOR2(40, 30));
  EXPECT_EQ(bonus.shop_button_size(), VEX::XS_VECTOR2(60, 30));
  EXPECT_EQ(bonus.completion_button_size(), VEX::XS_VECTOR2(50, 40));
  // The 50 by 40 completion button centred on 300, 200 covers x from 275 to 325 and y from 180 to
  // 220, so 325, 220 and 275, 180 hit while 326 misses.
  bonus.place_completion_button(300, 200);
  bonus.show_completion_button(false);
  // The window rests at the screen's middle; its position is not added and
  // a hidden button is hit all the same.
  EXPECT_TRUE(bonus.hit_test(325, 220));
  EXPECT_TRUE(bonus.hit_test(275, 180));
  EXPECT_FALSE(bonus.hit_test(326, 200));
  // The destruction and shop buttons still sit at -200, -200, so that point is hit even though
  // neither button was shown.
  EXPECT_TRUE(bonus.hit_test(-200, -200));
  bonus.place_destruction_button(100, 100);
  bonus.show_destruction_button(true);
  EXPECT_TRUE(bonus.get_gui().find(1)->visible);
  // The 40 by 30 destruction button centred on 100, 100 reaches 120 and 115, its lower right edge.
  EXPECT_TRUE(bonus.hit_test(120, 115));
}

TEST_F(HudDestruction, CountsAndClicks) {
  // Labels 12 and 32 show the destruction and completion counts.
  VEX::XC_GUI_WLABEL &destruction = add_label(bonus, 12, L"");
  VEX::XC_GUI_WLABEL &completion = add_label(bonus, 32, L"");
  bonus.set_destruction_count(3);
  bonus.set_completion_count(7);
  EXPECT_EQ(destruction.get_text(), L"3");
  EXPECT_EQ(completion.get_text(), L"7");
  // Event 1 uses bonus 2, event 2 opens the shop and event 3 applies the completion piece; event 4
  // adds nothing to the log.
  for (int32_t id : {1, 2, 3, 4})
    bonus.on_gui_event(id);
  // The click sound comes before the shop opens.
  EXPECT_EQ(host.log,
            (LOG{"sound sound_button_click", "use_bonus 2",
                 "sound sound_button_click", "open_shop_window",
                 "sound sound_button_click", "apply_completion_piece"}));
}

} // namespace
} // namespace level_tests
