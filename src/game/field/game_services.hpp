// The services of the rest of the game that the field model and the press
// both use: the frame time, the configuration store, the player's shop
// upgrades and the sound manager. This base reads the engine's frame time,
// the game's configuration store and sound manager, and stands in for the
// player with nothing bought. The game derives its own; tests override what
// they need, so a frame sequence replays exactly.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class GAME_SERVICES {
public:
  virtual ~GAME_SERVICES() = default;

  // The last frame's duration in seconds.
  virtual float frame_time() const;

  // Configuration values by key, read at the moment of use; a missing key
  // reads as 0.
  virtual int32_t config_int(const std::string &key) const;
  virtual float config_float(const std::string &key) const;

  // The current player's bought upgrade level of shop item 1 to 16; 0 when
  // not bought.
  virtual int32_t shop_level(int32_t item) const;

  // The sound manager: a sound by name, looped or once, with its play and
  // pause cycle in seconds (0 for none).
  virtual void play_sound(const std::string &name, bool looped,
                          float playSeconds, float pauseSeconds);
  virtual void stop_sound(const std::string &name);
};

} // namespace game
