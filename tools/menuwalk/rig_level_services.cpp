/*
 * Passes every call on to the running game's level-scene services, appending each sound started or
 * stopped and each game window shown to vectors the owner holds, and serving level documents from
 * a folder source once read_levels_from was given a folder.
 */
#include "menuwalk/rig_level_services.hpp"

namespace menuwalk {

void RIG_LEVEL_SERVICES::read_levels_from(const std::string &folder) {
  // An empty folder drops any earlier folder source, so level_documents falls back to the base
  // class.
  folder_ =
      folder.empty() ? nullptr : std::make_unique<FOLDER_LEVEL_SOURCE>(folder);
}

game::LEVEL_DOCUMENT_SOURCE &RIG_LEVEL_SERVICES::level_documents() {
  return folder_ ? *folder_ : LEVEL_SCENE_SERVICES::level_documents();
}

void RIG_LEVEL_SERVICES::play_sound(const std::string &name, bool looped,
                                    float playSeconds, float pauseSeconds) {
  sounds_.push_back(name);
  LEVEL_SCENE_SERVICES::play_sound(name, looped, playSeconds, pauseSeconds);
}

void RIG_LEVEL_SERVICES::stop_sound(const std::string &name) {
  // A stop is recorded as the sound's name prefixed with "stop ", in the same list as the sounds
  // played.
  sounds_.push_back("stop " + name);
  LEVEL_SCENE_SERVICES::stop_sound(name);
}

void RIG_LEVEL_SERVICES::show_game_window(const std::string &name) {
  windows_.push_back(name);
  LEVEL_SCENE_SERVICES::show_game_window(name);
}

} // namespace menuwalk
