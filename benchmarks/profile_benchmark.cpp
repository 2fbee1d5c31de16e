// Saving and loading the players of a full list: eight profiles, each with
// 45 levels won, coins on every level and every trophy and shop item set,
// through players.xml in a scratch folder. One frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include "game/shell/game_state.hpp"
#include "game/shell/players.hpp"
#include "tools/scratch_folder.hpp"

namespace {

void fill_list() {
  game::PLAYERS &list = game::fGetPlayers();
  list.clear();
  for (int player = 1; player <= 8; ++player) {
    game::gPlayer_Pluvo *profile =
        game::create_player(L"Player " + std::to_wstring(player));
    for (int32_t level = 1; level <= game::gPlayer_Pluvo::LEVEL_COUNT;
         ++level) {
      game::gCurrentLevel = level;
      profile->store_level_result(1000 + level, level % 4, level % 2, true);
      for (int coin = 0; coin < 5; ++coin)
        profile->add_collected_coin(coin, level);
    }
    for (int32_t trophy = 1; trophy <= 18; ++trophy)
      profile->add_trophy_progress(trophy, trophy);
    for (int32_t item = 1; item <= 16; ++item)
      profile->set_shop_level(item, 2);
    list.current = profile;
  }
}

void BM_SaveEightProfiles(benchmark::State &state) {
  tool_tests::scratch_folder temp;
  fill_list();
  for (auto _ : state)
    benchmark::DoNotOptimize(game::fGetPlayers().save(temp.path() + "/"));
  game::fGetPlayers().clear();
}
BENCHMARK(BM_SaveEightProfiles)->Unit(benchmark::kMillisecond);

void BM_LoadEightProfiles(benchmark::State &state) {
  tool_tests::scratch_folder temp;
  fill_list();
  game::fGetPlayers().save(temp.path() + "/");
  for (auto _ : state) {
    game::fGetPlayers().clear();
    benchmark::DoNotOptimize(game::fGetPlayers().load(temp.path() + "/"));
  }
  game::fGetPlayers().clear();
}
BENCHMARK(BM_LoadEightProfiles)->Unit(benchmark::kMillisecond);

} // namespace
