// The field's surroundings in the level check: no window, no sound, no
// player, no configuration; the level counts as won once the check says so.
// The screen is the narrow one unless a check lays the field out for the
// wide one (set before the field's set-up, which takes it).
#pragma once

#include <cstdint>
#include <string>

#include "game/field/field_host.hpp"

namespace levelcheck {

class CHECK_HOST : public game::FIELD_HOST {
public:
  float frame_time() const override { return 1.0f / 60.0f; }
  int32_t config_int(const std::string &) const override { return 0; }
  float config_float(const std::string &) const override { return 0.0f; }
  int32_t shop_level(int32_t) const override { return 0; }
  void play_sound(const std::string &, bool, float, float) override {}
  void stop_sound(const std::string &) override {}
  VEX::XS_POINT pointer_position() const override { return pointer; }
  int32_t screen_width() const override { return width; }
  bool data_file_exists(const std::string &) const override { return false; }
  bool is_level_won() const override { return won; }
  void finish_level() override { ++finished; }

  VEX::XS_POINT pointer;
  int32_t width = game::NARROW_SCREEN_WIDTH;
  bool won = false;
  int32_t finished = 0;
};

} // namespace levelcheck
