/*
 * Builds a slider's track pieces from a 12-cell strip and keeps them in step with XC_BASESLIDER.
 * The base holds the buttons, knob, direction and states. This class derives the caps' and body's
 * places from the track ends, builds the meshes, and after each base update shows the state cells.
 * set_ends moves the buttons and rebuilds the track layout around them.
 */
#include "gui/xc_gui_slider12.hpp"

#include <cmath>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

constexpr float PI_F = 3.1415927f;
constexpr float QUARTER_TURN_F = 1.5707964f;

float twelfth(const XC_TEXTURE *texture) {
  // The width is divided by 12 before conversion, so a 250-wide strip gives cells 20 wide. A null
  // strip gives 0.
  return texture ? float(texture->size.x / 12) : 0.0f;
}

} // namespace

XC_GUI_SLIDER12::XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *strip, XS_VECTOR2 a,
                                 XS_VECTOR2 b, float radius, float distance,
                                 float min, float max, float step, float v)
    : XC_BASESLIDER(id, a, b, twelfth(strip), radius, distance, min, max, step,
                    v) {
  set_track(a, b, twelfth(strip));
  track_start = a;
  track_end = b;
  cell_width = twelfth(strip);
  cell_height = strip ? float(strip->size.y) : 0.0f;
  // Example: 20-wide cells and distance 1.5 give a gap of 30 along the direction. The start cap
  // then sits 20 in from the start.
  gap_offset = direction * cell_width * button_distance;
  start_cap_position = track_start + gap_offset - direction * cell_width / 2;
  body_position = (track_start + track_end) / 2;
  end_cap_position = track_end - gap_offset + direction * cell_width / 2;
  // Example: ends 200 apart with a gap of 30 at each end give a body 142 long.
  body_length =
      ((track_end - gap_offset) - (track_start + gap_offset)).length() + 2;
  build(strip);
}

XC_GUI_SLIDER12::XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *strip, XS_VECTOR2 a,
                                 XS_VECTOR2 b, float radius, float min,
                                 float max, float step, float v)
    : XC_GUI_SLIDER12(id, strip, a, b, radius, 1.5f, min, max, step, v) {}

// This form computes no cap or body places, leaving their placement to set_ends.
XC_GUI_SLIDER12::XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *strip, float distance)
    : XC_BASESLIDER(id, twelfth(strip), distance) {
  cell_width = twelfth(strip);
  cell_height = strip ? float(strip->size.y) : 0.0f;
  build(strip);
}

XC_GUI_SLIDER12::~XC_GUI_SLIDER12() {
  if (xcRESOURCE_MANAGER && texture)
    xcRESOURCE_MANAGER->release_texture(texture);
}

void XC_GUI_SLIDER12::build(XC_TEXTURE *strip) {
  // Kept so the destructor can give the reference back.
  texture = strip;
  const auto w = int32_t(cell_width);
  make_part_pieces(pieces, strip, 12, cell_width, cell_height);
  pieces.body =
      pieces.column(strip, transform, w, int32_t(body_length), CELL_BODY);
  XS_STRIP_PIECES::place(*pieces.start_cap, start_cap_position);
  XS_STRIP_PIECES::place(*pieces.end_cap, end_cap_position);
  XS_STRIP_PIECES::place(*pieces.body, body_position);
  // The angle comes from the direction and the buttons' heights. The quarter turn lets the body's
  // column lie along the track.
  pieces.turn(track_angle(direction, decrement_transform->position.y,
                          increment_transform->position.y, PI_F),
              QUARTER_TURN_F);
}

XS_GUI_EVENT *XC_GUI_SLIDER12::update() {
  XS_GUI_EVENT *report = XC_BASESLIDER::update();
  // Runs after the base update, so the cells shown match this frame's states.
  pieces.show_states(decrement_state, increment_state, knob_state);
  return report;
}

void XC_GUI_SLIDER12::draw() {
  for (XC_MESH *piece :
       {pieces.start_cap.get(), pieces.end_cap.get(), pieces.body.get(),
        pieces.decrement.get(), pieces.increment.get(), pieces.knob.get()})
    piece->draw_world();
}

float XC_GUI_SLIDER12::get_width() const {
  return extent(pieces.decrement->height()).x;
}

float XC_GUI_SLIDER12::get_height() const {
  return extent(pieces.decrement->height()).y;
}

void XC_GUI_SLIDER12::set_ends(XS_VECTOR2 a, XS_VECTOR2 b) {
  place_buttons(a, b);
  const XS_VECTOR2 dec = part(*decrement_transform);
  const XS_VECTOR2 inc = part(*increment_transform);
  pieces.body->set_size(int32_t(cell_width),
                        int32_t((inc - dec).length() - 3 * cell_width));
  // Each cap sits one cell plus 2 pixels inward from its button.
  const XS_VECTOR2 cap = direction * (cell_width + 2);
  pieces.start_cap->set_position((dec + cap).x, (dec + cap).y);
  pieces.end_cap->set_position((inc - cap).x, (inc - cap).y);
  const XS_VECTOR2 middle = dec + (inc - dec) / 2;
  pieces.body->set_position(middle.x, middle.y);
  // The hot spots are re-applied after the moves and the resize so each piece stays centred on its
  // position.
  for (XC_MESH *piece :
       {pieces.start_cap.get(), pieces.end_cap.get(), pieces.body.get()})
    piece->set_hot_spot(HS_MID, 0, 0);
  pieces.turn(track_angle(direction, dec.y, inc.y, PI_F), QUARTER_TURN_F);
}

} // namespace VEX
