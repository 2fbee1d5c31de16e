/*
 * Connects the level scene to the running game by forwarding each operation to an engine global,
 * the game's window manager, the application or the current profile. Engine globals that may be
 * absent are checked before use. While there is no current profile, every profile read returns 0
 * and every profile write is dropped. The level documents come from a resource source that this
 * object creates and owns for its whole life.
 */
#include "game/level/level_scene_services.hpp"

#include "SERVICE/xc_globals.hpp"
#include "framework/engine_resolution.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field/field_host.hpp"
#include "game/field/resource_level_document_source.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game/level/tutorial.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

// level_documents hands out a reference to this source, which stays valid until this object is
// destroyed.
LEVEL_SCENE_SERVICES::LEVEL_SCENE_SERVICES()
    : levels_(std::make_unique<RESOURCE_LEVEL_DOCUMENT_SOURCE>()) {}

LEVEL_SCENE_SERVICES::~LEVEL_SCENE_SERVICES() = default;

VEX::XS_POINT LEVEL_SCENE_SERVICES::pointer_position() const {
  // Reports (0, 0) while the engine has no mouse state.
  return VEX::xcMOUSE ? *VEX::xcMOUSE : VEX::XS_POINT(0, 0);
}

int32_t LEVEL_SCENE_SERVICES::screen_width() const {
  // This reads the engine resolution, not the logical screen size that the HUD host uses.
  return VEX_GF::engine_resolution().x;
}

bool LEVEL_SCENE_SERVICES::data_file_exists(const std::string &path) const {
  // Gives false without a file system. Otherwise the path is appended directly to the resources
  // folder, with no separator added.
  return VEX::xcFILE_SYSTEM &&
         VEX::file_exists(VEX::xcFILE_SYSTEM->get_resources_folder() + path);
}

LEVEL_DOCUMENT_SOURCE &LEVEL_SCENE_SERVICES::level_documents() {
  return *levels_;
}

std::unique_ptr<FIELD_VIEW>
LEVEL_SCENE_SERVICES::create_field_view(FIELD_HOST &host, LEVEL_DATA &data) {
  return std::make_unique<GAME_FIELD_VIEW>(host, data);
}

void LEVEL_SCENE_SERVICES::collect_garbage() {
  if (VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->collect_garbage();
}

void LEVEL_SCENE_SERVICES::show_game_window(const std::string &name) {
  fGetWindowManager().show(name);
}

void LEVEL_SCENE_SERVICES::close_game_window(const std::string &name) {
  fGetWindowManager().close(name);
}

void LEVEL_SCENE_SERVICES::pause_level() {
  fGetApplication().pause_level();
}

void LEVEL_SCENE_SERVICES::resume_level() {
  fGetApplication().resume_level();
}

void LEVEL_SCENE_SERVICES::start_level() {
  fGetApplication().start_level();
}

std::unique_ptr<LEVEL_TUTORIAL>
LEVEL_SCENE_SERVICES::make_tutorial(CScene_Level &scene) {
  return std::make_unique<TUTORIAL>(scene);
}

gPlayer_Pluvo *LEVEL_SCENE_SERVICES::profile() const {
  // The accessors below all go through the virtual profile() on every call, so a derived override
  // also feeds money, bonuses, scores and statistics.
  return current_profile();
}

int32_t LEVEL_SCENE_SERVICES::money() const {
  // 0 without a profile, like the other reads below.
  return profile() ? profile()->money : 0;
}

int32_t LEVEL_SCENE_SERVICES::completion_bonuses() const {
  return profile() ? profile()->completion_bonuses : 0;
}

int32_t LEVEL_SCENE_SERVICES::destruction_bonuses() const {
  return profile() ? profile()->destruction_bonuses : 0;
}

void LEVEL_SCENE_SERVICES::set_completion_bonuses(int32_t count) {
  // A change is dropped without a profile.
  if (profile())
    profile()->completion_bonuses = count;
}

void LEVEL_SCENE_SERVICES::set_destruction_bonuses(int32_t count) {
  if (profile())
    profile()->destruction_bonuses = count;
}

int32_t LEVEL_SCENE_SERVICES::level_score(int32_t level) const {
  return profile() ? profile()->level_score(level) : 0;
}

int32_t LEVEL_SCENE_SERVICES::shop_level(int32_t item) const {
  return profile() ? profile()->shop_level(item) : 0;
}

void LEVEL_SCENE_SERVICES::write_statistics(int32_t level,
                                            int32_t completion_uses,
                                            int32_t destruction_uses,
                                            int32_t press_uses,
                                            int32_t seconds) {
  // Nothing is written without a profile.
  if (profile())
    profile()->write_statistics(level, completion_uses, destruction_uses,
                                press_uses, seconds);
}

void LEVEL_SCENE_SERVICES::save_players() {
  fGetApplication().save_players();
}

bool LEVEL_SCENE_SERVICES::developer_keys() const {
  // The developer keys follow the application's developer_mode flag.
  return fGetApplication().developer_mode;
}

bool LEVEL_SCENE_SERVICES::all_levels_open() const {
  return gAllLevelsOpen;
}

const VEX::XC_STRING_TABLE *LEVEL_SCENE_SERVICES::strings() const {
  return &fGetStringTable();
}

} // namespace game
