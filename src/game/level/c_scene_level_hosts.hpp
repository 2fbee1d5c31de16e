// The scene's three faces towards the field, the press and the tape: each
// forwards the shared services to the scene's LEVEL_SCENE_SERVICES and its
// own calls to the scene.
#pragma once

#include "game/level/c_scene_level.hpp"

namespace game {

// A host whose shared services are the scene's.
template <typename HOST> class SCENE_FORWARDING_HOST : public HOST {
public:
  // Keeps only a reference, so the scene must outlive the host. Each forwarded call below asks the
  // scene for its services afresh instead of caching them.
  explicit SCENE_FORWARDING_HOST(CScene_Level &scene) : scene_(scene) {}
  float frame_time() const override { return services().frame_time(); }
  int32_t config_int(const std::string &key) const override {
    return services().config_int(key);
  }
  float config_float(const std::string &key) const override {
    return services().config_float(key);
  }
  int32_t shop_level(int32_t item) const override {
    return services().shop_level(item);
  }
  void play_sound(const std::string &name, bool looped, float play,
                  float pause) override {
    services().play_sound(name, looped, play, pause);
  }
  void stop_sound(const std::string &name) override {
    services().stop_sound(name);
  }

protected:
  LEVEL_SCENE_SERVICES &services() const { return scene_.services(); }
  CScene_Level &scene_;
};

// Besides the shared services, the field host sends level ending, collected money, effect moves
// and the close-up back into the scene. It reads tutorial state from the global flag and the
// scene's tutorial.
class CScene_Level::FIELD_SIDE : public SCENE_FORWARDING_HOST<FIELD_HOST> {
public:
  using SCENE_FORWARDING_HOST::SCENE_FORWARDING_HOST;

  std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &data) override;
  void add_effect(int32_t kind, float x, float y) override;
  bool data_file_exists(const std::string &path) const override;
  VEX::XS_POINT pointer_position() const override;
  int32_t screen_width() const override;
  int32_t level_number() const override;
  bool is_level_won() const override;
  void finish_level() override { scene_.finish_level(); }
  void add_collected_money(int32_t amount) override {
    scene_.add_collected_money(amount);
  }
  // Reads the global flag, not the scene's tutorial object. So this can be true while
  // tutorial_step reports TUTORIAL_DONE because no tutorial exists.
  bool is_tutorial_running() const override { return gTutorialRunning; }
  int32_t tutorial_step() const override;
  void move_effects(float dx, float dy) override {
    scene_.move_effects(dx, dy);
  }
  void update_tutorial_arrows(float dy, bool forced) override;
  void open_close_up() override { scene_.open_close_up(); }
  // Coins go straight to the current player.
  void add_player_money(int32_t amount) override;
  void add_collected_coin(int32_t x, int32_t y) override;
};

// The press host adds only the lookup of the press panel among the scene's HUD windows.
class CScene_Level::PRESS_SIDE : public SCENE_FORWARDING_HOST<PRESS_HOST> {
public:
  using SCENE_FORWARDING_HOST::SCENE_FORWARDING_HOST;
  PRESS_PANEL *find_press_panel() override;
};

// The tape host finds its window among the HUD windows and reads the pointer and screen width from
// the services, as the field host does.
class CScene_Level::TAPE_SIDE : public SCENE_FORWARDING_HOST<TAPE_HOST> {
public:
  using SCENE_FORWARDING_HOST::SCENE_FORWARDING_HOST;
  VEX_GF::G_WINDOW *find_tape_window() override {
    return scene_.hud_windows().tapeWindow;
  }
  VEX::XS_POINT pointer_position() const override {
    return scene_.services().pointer_position();
  }
  int32_t screen_width() const override {
    return scene_.services().screen_width();
  }
};

} // namespace game
