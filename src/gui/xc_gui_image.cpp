/*
 * Shows one texture as a mesh on the widget's transform, with a rectangular hit box of the mesh's
 * size. It is built either at once from a texture or on the first load_textures from its name. A
 * size set before the build is kept and applied then. The press and release passes report GE_DOWN
 * or GE_CLICK only when the pointer is inside the hit box.
 */
#include "gui/xc_gui_image.hpp"

#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_IMAGE::XC_GUI_IMAGE(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_OBJECT(id) {
  widget_type = GT_IMAGE;
  build(texture);
}

XC_GUI_IMAGE::XC_GUI_IMAGE(int32_t id, const std::string &name)
    : XC_GUI_OBJECT(id), texture_name(name) {
  widget_type = GT_IMAGE;
}

XC_GUI_IMAGE::~XC_GUI_IMAGE() = default;

void XC_GUI_IMAGE::build(XC_TEXTURE *texture) {
  if (built)
    return;
  built = true;
  mesh = std::make_unique<XC_MESH>(texture, &transform);
  // A kept size is applied once, then marked gone with -1.
  if (kept_width >= 0) {
    mesh->set_size(kept_width, kept_height);
    kept_width = kept_height = -1;
  }
  // The hit box takes the mesh size after any kept size, so it matches what is drawn.
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, mesh->width(),
                                           mesh->height(), 0, 0);
  mesh->set_hot_spot(hot_spot, 0, 0);
}

XS_GUI_EVENT *XC_GUI_IMAGE::update() {
  // Repeats whatever the last press or release pass left in event, so a report recurs each tick
  // until the next such pass resets it.
  return event.type != GE_NONE ? &event : nullptr;
}

XS_GUI_EVENT *XC_GUI_IMAGE::report_over_quad(int32_t type) {
  event.type = GE_NONE;
  // With no hit box (not built) or no pointer position there is nothing to report.
  if (!hit_area || !mouse_x ||
      !hit_area->hit_test(float(*mouse_x), float(*mouse_y)))
    return nullptr;
  event.type = type;
  return &event;
}

XS_GUI_EVENT *XC_GUI_IMAGE::on_key_up() {
  return report_over_quad(GE_CLICK);
}
XS_GUI_EVENT *XC_GUI_IMAGE::on_key_down() {
  return report_over_quad(GE_DOWN);
}

void XC_GUI_IMAGE::draw() {
  if (mesh)
    mesh->draw_world();
}

void XC_GUI_IMAGE::set_size(int32_t width, int32_t height) {
  if (mesh) {
    mesh->set_size(width, height);
  } else {
    kept_width = width;
    kept_height = height;
  }
}

float XC_GUI_IMAGE::get_width() const {
  return mesh ? mesh->width() : 0.0f;
}
float XC_GUI_IMAGE::get_height() const {
  return mesh ? mesh->height() : 0.0f;
}

void XC_GUI_IMAGE::load_textures() {
  XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(texture_name);
  if (built)
    mesh->set_texture(texture);
  else
    build(texture);
}

void XC_GUI_IMAGE::release_textures() {
  if (!mesh)
    return;
  xcRESOURCE_MANAGER->release_texture(mesh->get_texture());
  // The default texture replaces the released one, so the mesh still has a texture to draw.
  mesh->set_texture(xcRESOURCE_MANAGER->default_texture());
}

void XC_GUI_IMAGE::set_texture_name(const std::string &name) {
  if (!mesh) {
    texture_name = name;
    return;
  }
  // Clearing built makes load_textures call build, which makes a new mesh and hit box from the new
  // texture in place of the old ones.
  built = false;
  release_textures();
  texture_name = name;
  load_textures();
}

void XC_GUI_IMAGE::set_texture_quad(XC_TEXTURE *texture) {
  // This path sets neither built nor a hit box, so the press and release passes still report
  // nothing.
  if (!mesh)
    mesh = std::make_unique<XC_MESH>();
  mesh->init_from_texture(texture, nullptr);
}

} // namespace VEX
