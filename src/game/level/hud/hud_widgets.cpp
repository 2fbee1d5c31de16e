/*
 * Looks widgets up by id in a window's widget tree and casts them to the expected class, so a
 * missing id or a widget of another class comes back as null. The text and visibility helpers
 * below accept that null and do nothing, so a lookup can be passed straight into them.
 */
#include "game/level/hud/hud_widgets.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/text_helpers.hpp"

namespace game {

namespace {

// All three finders share this template, and dynamic_cast returns null for a widget of another
// class as well as for a null from find.
template <typename WIDGET>
WIDGET *find_as(VEX_GF::G_WINDOW &window, int32_t id) {
  return dynamic_cast<WIDGET *>(window.get_gui().find(id));
}

} // namespace

VEX::XC_GUI_IMAGE *find_image(VEX_GF::G_WINDOW &window, int32_t id) {
  return find_as<VEX::XC_GUI_IMAGE>(window, id);
}

VEX::XC_GUI_WLABEL *find_label(VEX_GF::G_WINDOW &window, int32_t id) {
  return find_as<VEX::XC_GUI_WLABEL>(window, id);
}

VEX::XC_GUI_BUTTON5 *find_button(VEX_GF::G_WINDOW &window, int32_t id) {
  return find_as<VEX::XC_GUI_BUTTON5>(window, id);
}

VEX::XS_VECTOR2 widget_position(const VEX::XC_GUI_OBJECT &widget) {
  return {widget.transform.position.x, widget.transform.position.y};
}

VEX::XS_VECTOR2 quad_size(const VEX::XC_GUI_IMAGE &image) {
  const VEX::XC_MESH *mesh = image.get_mesh();
  // Fewer than four vertices, or no mesh at all, counts as no quad.
  if (!mesh || mesh->vertex_array.num_vertices < 4)
    return {0.0f, 0.0f};
  const VEX::XS_VERTEX *v = mesh->vertex_array.vertices;
  // Vertices 0, 1 and 2 are read as corners. For example, x of 10 and 60 with y of 5 and 25 give
  // (50, 20). A quad laid out the other way round gives negative sizes.
  return {v[1].x - v[0].x, v[2].y - v[0].y};
}

void show_formatted(VEX::XC_GUI_WLABEL *label,
                    const std::vector<int32_t> &numbers) {
  if (!label)
    return;
  // The pattern comes from the text kept at build time rather than the current text, which
  // set_text below overwrites with the formatted result.
  const std::wstring &pattern =
      label->is_built() ? label->get_built_text() : label->get_text();
  label->set_text(VEX::format_wide(pattern, numbers));
}

void show_number(VEX::XC_GUI_WLABEL *label, int32_t number) {
  if (label)
    label->set_text(std::to_wstring(number));
}

bool centred_rect_holds(float cx, float cy, float w, float h, float x,
                        float y) {
  // The edges are included: with cx 100 and w 40, any x from 80 to 120 holds.
  return x >= cx - w / 2 && x <= cx + w / 2 && y >= cy - h / 2 &&
         y <= cy + h / 2;
}

void show_widget(VEX::XC_GUI_OBJECT *widget, bool visible) {
  if (widget)
    widget->set_visible(visible);
}

} // namespace game
