/*
 * Checks that the level scene services read and write money, bonuses and shop levels on the
 * current player of the global player list, giving zero and dropping writes while no player is
 * current.
 */
#include <gtest/gtest.h>

#include "game/level/level_scene_services.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/players.hpp"

namespace game {
namespace {

TEST(LevelSceneServices, ReadTheCurrentPlayerOrNothing) {
  LEVEL_SCENE_SERVICES services;
  PLAYERS &players = fGetPlayers();
  gPlayer_Pluvo *before = players.current;
  players.current = nullptr;
  EXPECT_EQ(services.money(), 0);
  EXPECT_EQ(services.completion_bonuses(), 0);
  services.set_destruction_bonuses(4); // dropped without a player
  EXPECT_EQ(services.destruction_bonuses(), 0);

  std::unique_ptr<gPlayer_Pluvo> player = make_profile(L"Tess");
  player->money = 250;
  player->completion_bonuses = 2;
  player->set_shop_level(7, 2);
  players.current = player.get();
  EXPECT_EQ(services.money(), 250);
  EXPECT_EQ(services.completion_bonuses(), 2);
  EXPECT_EQ(services.shop_level(7), 2);
  EXPECT_EQ(services.shop_level(8), 0);
  services.set_destruction_bonuses(1);
  EXPECT_EQ(player->destruction_bonuses, 1);
  // Puts back the global current player so later suites see the list as it was.
  players.current = before;
}

} // namespace
} // namespace game
