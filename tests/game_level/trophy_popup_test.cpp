// The trophy pop-up's texts, rank picture and marks, and its closing in
// level time.
#include <gtest/gtest.h>

#include "game/level/hud/hud_panel_trophy.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "hud_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

// Labels 1–4 carry the title, description, reward and progress. Images 11–13 are the rank pictures
// and 111–116 are the marks. Trophy 8 has three ranks, with a rank 2 condition of 50 and a reward
// of 300; trophy 3 has a single rank.
class TrophyPopup : public ::testing::Test {
protected:
  TrophyPopup() : popup(window_element(document, "<w/>"), host) {
    for (int32_t id = 1; id <= 4; ++id)
      add_label(popup, id, L"");
    for (int32_t id : {11, 12, 13, 111, 112, 113, 114, 115, 116})
      add_image(popup, sizes, id, 10, 10, 0, 0);
    host.config["timeOfShowingTrophyWindow"] = 3.5f;
    host.config[trophy_rank_count_key(8)] = 3;
    host.config[trophy_condition_key(8, 2)] = 50;
    host.config[trophy_reward_key(8, 2)] = 300;
    host.config[trophy_rank_count_key(3)] = 1;
    host.config[trophy_condition_key(3, 1)] = 3;
    host.texts["trophy_item8_title"] = L"Plumber";
    host.texts["trophy_item8_description"] = L"Lay %d pipes";
    host.texts["trophy_item8_progress"] = L"%d / %d";
    host.texts["trophy_item8_reward"] = L"+%d";
  }
  std::wstring text(int32_t id) {
    return static_cast<VEX::XC_GUI_WLABEL *>(popup.get_gui().find(id))
        ->get_text();
  }
  std::string shown(std::initializer_list<int32_t> ids) {
    std::string marks;
    for (int32_t id : ids)
      marks += popup.get_gui().find(id)->visible ? '1' : '0';
    return marks;
  }

  pugi::xml_document document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  HUD_PANEL_TROPHY popup;
};

TEST_F(TrophyPopup, RankTwoOfThreeShowsItsPictureAndTwoFilledMarks) {
  popup.show_trophy(8, 2);
  EXPECT_EQ(text(1), L"Plumber");
  // Both the description and the progress fill in the rank's condition, 50.
  EXPECT_EQ(text(2), L"Lay 50 pipes");
  EXPECT_EQ(text(3), L"+300");
  EXPECT_EQ(text(4), L"50 / 50");
  // Rank 2 shows the middle picture, 12.
  EXPECT_EQ(shown({11, 12, 13}), "010");
  EXPECT_EQ(shown({111, 112, 113, 114, 115, 116}), "111110");
}

TEST_F(TrophyPopup, AOneRankTrophyShowsTheLastPictureAndLeavesTheMarks) {
  popup.get_gui().find(112)->set_visible(false);
  popup.show_trophy(3, 1);
  // A one-rank trophy shows picture 13, and the marks keep whatever visibility they had, so 112
  // stays hidden.
  EXPECT_EQ(shown({11, 12, 13}), "001");
  EXPECT_EQ(shown({111, 112}), "10");
}

TEST_F(TrophyPopup, ClosesOnlyPastTheShowTimeAfterOpening) {
  popup.show_trophy(8, 2);
  popup.open();
  popup.on_opened();
  // The first update after on_opened fixes the start at 1000, so the pop-up stays open at 4000 and
  // closes only past it, at 4001.
  popup.update_auto_close(1000);
  // 3.5 is read as 3 seconds.
  popup.update_auto_close(4000);
  EXPECT_TRUE(popup.is_open());
  popup.update_auto_close(4001);
  EXPECT_FALSE(popup.is_open());
}

} // namespace
} // namespace level_tests
