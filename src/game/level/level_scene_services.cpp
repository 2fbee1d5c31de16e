#include "game/level/level_scene_services.hpp"

#include "SERVICE/xc_globals.hpp"
#include "framework/engine_resolution.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field/field_host.hpp"
#include "game/field/resource_level_document_source.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

LEVEL_SCENE_SERVICES::LEVEL_SCENE_SERVICES()
    : levels_(std::make_unique<RESOURCE_LEVEL_DOCUMENT_SOURCE>()) {}

LEVEL_SCENE_SERVICES::~LEVEL_SCENE_SERVICES() = default;

VEX::XS_POINT LEVEL_SCENE_SERVICES::pointer_position() const {
  return VEX::xcMOUSE ? *VEX::xcMOUSE : VEX::XS_POINT(0, 0);
}

int32_t LEVEL_SCENE_SERVICES::screen_width() const {
  return VEX_GF::engine_resolution().x;
}

bool LEVEL_SCENE_SERVICES::data_file_exists(const std::string &path) const {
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

std::unique_ptr<LEVEL_TUTORIAL> LEVEL_SCENE_SERVICES::make_tutorial() {
  return std::make_unique<RECORDING_TUTORIAL>();
}

} // namespace game
