#include <gtest/gtest.h>

#include "SERVICE/xc_globals.hpp"
#include "game/field/game_services.hpp"
#include "resources/g_sound_manager.hpp"

namespace game {
namespace {

TEST(GameServices, TheBaseGoesToTheEnginesServices) {
  GAME_SERVICES services;
  const float kept = VEX::xcFRAME_DELTA;
  VEX::xcFRAME_DELTA = 0.02f;
  EXPECT_EQ(services.frame_time(), 0.02f);
  VEX::xcFRAME_DELTA = kept;

  // No configuration loaded: every key reads as 0.
  EXPECT_EQ(services.config_int("baseSpeedOfCoolDownOfPressInSeconds"), 0);
  EXPECT_EQ(services.config_float("pressMovingTime"), 0.0f);
  EXPECT_EQ(services.shop_level(9), 0);

  // A cycled play reaches the sound manager, listed sound or not.
  services.play_sound("services test sound", true, 2.0f, 1.0f);
  const VEX::XS_SOUND_CYCLE *cycle =
      VEX_GF::fGetSoundManager()->cycle("services test sound");
  ASSERT_NE(cycle, nullptr);
  EXPECT_TRUE(cycle->active);
  services.stop_sound("services test sound");
  EXPECT_FALSE(cycle->active);
}

} // namespace
} // namespace game
