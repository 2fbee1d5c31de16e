// The scene the game application runs under its windows, and the level
// scene's face as the shell sees it.
//
// The application owns at most one scene: none while the menus run, a level
// scene (kind SCENE_LEVEL) from a level start until the player returns to
// the menus. The shell only knows LEVEL_SCENE; the level code derives its
// scene from it and installs a maker, so the link points one way (the shell
// never includes the level). Without a maker no level can start. Keys are
// the engine's codes (1 left button, 2 right button, letters upper case).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

enum SCENE_KIND : int32_t {
  SCENE_NONE = 0,
  SCENE_LEVEL = 1,
};

class CScene {
public:
  virtual ~CScene() = default;
  virtual void update() {}
  virtual void render() {}
  // Builds the scene for its first run.
  virtual void init() = 0;
  // Builds it again for gCurrentLevel, reusing the object.
  virtual void restart() = 0;
  virtual void on_pointer_move() {}
  virtual void on_key_down(int32_t /*key*/) {}
  virtual void on_key_up(int32_t /*key*/) {}
  // Takes the scene's textures and begins; stop gives the textures back.
  virtual void start() {}
  virtual void stop() {}

  int32_t get_kind() const { return scene_kind; }
  bool is_active() const { return active != 0; }
  bool is_paused() const { return paused != 0; }

  // The application tests the kind before it treats a scene as a level.
  int32_t scene_kind = SCENE_NONE;
  uint8_t active = 0;
  uint8_t paused = 0;
};

// What the shell calls on a running level: the lifecycle above, pausing,
// the pause window on focus loss, the HUD counters after a developer money
// key, closing the HUD before the scene is deleted, and the re-layout when
// the screen width changes.
class LEVEL_SCENE : public CScene {
public:
  LEVEL_SCENE() { scene_kind = SCENE_LEVEL; }

  virtual void pause() { paused = 1; }
  virtual void resume() { paused = 0; }
  // Shows the pause window in the game's window manager, then pauses.
  virtual void open_pause_window() = 0;
  virtual void refresh_hud_counters() = 0;
  virtual void close_hud_windows() = 0;
  virtual void on_screen_width_changed(int32_t previous_width) = 0;
  // False when the level could not be built (its file cannot be read): the
  // application then returns to the menus instead of running it.
  virtual bool is_playable() const { return true; }
};

using LEVEL_SCENE_MAKER = std::function<std::unique_ptr<LEVEL_SCENE>()>;

// The level code installs its maker once, before a level can start; an
// empty maker removes it (tests install recording scenes).
void set_level_scene_maker(LEVEL_SCENE_MAKER maker);
// A new, not yet initialised level scene; null without a maker.
std::unique_ptr<LEVEL_SCENE> make_level_scene();

} // namespace game
