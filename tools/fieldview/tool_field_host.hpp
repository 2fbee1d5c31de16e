// The level field's surroundings in the field viewer: the game's drawing
// object for the field, the effects fed into a GAME_EFFECTS, a fixed frame
// time, the configuration store, a pointer the solution moves, and no sound
// or player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/field/field_host.hpp"
#include "game/field_view/game_effects.hpp"

namespace fieldview {

class TOOL_FIELD_HOST : public game::FIELD_HOST {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

  TOOL_FIELD_HOST(int32_t screenWidth, const std::string &dataFolder,
                  int32_t levelNumber)
      : screenWidth_(screenWidth), dataFolder_(dataFolder),
        levelNumber_(levelNumber) {}

  std::unique_ptr<game::FIELD_VIEW>
  create_view(game::LEVEL_DATA &data) override;
  void add_effect(int32_t kind, float x, float y) override;
  bool data_file_exists(const std::string &path) const override;
  VEX::XS_POINT pointer_position() const override { return pointer; }
  int32_t screen_width() const override { return screenWidth_; }
  int32_t level_number() const override { return levelNumber_; }
  float frame_time() const override { return FRAME_SECONDS; }
  int32_t shop_level(int32_t) const override { return 0; }
  void play_sound(const std::string &, bool, float, float) override {}
  void stop_sound(const std::string &) override {}
  bool is_level_won() const override { return won; }
  void finish_level() override { ++finished; }
  void move_effects(float dx, float dy) override { effects.move_all(dx, dy); }

  VEX::XS_POINT pointer;
  bool won = false;
  int32_t finished = 0;
  game::GAME_EFFECTS effects{*this};

private:
  int32_t screenWidth_;
  std::string dataFolder_;
  int32_t levelNumber_;
};

} // namespace fieldview
