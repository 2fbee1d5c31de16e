/*
 * Builds a bar's six meshes from a 12-cell strip and draws them, with markers at its three hit
 * circles. The constructor makes three anchor transforms under the widget, each carrying a hit
 * circle, and then builds. The build places the caps and body from the first two anchors'
 * positions and turns everything to the track's angle.
 */
#include "gui/xc_gui_scroll_bar12.hpp"

#include <cmath>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

// Radius of each anchor's hit circle, which also sets the size of every piece.
constexpr float RADIUS = 15;
// This bar turns by 3.14 and 1.57, not by pi: kept as it always drew.
constexpr double HALF_TURN = 3.14;
constexpr double QUARTER_TURN = 1.57;

} // namespace

XC_GUI_SCROLL_BAR12::XC_GUI_SCROLL_BAR12(int32_t id, XC_TEXTURE *strip)
    : XC_GUI_OBJECT(id) {
  for (int32_t i = 0; i < 3; ++i) {
    anchors[i] = std::make_unique<XS_TRANSFORM3>();
    // Parented to the widget, so the pieces on the anchors follow it.
    anchors[i]->parent = &transform;
    areas[i] = std::make_unique<XS_HIT_AREA>(HIT_CIRCLE, anchors[i].get(),
                                             RADIUS, 0, 0, 0);
  }
  build(strip);
}

XC_GUI_SCROLL_BAR12::~XC_GUI_SCROLL_BAR12() {
  // Gives back the reference taken over in the constructor. Nothing is released if the resource
  // manager is already gone.
  if (xcRESOURCE_MANAGER && texture)
    xcRESOURCE_MANAGER->release_texture(texture);
}

void XC_GUI_SCROLL_BAR12::build(XC_TEXTURE *strip) {
  texture = strip;
  // Each piece is as wide as a hit circle: 2 × 15 gives 30-pixel pieces.
  const auto d = int32_t(2 * areas[0]->size);
  XS_TRANSFORM3 &first = *anchors[0], &second = *anchors[1];
  const XS_VECTOR2 a(first.position.x, first.position.y);
  const XS_VECTOR2 v = XS_VECTOR2(second.position.x, second.position.y) - a;
  pieces.cells = 12;
  // Each button's state picks a cell: the decrement's cells start at 0, the increment's at 3 and
  // the knob's at 6.
  pieces.decrement = pieces.cell_piece(strip, anchors[0].get(), transform, d, d,
                                       decrement_state);
  pieces.increment = pieces.cell_piece(strip, anchors[1].get(), transform, d, d,
                                       increment_state + 3);
  pieces.knob = pieces.cell_piece(strip, anchors[2].get(), transform, d, d,
                                  knob_state + 6);
  pieces.start_cap =
      pieces.cell_piece(strip, nullptr, transform, d, d, CELL_START_CAP);
  pieces.end_cap =
      pieces.cell_piece(strip, nullptr, transform, d, d, CELL_END_CAP);
  // The body's column is cut at the strip's cell width, then stretched to
  // the pieces' width with the same texels.
  const auto length = int32_t(v.length() - 3 * float(d));
  // The body's length is what remains between the anchors after three piece widths. Anchors 200
  // apart with 30-pixel pieces give a body 110 long. A 240-wide strip gives a 20-wide column.
  pieces.body = pieces.column(strip, transform, strip ? strip->size.x / 12 : 0,
                              length, CELL_BODY);
  pieces.body->set_size(d, length);
  pieces.body->set_hot_spot(HS_MID, 0, 0);
  const XS_VECTOR2 start = a + start_cap_offset;
  const XS_VECTOR2 end =
      XS_VECTOR2(second.position.x, second.position.y) - direction * float(d);
  const XS_VECTOR2 middle = a + v / 2;
  pieces.start_cap->set_position(start.x, start.y);
  pieces.end_cap->set_position(end.x, end.y);
  pieces.body->set_position(middle.x, middle.y);
  // acos gives only 0 to the half turn, so the other half of the circle is reached through -x plus
  // HALF_TURN, chosen by which anchor lies lower in y.
  const double angle = second.position.y > first.position.y
                           ? std::acos(double(direction.x))
                           : std::acos(double(-direction.x)) + HALF_TURN;
  for (XS_TRANSFORM3 *t :
       {pieces.body->get_transform(), pieces.end_cap->get_transform(),
        pieces.start_cap->get_transform(), anchors[0].get(), anchors[1].get(),
        anchors[2].get()})
    t->rotation.z = float(angle);
  // The body's column runs along its height, so it turns a quarter turn less to lie along the
  // track.
  pieces.body->get_transform()->rotation.z = float(angle - QUARTER_TURN);
}

void XC_GUI_SCROLL_BAR12::draw() {
  // Caps and body are drawn first, so the buttons and knob lie over them.
  for (XC_MESH *piece :
       {pieces.start_cap.get(), pieces.end_cap.get(), pieces.body.get(),
        pieces.decrement.get(), pieces.increment.get(), pieces.knob.get()})
    piece->draw_world();
  // Without a renderer the pieces are still drawn, but there are no markers.
  if (!XC_RENDERER::instance)
    return;
  const XS_COLOR red(255, 255, 0, 0), green(255, 0, 255, 0),
      blue(255, 0, 0, 255);
  // Markers go in the order decrement, knob, increment: red at the anchor's own position, green on
  // the right-hand corners and blue on the left.
  for (int32_t index : {0, 2, 1}) {
    const XS_HIT_AREA &area = *areas[index];
    const float x = area.transform->position.x, y = area.transform->position.y;
    const float w = area.size / 2, h = area.height / 2;
    XC_RENDERER::instance->draw_square(int32_t(x), int32_t(y), red, 5);
    XC_RENDERER::instance->draw_square(int32_t(x + w), int32_t(y + h), green,
                                       5);
    XC_RENDERER::instance->draw_square(int32_t(x + w), int32_t(y - h), green,
                                       5);
    XC_RENDERER::instance->draw_square(int32_t(x - w), int32_t(y + h), blue, 5);
    XC_RENDERER::instance->draw_square(int32_t(x - w), int32_t(y - h), blue, 5);
  }
}

} // namespace VEX
