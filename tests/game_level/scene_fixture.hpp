// A level scene on test services: the fixture levels of tests/data/levels,
// the game's HUD window files mounted as "xml/Game" from data/files (no
// textures), pipe sizes without pictures, a drawing object that draws
// nothing, a fixed frame time of 1/64 s and a configuration table; the
// player, the game's windows and the application's pause are written down.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "folder_level_source.hpp"
#include "game/field/null_field_view.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tape_fixture.hpp"

namespace game {
namespace test {

using levelrun::FOLDER_LEVEL_SOURCE;

class TEST_LEVEL_SERVICES : public LEVEL_SCENE_SERVICES, public TEST_TABLES {
public:
  TEST_LEVEL_SERVICES() : levels(FLUMARA_TEST_DATA_DIR "/levels") {
    set_tape_config(tapeConfig);
    config = tapeConfig.config;
    config["timeOfScrollingFieldBeforeLevelStart"] = 0.1f;
    config["interfaceHidingTime"] = 0.5f;
  }

  float frame_time() const override { return frameTime; }
  int32_t config_int(const std::string &key) const override {
    return int32_t(config_value(key));
  }
  float config_float(const std::string &key) const override {
    return config_value(key);
  }
  int32_t shop_level(int32_t item) const override { return shop_value(item); }
  void play_sound(const std::string &name, bool, float, float) override {
    sounds.push_back("play " + name);
  }
  void stop_sound(const std::string &name) override {
    sounds.push_back("stop " + name);
  }
  VEX::XS_POINT pointer_position() const override { return pointer; }
  int32_t screen_width() const override { return width; }
  bool data_file_exists(const std::string &) const override { return false; }
  LEVEL_DOCUMENT_SOURCE &level_documents() override { return levels; }
  std::unique_ptr<FIELD_VIEW> create_field_view(FIELD_HOST &,
                                                LEVEL_DATA &) override {
    return std::make_unique<NULL_FIELD_VIEW>();
  }
  PIPE_PICTURE_SOURCE *pictures() override { return pipes.pictures(); }
  void collect_garbage() override { ++garbageCollections; }
  int32_t money() const override { return playerMoney; }
  int32_t completion_bonuses() const override { return completion; }
  int32_t destruction_bonuses() const override { return destruction; }
  void set_completion_bonuses(int32_t n) override { completion = n; }
  void set_destruction_bonuses(int32_t n) override { destruction = n; }
  int32_t level_score(int32_t level) const override { return 100 * level; }
  void show_game_window(const std::string &name) override {
    gameWindows.push_back("show " + name);
  }
  void close_game_window(const std::string &name) override {
    gameWindows.push_back("close " + name);
  }
  void pause_level() override { gameWindows.push_back("pause"); }
  void resume_level() override { gameWindows.push_back("resume"); }
  std::unique_ptr<LEVEL_TUTORIAL> make_tutorial(CScene_Level &scene) override {
    if (realTutorial)
      return LEVEL_SCENE_SERVICES::make_tutorial(scene);
    auto made = std::make_unique<RECORDING_TUTORIAL>();
    tutorial = made.get();
    return made;
  }

  TEST_TAPE_HOST tapeConfig;
  FOLDER_LEVEL_SOURCE levels;
  SIZED_PIPES pipes;
  float frameTime = 1.0f / 64.0f;
  std::vector<std::string> sounds, gameWindows;
  VEX::XS_POINT pointer{0, 0};
  int32_t width = 1024;
  int32_t garbageCollections = 0;
  int32_t playerMoney = 120, completion = 0, destruction = 0;
  RECORDING_TUTORIAL *tutorial = nullptr;
  // The game's tutorial controller instead of the recording one.
  bool realTutorial = false;
};

// The game's HUD window files in a scratch data folder, mounted as the
// engine's resource manager (no textures) while the object lives.
class HUD_DATA {
public:
  explicit HUD_DATA(bool withFiles = true) {
    const std::filesystem::path game =
        std::filesystem::path(temp.path()) / "Resources/xml/Game";
    std::filesystem::create_directories(game);
    if (withFiles)
      std::filesystem::copy(FLUMARA_TEST_DATA_DIR "/../../data/files/xml/Game",
                            game);
    files = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
    resources =
        std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, nullptr, nullptr);
    resources->add_repository("xml/Game");
    VEX::xcRESOURCE_MANAGER = resources.get();
  }
  ~HUD_DATA() {
    if (VEX::xcRESOURCE_MANAGER == resources.get())
      VEX::xcRESOURCE_MANAGER = nullptr;
  }
  std::string game_folder() const {
    return temp.path() + "/Resources/xml/Game";
  }

private:
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keepCurrentFolder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> resources;
};

// A scene of the given level, initialised; frames at 1/64 s.
struct SCENE_RUN {
  explicit SCENE_RUN(int32_t level, bool init = true) {
    gCurrentLevel = level;
    gTutorialRunning = false;
    gPiecesPlacedCount = 0;
    scene = std::make_unique<CScene_Level>(&services);
    if (init)
      scene->init();
  }
  // The windows' effects run on the engine's frame time, the scene on the
  // services'; both are 1/64 s.
  void frames(int32_t count) {
    VEX::xcFRAME_DELTA = services.frameTime;
    for (int32_t i = 0; i < count; ++i) {
      gClockMs += 15;
      scene->update();
    }
  }
  // Frames until the intro scroll has ended (at most limit).
  void until_playing(int32_t limit = 2000) {
    for (int32_t i = 0; i < limit && scene->state() != LEVEL_STATE_PLAYING; ++i)
      frames(1);
  }

  VEX::XC_INPUT input;
  HUD_DATA data;
  TEST_LEVEL_SERVICES services;
  std::unique_ptr<CScene_Level> scene;
};

} // namespace test
} // namespace game
