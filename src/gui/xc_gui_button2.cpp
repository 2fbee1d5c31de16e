#include "gui/xc_gui_button2.hpp"

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {
constexpr int32_t PRESSED = 2;
}

XC_GUI_BUTTON2::XC_GUI_BUTTON2(int32_t id, const std::string &name)
    : XC_GUI_OBJECT(id), texture_name(name) {
  widget_type = GT_BUTTON;
}

XC_GUI_BUTTON2::XC_GUI_BUTTON2(int32_t id, XC_TEXTURE *texture)
    : XC_GUI_OBJECT(id) {
  widget_type = GT_BUTTON;
  build(texture);
}

XC_GUI_BUTTON2::~XC_GUI_BUTTON2() = default;

void XC_GUI_BUTTON2::build(XC_TEXTURE *texture) {
  if (built)
    return;
  built = true;
  mesh = std::make_unique<XC_MESH>(texture, &transform);
  mesh->set_size(int32_t(mesh->width()) / 2, int32_t(mesh->height()));
  mesh->set_hot_spot(HS_MID, 0, 0);
  show_frame(mesh.get(), 0, 2);
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, mesh->width(),
                                           mesh->height(), 0, 0);
}

XS_GUI_EVENT *XC_GUI_BUTTON2::update() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  const bool over = pointer_over(*this, hit_area.get());
  if (state == 0) {
    if (over && key_went_down(LEFT_BUTTON)) {
      state = PRESSED;
      invoke_script(GS_DOWN);
      show_frame(mesh.get(), 1, 2);
      event.type = GE_DOWN;
    }
  } else if (state == PRESSED && (!over || key_went_up(LEFT_BUTTON))) {
    state = 0;
    invoke_script(GS_UP);
    show_frame(mesh.get(), 0, 2);
    event.type = GE_CLICK;
  }
  return reported(*this);
}

void XC_GUI_BUTTON2::draw() {
  if (mesh)
    mesh->draw_world();
}

float XC_GUI_BUTTON2::get_width() const {
  return mesh ? mesh->width() : 0.0f;
}
float XC_GUI_BUTTON2::get_height() const {
  return mesh ? mesh->height() : 0.0f;
}

void XC_GUI_BUTTON2::load_textures() {
  XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(texture_name);
  if (built)
    mesh->set_texture(texture);
  else
    build(texture);
}

void XC_GUI_BUTTON2::release_textures() {
  give_back_texture(mesh.get());
}

} // namespace VEX
