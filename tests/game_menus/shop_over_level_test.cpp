// The shop over a real running level: the level harness plays a fixture
// level of the game's own data with the game's windows and a player whose
// per-user folder is a scratch folder. The shop opens from the level,
// takes clicks through the application, reaches the level's HUD press and
// the player's profile, saves players.xml only once it has closed, and
// its close button resumes the level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "framework/g_window_manager.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_press.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "level_harness.hpp"
#include "platform/xc_input.hpp"
#include "tape_play.hpp"
#include "tools/scratch_folder.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_SHOP;

constexpr int32_t PRESS_ITEM = 9;
constexpr int32_t START_MONEY = 1000;

class ShopOverLevel : public testing::Test {
protected:
  void SetUp() override {
    ::setenv("XDG_DATA_HOME", user.path().c_str(), 1);
    levelrun::HARNESS_OPTIONS options;
    options.data = FLUMARA_BUILD_FOLDER;
    options.levels = FLUMARA_TEST_DATA_DIR "/levels";
    harness = std::make_unique<levelrun::LEVEL_HARNESS>(options);
    ASSERT_EQ(harness->error(), "");
    // The harness started the game's shell: its description, its windows,
    // the menus' and the HUD's classes are there.
    ASSERT_FALSE(game::get_settings_folder().empty());
    player = game::create_player(L"Tess");
    ASSERT_NE(player, nullptr);
    game::fGetPlayers().current = player;
    player->money = START_MONEY;
    ASSERT_TRUE(harness->start_level(3));
    ASSERT_TRUE(levelrun::TAPE_HAND(*harness).until_playing(2000));
  }
  void TearDown() override {
    harness.reset();
    game::fGetWindowManager().close_all();
    game::fGetPlayers().clear();
  }

  VEX_GF::G_WINDOW *shop() {
    return game::fGetWindowManager().find_shown(MN_WINDOW_SHOP::NAME);
  }
  // Frames until the shop is in that state (null state: gone).
  bool shop_reaches(int32_t animation) {
    for (int32_t i = 0; i < 200; ++i) {
      VEX_GF::G_WINDOW *shown = shop();
      if (animation < 0 ? !shown : shown && shown->get_animation() == animation)
        return true;
      harness->frame();
    }
    return false;
  }
  // A click on the shop's widget through the application, then a frame.
  // The harness's frames leave the key states as they are: they are aged
  // here, so the next press counts as new.
  void click(int32_t id) {
    VEX::XC_GUI_OBJECT *widget = shop()->get_gui().find(id);
    ASSERT_NE(widget, nullptr) << id;
    const auto at = widget->transform.world().position;
    harness->click(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    VEX::XC_INPUT::instance->end_frame();
    harness->frame();
  }
  game::HUD_PANEL_PRESS *press() {
    return dynamic_cast<game::HUD_PANEL_PRESS *>(
        harness->scene()->hud_bottom().find("HUD_PRESS"));
  }
  // players.xml as it lies in the per-user folder; empty when there is none.
  static std::string saved_players() {
    std::ifstream file(game::get_settings_folder() + "players.xml");
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  tool_tests::scratch_folder user;
  std::unique_ptr<levelrun::LEVEL_HARNESS> harness;
  game::gPlayer_Pluvo *player = nullptr;
};

// One shop visit in a level: two bonus purchases on the first page, the
// press upgrade on the second, then the close button.
TEST_F(ShopOverLevel, PurchasesReachTheLevelAndAreSavedOnceTheShopCloses) {
  ASSERT_NE(press(), nullptr);
  EXPECT_FALSE(press()->is_upgraded());
  // Room below the cap for two more.
  player->destruction_bonuses = 1;
  harness->scene()->open_shop_window();
  ASSERT_TRUE(shop_reaches(VEX_GF::ANIM_OPENED));
  EXPECT_TRUE(harness->scene()->is_paused());
  auto &window = dynamic_cast<MN_WINDOW_SHOP &>(*shop());
  EXPECT_TRUE(window.is_in_level());

  const int32_t bonuses = 1;
  const std::string before = saved_players();
  click(MN_WINDOW_SHOP::buy_id(1));
  click(MN_WINDOW_SHOP::buy_id(1));
  EXPECT_EQ(player->destruction_bonuses, bonuses + 2);
  // Item 9 lies on the second page over a level.
  click(MN_WINDOW_SHOP::ID_NEXT);
  ASSERT_EQ(window.get_page(), 2);
  click(MN_WINDOW_SHOP::buy_id(PRESS_ITEM));
  EXPECT_EQ(player->shop_level(PRESS_ITEM), 1);
  EXPECT_EQ(player->money, START_MONEY - 2 * *MN_WINDOW_SHOP::price_of(1, 1) -
                               *MN_WINDOW_SHOP::price_of(PRESS_ITEM, 1));
  EXPECT_TRUE(press()->is_upgraded()) << "the HUD press at once";
  EXPECT_TRUE(harness->scene()->is_paused()) << "the level waits for the shop";
  EXPECT_EQ(saved_players(), before) << "no save while the shop is open";

  click(MN_WINDOW_SHOP::ID_CLOSE);
  ASSERT_TRUE(shop_reaches(-1));
  EXPECT_FALSE(harness->scene()->is_paused());
  harness->frames(30); // the background fades a little longer
  EXPECT_FALSE(game::fGetWindowManager().is_shown("Back"));
  EXPECT_EQ(harness->scene()->state(), game::LEVEL_STATE_PLAYING);
  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_string(saved_players().c_str()))
      << "saved once the shop has closed";
  const pugi::xml_node element =
      saved.document_element().find_child_by_attribute("player", "name",
                                                       "Tess");
  EXPECT_EQ(element.attribute("money").as_int(), player->money);
  EXPECT_EQ(element.attribute("destructionBonuses").as_int(), bonuses + 2);
  EXPECT_EQ(element.child("shop").attribute("item9").as_int(), 1);
}

} // namespace
} // namespace menu_tests
