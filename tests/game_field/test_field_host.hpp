// A field host for the placement and water tests: the pointer, the frame
// time, configuration values, shop levels and the scene's state are set by
// the test; effects, money, coins, sounds, missing pictures and the level's
// end are recorded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/field/field_host.hpp"
#include "recording_field_view.hpp"

namespace game {
namespace test {

class TEST_FIELD_HOST : public FIELD_HOST {
public:
  std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &) override {
    auto view = std::make_unique<RECORDING_FIELD_VIEW>();
    lastView = view.get();
    return view;
  }
  void add_effect(int32_t kind, float x, float y) override {
    effects.push_back({kind, x, y});
  }
  VEX::XS_POINT pointer_position() const override { return pointer; }
  int32_t screen_width() const override { return screenWidth; }
  float frame_time() const override { return frameTime; }
  int32_t config_int(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0 : int32_t(found->second);
  }
  float config_float(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0.0f : found->second;
  }
  int32_t shop_level(int32_t item) const override {
    const auto found = shop.find(item);
    return found == shop.end() ? 0 : found->second;
  }
  void play_sound(const std::string &name, bool looped, float play,
                  float pause) override {
    sounds.push_back("play " + name + (looped ? " looped " : " once ") +
                     std::to_string(play) + " " + std::to_string(pause));
  }
  void stop_sound(const std::string &name) override {
    sounds.push_back("stop " + name);
  }
  bool data_file_exists(const std::string &path) const override {
    for (const std::string &file : dataFiles)
      if (file == path)
        return true;
    return false;
  }
  // Noted, then passed on to the resource manager's teller as the game's
  // host passes it (none while no manager is the engine's).
  void tell_missing_file(const std::string &name) override {
    told.push_back(name);
    FIELD_HOST::tell_missing_file(name);
  }
  void move_effects(float dx, float dy) override { moves.push_back({dx, dy}); }
  void update_tutorial_arrows(float dy, bool forced) override {
    arrows.push_back({dy, forced ? 1.0f : 0.0f});
  }
  void open_close_up() override { ++closeUps; }
  int32_t level_number() const override { return level; }
  bool is_level_won() const override { return won; }
  void finish_level() override { ++finished; }
  void add_collected_money(int32_t amount) override {
    collectedMoney += amount;
  }
  bool is_tutorial_running() const override { return tutorialStep > 0; }
  int32_t tutorial_step() const override { return tutorialStep; }
  void add_player_money(int32_t amount) override { playerMoney += amount; }
  void add_collected_coin(int32_t x, int32_t y) override {
    coins.emplace_back(x, y);
  }

  // Puts the pointer over the cell (x, y) of a field at the origin (0, 0),
  // at (ox, oy) inside it.
  void point_at(int32_t x, int32_t y, int32_t ox = 25, int32_t oy = 25) {
    pointer = VEX::XS_POINT(x * 50 + ox, y * 50 + oy);
  }

  struct EFFECT {
    int32_t kind;
    float x, y;
  };
  RECORDING_FIELD_VIEW *lastView = nullptr;
  std::vector<EFFECT> effects;
  VEX::XS_POINT pointer;
  int32_t screenWidth = 1024;
  float frameTime = 1.0f / 64.0f;
  std::map<std::string, float> config;
  std::map<int32_t, int32_t> shop;
  std::vector<std::string> sounds;
  int32_t level = 1;
  bool won = false;
  int32_t finished = 0;
  int32_t collectedMoney = 0;
  int32_t tutorialStep = 0;
  int32_t playerMoney = 0;
  std::vector<VEX::XS_POINT> coins;
  std::vector<std::string> dataFiles;
  std::vector<std::string> told; // the missing pictures, by name
  struct PAIR {
    float a, b;
  };
  std::vector<PAIR> moves;  // (dx, dy) of the scene's effects
  std::vector<PAIR> arrows; // (dy, forced) of the tutorial's arrows
  int32_t closeUps = 0;
};

} // namespace test
} // namespace game
