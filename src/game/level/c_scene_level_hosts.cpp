/*
 * Implements the level scene's faces towards the field and the press. Each method passes the call
 * on to one of several places: the scene's services, its effects, its tutorial, its HUD windows or
 * the current player's profile. The optional ones (effects, tutorial, profile) are checked for
 * null first, and the call does nothing without them. The level number is read from the global
 * current level, not from the scene.
 */
#include "game/level/c_scene_level_hosts.hpp"

#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"

namespace game {

std::unique_ptr<FIELD_VIEW>
CScene_Level::FIELD_SIDE::create_view(LEVEL_DATA &data) {
  return scene_.services().create_field_view(*this, data);
}

void CScene_Level::FIELD_SIDE::add_effect(int32_t kind, float x, float y) {
  // With no effects object on the scene, the effect is dropped silently.
  if (scene_.effects())
    scene_.effects()->add(kind, x, y);
}

bool CScene_Level::FIELD_SIDE::data_file_exists(const std::string &path) const {
  return scene_.services().data_file_exists(path);
}

VEX::XS_POINT CScene_Level::FIELD_SIDE::pointer_position() const {
  return scene_.services().pointer_position();
}

int32_t CScene_Level::FIELD_SIDE::screen_width() const {
  return scene_.services().screen_width();
}

int32_t CScene_Level::FIELD_SIDE::level_number() const {
  return gCurrentLevel;
}

bool CScene_Level::FIELD_SIDE::is_level_won() const {
  // The close-up state also counts as won, so the field sees the level as finished from the win
  // through its close-up.
  return scene_.state() == LEVEL_STATE_WON ||
         scene_.state() == LEVEL_STATE_CLOSE_UP;
}

int32_t CScene_Level::FIELD_SIDE::tutorial_step() const {
  // With no tutorial object, the field is told TUTORIAL_DONE.
  return scene_.tutorial() ? scene_.tutorial()->current_step() : TUTORIAL_DONE;
}

void CScene_Level::FIELD_SIDE::update_tutorial_arrows(float dy, bool forced) {
  if (gTutorialRunning && scene_.tutorial())
    scene_.tutorial()->update_arrows(dy, forced);
}

void CScene_Level::FIELD_SIDE::add_player_money(int32_t amount) {
  // Without a profile, the money is not recorded anywhere.
  if (gPlayer_Pluvo *player = scene_.services().profile())
    player->add_money(amount);
}

void CScene_Level::FIELD_SIDE::add_collected_coin(int32_t x, int32_t y) {
  if (gPlayer_Pluvo *player = scene_.services().profile())
    player->add_collected_coin(x, y);
}

PRESS_PANEL *CScene_Level::PRESS_SIDE::find_press_panel() {
  return scene_.hud_windows().pressPanel;
}

} // namespace game
