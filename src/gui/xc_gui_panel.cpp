/*
 * Builds a one-texture panel and routes its input through XS_PANEL_INPUT. The build makes the mesh
 * and a hit rectangle of the mesh's size on the widget's transform, and set_size keeps the two
 * matched.
 */
#include "gui/xc_gui_panel.hpp"

#include "platform/xc_texture.hpp"

namespace VEX {

XC_GUI_PANEL::XC_GUI_PANEL(int32_t id, const std::string &name)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_PANEL;
  // Kept for the base's load_textures, which builds the panel on the first load.
  texture_name = name;
}

XC_GUI_PANEL::XC_GUI_PANEL(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_PANEL;
  build(texture);
}

XC_GUI_PANEL::XC_GUI_PANEL(int32_t id) : XC_GUI_QUAD_WIDGET(id) {
  widget_type = GT_PANEL;
}

XC_GUI_PANEL::~XC_GUI_PANEL() = default;

void XC_GUI_PANEL::build(XC_TEXTURE *texture) {
  // A second build would replace the mesh and hit area, so it is ignored.
  if (built)
    return;
  built = true;
  mesh = std::make_unique<XC_MESH>(texture, &transform);
  mesh->set_hot_spot(HS_MID, 0, 0);
  // The panel's size comes from the texture here, replacing any size set before the build.
  width = int32_t(mesh->width());
  height = int32_t(mesh->height());
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, float(width),
                                           float(height), 0, 0);
}

XS_GUI_EVENT *XC_GUI_PANEL::on_pointer_move() {
  return input.pointer_pass(*this, hit_area.get());
}

void XC_GUI_PANEL::on_pointer_lost() {
  input.pointer_lost(*this);
}
XS_GUI_EVENT *XC_GUI_PANEL::on_key_down() {
  return input.press_pass(*this, hit_area.get());
}
XS_GUI_EVENT *XC_GUI_PANEL::on_key_up() {
  return input.release_pass(*this, hit_area.get());
}

void XC_GUI_PANEL::set_size(int32_t new_width, int32_t new_height) {
  width = new_width;
  height = new_height;
  if (built) {
    mesh->set_size(width, height);
    // The hot spot is applied again after the resize so the mesh stays centred on the position.
    mesh->set_hot_spot(HS_MID, 0, 0);
  }
  // Before the build there is no hit area, so only the stored size changes.
  if (hit_area) {
    hit_area->set_width(float(width));
    hit_area->set_height(float(height));
  }
}

void XC_GUI_PANEL::set_texture(XC_TEXTURE *texture) {
  if (!built)
    return;
  mesh->set_texture(texture);
  // Any size set earlier is replaced by the new texture's size.
  set_size(texture->size.x, texture->size.y);
}

} // namespace VEX
