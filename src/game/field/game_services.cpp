/*
 * Forwards each base service straight to the engine: the frame delta global, the configuration
 * store from VEX::fGetConfig and the sound manager from VEX_GF::fGetSoundManager, each looked up
 * again on every call, while shop_level ignores its item and answers 0.
 */
#include "game/field/game_services.hpp"

#include "SERVICE/xc_globals.hpp"
#include "resources/g_sound_manager.hpp"
#include "resources/game_config.hpp"

namespace game {

float GAME_SERVICES::frame_time() const {
  return VEX::xcFRAME_DELTA;
}

int32_t GAME_SERVICES::config_int(const std::string &key) const {
  return VEX::fGetConfig()->get_int(key);
}

float GAME_SERVICES::config_float(const std::string &key) const {
  return VEX::fGetConfig()->get_float(key);
}

int32_t GAME_SERVICES::shop_level(int32_t) const {
  return 0;
}

void GAME_SERVICES::play_sound(const std::string &name, bool looped,
                               float playSeconds, float pauseSeconds) {
  VEX_GF::fGetSoundManager()->play(name, looped, playSeconds, pauseSeconds);
}

void GAME_SERVICES::stop_sound(const std::string &name) {
  VEX_GF::fGetSoundManager()->stop(name);
}

} // namespace game
