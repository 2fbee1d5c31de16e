/*
 * When the panel starts opening, anchors the belt stripe, image 2, at its top-left corner if the
 * stripe has a mesh.
 */
#include "game/level/hud/hud_panel_tape.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

void HUD_PANEL_TAPE::on_open_begin() {
  VEX::XC_GUI_IMAGE *stripe = find_image(*this, 2);
  if (stripe && stripe->get_mesh())
    stripe->get_mesh()->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
}

} // namespace game
