// A tape on a host of test values: a configuration table, a frame time, the
// player's shop levels, a pointer, a screen width and an optional "HUD_TAPE"
// window; sounds are written down. Pieces take their sizes from a small
// element atlas (50 x 50 one-cell pipes, 100 x 50 two-cell ones) and have no
// texture. Draws come from a script when one is given.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/tape.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace test {

class TEST_TAPE_HOST : public TAPE_HOST {
public:
  VEX_GF::G_WINDOW *find_tape_window() override { return window; }
  VEX::XS_POINT pointer_position() const override { return pointer; }
  int32_t screen_width() const override { return width; }
  float frame_time() const override { return frameTime; }
  int32_t config_int(const std::string &key) const override {
    return int32_t(config_float(key));
  }
  float config_float(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0.0f : found->second;
  }
  int32_t shop_level(int32_t item) const override {
    const auto found = shop.find(item);
    return found == shop.end() ? 0 : found->second;
  }
  void play_sound(const std::string &name, bool, float, float) override {
    sounds.push_back(name);
  }

  VEX_GF::G_WINDOW *window = nullptr;
  VEX::XS_POINT pointer{0, 0};
  int32_t width = 1024;
  float frameTime = 1.0f / 64.0f;
  std::map<std::string, float> config;
  std::map<int32_t, int32_t> shop;
  std::vector<std::string> sounds;
};

// The pipe pictures' sizes, without textures.
class SIZED_PIPES {
public:
  SIZED_PIPES() {
    std::string text = "<images>";
    for (int32_t type = 1; type <= 17; ++type) {
      const int32_t w = type >= 6 && type <= 12 ? 100 : 50;
      for (const char *suffix : {"", "_bonus"})
        text += "<image id=\"main_elements_pipes_pipe" + std::to_string(type) +
                suffix + "\" aX=\"0\" aY=\"0\" aW=\"" + std::to_string(w) +
                "\" aH=\"50\"/>";
    }
    std::filesystem::create_directories(folder.file("xml/atlas"));
    folder.write("xml/atlas/game_elements_atlas.xml", text + "</images>");
    source = std::make_unique<PIPE_PICTURE_SOURCE>(folder.path());
  }
  PIPE_PICTURE_SOURCE *pictures() { return source.get(); }

private:
  tool_tests::scratch_folder folder;
  std::unique_ptr<PIPE_PICTURE_SOURCE> source;
};

// Draws from a script, then from a fallback of 0.
struct SCRIPTED_DRAWS {
  std::deque<int32_t> values;
  int32_t used = 0;
  int32_t operator()() {
    ++used;
    if (values.empty())
      return 0;
    const int32_t value = values.front();
    values.pop_front();
    return value;
  }
};

// The game's tuning for the tape; every type weighs 10, step 5.
inline void set_tape_config(TEST_TAPE_HOST &host) {
  host.config["speedOfTape"] = 0.5f;
  host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = 3000.0f;
  host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = 3000.0f;
  host.config["probability_pipe_step"] = 5.0f;
  for (int32_t type = 1; type <= 17; ++type)
    host.config["probability_pipe" + std::to_string(type)] = 10.0f;
}

// A tape over the test host with pipe sizes, scripted draws and a level
// that offers pipe types 1 to 5 with no bonus pieces; level time advances
// 15 ms a frame (1/64 s truncated, as the scene counts it).
struct TAPE_RUN {
  TAPE_RUN() : tape(host, pipes.pictures()) {
    set_tape_config(host);
    for (int32_t type = 1; type <= 5; ++type)
      data.availablePipes[type] = true;
    tape.set_random_draw([this] { return draws(); });
    tape.init(data);
  }
  void frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      now += 15;
      tape.feed(now);
    }
  }
  // Frames until the tape holds the count (at most limit frames); the level
  // time of the frame that added the last one.
  int32_t run_until_count(size_t count, int32_t limit = 100000) {
    for (int32_t i = 0; i < limit && tape.pieces().size() < count; ++i)
      frames(1);
    return now;
  }
  std::vector<float> xs() const {
    std::vector<float> out;
    for (const auto &entry : tape.pieces())
      out.push_back(entry.second->position().x);
    return out;
  }

  TEST_TAPE_HOST host;
  SIZED_PIPES pipes;
  LEVEL_DATA data;
  SCRIPTED_DRAWS draws;
  TAPE tape;
  int32_t now = 0;
};

} // namespace test
} // namespace game
