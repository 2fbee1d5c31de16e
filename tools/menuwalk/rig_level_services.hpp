// The services a rig's level scene runs on: the running game's, writing
// down the level's sounds and the game windows it asks for, with level files
// from a folder when one is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/level_scene_services.hpp"
#include "menuwalk/folder_level_source.hpp"

namespace menuwalk {

class RIG_LEVEL_SERVICES : public game::LEVEL_SCENE_SERVICES {
public:
  RIG_LEVEL_SERVICES(std::vector<std::string> &sounds,
                     std::vector<std::string> &windows)
      : sounds_(sounds), windows_(windows) {}

  // An absolute folder (the game makes its data folder the current one);
  // empty: the level archive.
  void read_levels_from(const std::string &folder);

  game::LEVEL_DOCUMENT_SOURCE &level_documents() override;
  void play_sound(const std::string &name, bool looped, float playSeconds,
                  float pauseSeconds) override;
  void stop_sound(const std::string &name) override;
  void show_game_window(const std::string &name) override;

private:
  std::vector<std::string> &sounds_;
  std::vector<std::string> &windows_;
  std::unique_ptr<FOLDER_LEVEL_SOURCE> folder_;
};

} // namespace menuwalk
