/*
 * Holds the one installed level scene maker in a function-local static and builds level scenes
 * through it, or answers null.
 */
#include "game/shell/c_scene.hpp"

#include <utility>

namespace game {

namespace {
LEVEL_SCENE_MAKER &level_scene_maker() {
  static LEVEL_SCENE_MAKER maker;
  return maker;
}
} // namespace

void set_level_scene_maker(LEVEL_SCENE_MAKER maker) {
  level_scene_maker() = std::move(maker);
}

std::unique_ptr<LEVEL_SCENE> make_level_scene() {
  if (!level_scene_maker())
    return nullptr;
  return level_scene_maker()();
}

} // namespace game
