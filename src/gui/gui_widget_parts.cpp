/*
 * Implements the shared widget pieces. The pointer and key tests answer false, rather than fail,
 * when there is no pointer position or no input instance. The arrive and leave steps run the
 * widget's script before they set its event and focus.
 */
#include "gui/gui_widget_parts.hpp"

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

bool pointer_over(const XC_GUI_OBJECT &widget, const XS_HIT_AREA *area) {
  return area && widget.mouse_x &&
         area->hit_test(float(*widget.mouse_x), float(*widget.mouse_y));
}

bool key_went_down(int32_t key) {
  return XC_INPUT::instance && XC_INPUT::instance->key_pressed(key);
}
bool key_went_up(int32_t key) {
  return XC_INPUT::instance && XC_INPUT::instance->key_released(key);
}

XS_GUI_EVENT *reported(XC_GUI_OBJECT &widget) {
  return widget.event.type != GE_NONE ? &widget.event : nullptr;
}

void pointer_arrives(XC_GUI_OBJECT &widget, int32_t &state) {
  state = 1;
  widget.invoke_script(GS_ENTER);
  widget.event.type = GE_ENTER;
  widget.focus = true;
}

void pointer_leaves(XC_GUI_OBJECT &widget, int32_t &state, bool &held) {
  state = 0;
  held = false;
  widget.invoke_script(GS_LEAVE);
  widget.event.type = GE_LEAVE;
  widget.focus = false;
}

// Comparing with the default texture first means the default is never released, and a second call
// does nothing.
void give_back_texture(XC_MESH *mesh) {
  if (!mesh)
    return;
  XC_TEXTURE *shown = mesh->get_texture();
  XC_TEXTURE *fallback = xcRESOURCE_MANAGER->default_texture();
  if (shown == fallback)
    return;
  xcRESOURCE_MANAGER->release_texture(shown);
  mesh->set_texture(fallback);
}

void build_strip(XC_TEXTURE *texture, XS_TRANSFORM3 &transform, int32_t frames,
                 std::unique_ptr<XC_MESH> &mesh,
                 std::unique_ptr<XS_HIT_AREA> &hit_area) {
  mesh = std::make_unique<XC_MESH>(texture, &transform);
  // The cell width stays a float for the hit area; set_size truncates it for the quad.
  const float cell = mesh->width() / float(frames);
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, cell,
                                           mesh->height(), 0, 0);
  mesh->set_size(int32_t(cell), int32_t(mesh->height()));
  mesh->set_hot_spot(HS_MID, 0, 0);
}

void show_frame(XC_MESH *mesh, int32_t index, int32_t frames) {
  // Shows cell index of a grid `frames` columns by one row; does nothing without a mesh.
  if (mesh)
    mesh->show_atlas_cell(frames, 1, index, false);
}

} // namespace VEX
