/*
 * Supplies the null host: the effect and scene calls do nothing and the view draws nothing. The
 * file, pointer and missing-picture services go through the global file system, mouse and resource
 * manager, each only while it is set.
 */
#include "game/field/field_host.hpp"

#include "SERVICE/xc_globals.hpp"
#include "game/field/null_field_view.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

std::unique_ptr<FIELD_VIEW> FIELD_HOST::create_view(LEVEL_DATA &) {
  return std::make_unique<NULL_FIELD_VIEW>();
}

void FIELD_HOST::add_effect(int32_t, float, float) {}

VEX::XS_POINT FIELD_HOST::pointer_position() const {
  // While no mouse state is set, the pointer stays at (0, 0).
  return VEX::xcMOUSE ? *VEX::xcMOUSE : VEX::XS_POINT(0, 0);
}

bool FIELD_HOST::data_file_exists(const std::string &path) const {
  // Without a file system every data file counts as missing; otherwise the relative path is
  // appended to the resources folder.
  return VEX::xcFILE_SYSTEM &&
         VEX::file_exists(VEX::xcFILE_SYSTEM->get_resources_folder() + path);
}

void FIELD_HOST::tell_missing_file(const std::string &name) {
  // Without a resource manager the notice is dropped.
  if (VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->tell_missing(name);
}

void FIELD_HOST::move_effects(float, float) {}

void FIELD_HOST::update_tutorial_arrows(float, bool) {}

void FIELD_HOST::open_close_up() {}

void FIELD_HOST::finish_level() {}

void FIELD_HOST::add_collected_money(int32_t) {}

void FIELD_HOST::add_player_money(int32_t) {}

void FIELD_HOST::add_collected_coin(int32_t, int32_t) {}

} // namespace game
