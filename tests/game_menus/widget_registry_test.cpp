// The widget registry the game never builds: radio groups, the slide, the
// sprite under the pointer, layers, the line box's limits and unknown
// names.
#include <gtest/gtest.h>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "SERVICE/xc_globals.hpp"
#include "game/menus/widget_registry.hpp"
#include "game_menus/panel_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "platform/xc_input.hpp"

namespace menu_tests {
namespace {

using game::WIDGET_REGISTRY;
using WidgetRegistry = PanelTest;

// The first member added with none checked becomes the selection. A later unchecked member leaves
// it alone, while a checked member takes it and unchecks the old one.
TEST_F(WidgetRegistry, RadioGroupsKeepOneSelection) {
  WIDGET_REGISTRY registry;
  registry.add_radio_checkbox("a", "xml white.png", false, 0, 0);
  registry.add_radio_checkbox("b", "xml white.png", false, 0, 0);
  registry.add_radio_checkbox("c", "xml white.png", true, 0, 0);
  registry.add_to_group("g", "a");
  EXPECT_EQ(registry.group_selection("g"), "a");
  EXPECT_TRUE(registry.is_radio_checked("a"));
  registry.add_to_group("g", "b");
  EXPECT_EQ(registry.group_selection("g"), "a");
  registry.add_to_group("g", "c"); // checked: it takes the selection
  EXPECT_EQ(registry.group_selection("g"), "c");
  EXPECT_FALSE(registry.is_radio_checked("a"));

  // update_group moves the selection to the newly checked member. Unchecking the selected member
  // is undone, so a group always keeps one.
  registry.set_radio_checked("b", true); // a click on b
  registry.update_group("g");
  EXPECT_EQ(registry.group_selection("g"), "b");
  EXPECT_FALSE(registry.is_radio_checked("c"));
  registry.set_radio_checked("b", false); // a click unchecking it
  registry.update_group("g");
  EXPECT_TRUE(registry.is_radio_checked("b"));
  registry.select_in_group("g", "a");
  EXPECT_EQ(registry.group_selection("g"), "a");
  EXPECT_FALSE(registry.is_radio_checked("b"));
  // An unknown group reads as an empty name.
  EXPECT_EQ(registry.group_selection("none"), "");
}

TEST_F(WidgetRegistry, SlidesOutAndInOverHalfASecond) {
  WIDGET_REGISTRY registry;
  // Sprite "s" starts at y 20, the base the slide offsets below are measured from.
  registry.add_sprite("s", "xml white.png", 10, 20, VEX::HS_MID, 0);
  registry.show();
  EXPECT_EQ(registry.visibility_state(), WIDGET_REGISTRY::SHOWN)
      << "shown already";
  // With a delta of 0.125 each update moves the sprite 256: one update out gives y 276, and four
  // updates in carry it from 20 − 1024 back to 20.
  VEX::xcFRAME_DELTA = 0.125f;
  registry.hide();
  registry.update(false);
  EXPECT_EQ(registry.visibility_state(), WIDGET_REGISTRY::SLIDING_OUT);
  EXPECT_EQ(registry.sprite_position("s").y, 20.0f + 256.0f);
  for (int i = 0; i < 3; ++i)
    registry.update(false);
  EXPECT_EQ(registry.visibility_state(), WIDGET_REGISTRY::HIDDEN);
  EXPECT_FALSE(registry.is_shown());
  registry.show();
  EXPECT_EQ(registry.sprite_position("s").y, 20.0f - 1024.0f);
  for (int i = 0; i < 4; ++i)
    registry.update(true);
  EXPECT_EQ(registry.visibility_state(), WIDGET_REGISTRY::SHOWN);
  EXPECT_EQ(registry.sprite_position("s").y, 20.0f);
  // xcFRAME_DELTA is a global, so it is set back to 0.02 for the tests that follow.
  VEX::xcFRAME_DELTA = 0.02f;
}

TEST_F(WidgetRegistry, FindsTheSpriteUnderThePointerAndIgnoresUnknownNames) {
  WIDGET_REGISTRY registry;
  // b_mid is centred on (100, 100) in layer 2. a_corner hangs from its upper-left corner at (200,
  // 200) in layer 1, so max_layer is 2.
  registry.add_sprite("b_mid", "xml white.png", 100, 100, VEX::HS_MID, 2);
  registry.add_sprite("a_corner", "xml white.png", 200, 200, VEX::HS_UL, 1);
  EXPECT_EQ(registry.max_layer(), 2);
  VEX::XC_INPUT &input = *VEX::XC_INPUT::instance;
  input.mouse = {108, 92};
  // (108, 92) lies on b_mid's border, which counts as a hit. (199, 205) is one pixel left of
  // a_corner's edge, so it hits nothing.
  EXPECT_EQ(registry.sprite_at_pointer(), "b_mid") << "borders count";
  input.mouse = {216, 216};
  EXPECT_EQ(registry.sprite_at_pointer(), "a_corner");
  input.mouse = {199, 205};
  EXPECT_EQ(registry.sprite_at_pointer(), "");
  registry.set_sprite_rotation("a_corner", 90.0f);
  EXPECT_NEAR(registry.sprite_rotation("a_corner"), 90.0f, 0.01f);
  // After removal the same point (216, 216) finds nothing, and draw runs over what remains.
  registry.remove_sprite("a_corner");
  input.mouse = {216, 216};
  EXPECT_EQ(registry.sprite_at_pointer(), "");
  registry.draw();

  // Names never added do nothing.
  registry.set_sprite_position("nothing", 1, 1);
  // Each of these calls with an unknown name is a no-op, and each lookup returns its empty value:
  // null, id 0 or an empty string.
  registry.show_button("nothing", false);
  registry.set_label_text("nothing", L"x");
  EXPECT_EQ(registry.find_sprite("nothing"), nullptr);
  EXPECT_EQ(registry.button_id("nothing"), 0);
  EXPECT_EQ(registry.line_box_text("nothing"), L"");
}

TEST_F(WidgetRegistry, WidgetsTakeIdsInOrderAndTheLineBoxItsLimits) {
  WIDGET_REGISTRY registry;
  // Widgets get ids in the order they are added, so the button is 0 and the line box, added third,
  // is 2.
  registry.add_button("ok", "xml white.png", 5, 6);
  registry.add_checkbox("sound", "xml white.png", true, 0, 0);
  auto *box =
      registry.add_line_box("name", "xml white.png", L"Tess", 0, 0, nullptr);
  EXPECT_EQ(registry.button_id("ok"), 0);
  EXPECT_EQ(box->get_id(), 2);
  EXPECT_EQ(registry.button_position("ok").x, 5.0f);
  EXPECT_TRUE(registry.is_checkbox_checked("sound"));
  // The line box takes at most 12 characters.
  EXPECT_EQ(box->get_max_length(), 12u);
  EXPECT_EQ(WIDGET_REGISTRY::PUNCTUATION.size(), 32u);
  // Its 32 punctuation characters are the only ones it takes.
  for (wchar_t c : WIDGET_REGISTRY::PUNCTUATION)
    EXPECT_TRUE(box->is_allowed_char(c)) << int(c);
  // Letters, digits and non-ASCII characters such as é and € are all refused.
  for (wchar_t c : std::wstring(L"aZ09\u00e9\u20ac"))
    EXPECT_FALSE(box->is_allowed_char(c)) << int(c);
  // disable_button puts the named button into the disabled state.
  registry.disable_button("ok");
  EXPECT_EQ(registry.find_button("ok")->get_state(), VEX::BS_DISABLED);
}

} // namespace
} // namespace menu_tests
