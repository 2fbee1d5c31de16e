/*
 * Builds and lays out a slider whose pieces all come from one strip texture cut into thirteen
 * equal-width cells. The base slider keeps the value, the two ends and the buttons, and this class
 * places the caps, the track body and the fill around them. Construction by texture builds at
 * once, while construction by name waits for load_textures to build. build sets the piece size and
 * track, places the buttons and cuts the pieces, then lay_track positions and turns them.
 * update_fill and show_states bring the fill and the state cells back in line after each input
 * pass that reports and after set_value, and set_ends re-runs the same placement.
 */
#include "gui/xc_gui_slider13.hpp"

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

constexpr float PI_F = 3.1415927f;
constexpr float QUARTER_TURN_F = 1.5707964f;

XC_TEXTURE *default_texture() {
  return xcRESOURCE_MANAGER ? xcRESOURCE_MANAGER->default_texture() : nullptr;
}

// One cell's width is the strip's width split into thirteen, e.g. a strip 260 wide gives cells 20
// wide; without a texture it is 0.
int32_t thirteenth(const XC_TEXTURE *texture) {
  return texture ? texture->size.x / 13 : 0;
}

} // namespace

// The cell width handed to the base comes from the default texture, which is also the texture held
// until load_textures builds the slider with the named one.
XC_GUI_SLIDER13::XC_GUI_SLIDER13(int32_t id, const std::string &name,
                                 XS_VECTOR2 a, XS_VECTOR2 b, float radius,
                                 float distance, float min, float max,
                                 float step, float v)
    : XC_BASESLIDER(id, a, b, float(thirteenth(default_texture())), radius,
                    distance, min, max, step, v),
      texture_name(name), texture(default_texture()) {
  widget_type = GT_SLIDER;
}

// The base gets the same cell width that build stores below.
XC_GUI_SLIDER13::XC_GUI_SLIDER13(int32_t id, XC_TEXTURE *strip, XS_VECTOR2 a,
                                 XS_VECTOR2 b, float radius, float distance,
                                 float min, float max, float step, float v)
    : XC_BASESLIDER(id, a, b, float(thirteenth(strip)), radius, distance, min,
                    max, step, v) {
  build(strip);
}

// Stays unbuilt until load_textures builds it.
XC_GUI_SLIDER13::XC_GUI_SLIDER13(int32_t id) : XC_BASESLIDER(id, 0, 0) {}

XC_GUI_SLIDER13::~XC_GUI_SLIDER13() = default;

void XC_GUI_SLIDER13::build(XC_TEXTURE *strip) {
  if (built)
    return;
  // Set before any work, so build runs at most once per slider.
  built = true;
  // The piece size must be set before set_track, which receives it.
  set_piece_size(thirteenth(strip));
  set_track(start, end, piece_size);
  ends_relative = true;
  // The ends are marked relative to the widget before the buttons are placed from them.
  place_buttons(start, end);
  cell_width = float(thirteenth(strip));
  cell_height = strip ? float(strip->size.y) : 0.0f;
  texture = strip;
  make_part_pieces(pieces, strip, 13, cell_width, cell_height);
  // Body and fill are cut as columns from their own cells; lay_track needs both to exist.
  pieces.body =
      pieces.column(strip, transform, int32_t(cell_width), 0, CELL_BODY);
  pieces.fill =
      pieces.column(strip, transform, int32_t(cell_width), 0, CELL_FILL);
  // Runs last because it reads the knob transform that place_buttons set.
  lay_track();
}

void XC_GUI_SLIDER13::lay_track() {
  // The track's inner ends lie this far in from each end, e.g. direction (1, 0), cell width 20 and
  // distance 1.5 give (30, 0).
  gap_offset = direction * cell_width * button_distance;
  const XS_VECTOR2 knob = part(*knob_transform);
  // Each cap sits half a cell outside its inner end, e.g. start (-100, 0) with gap (30, 0) and
  // cell 20 puts the start cap at (-80, 0).
  start_cap_position = start + gap_offset - direction * cell_width / 2;
  body_position = (start + end) / 2;
  end_cap_position = end - gap_offset + direction * cell_width / 2;
  fill_position = ((start + gap_offset) + knob) / 2;
  // With ends (-100, 0) and (100, 0) and gap (30, 0), the body is 140 long.
  track_length = ((end - gap_offset) - (start + gap_offset)).length();
  fill_length = (knob - (start + gap_offset)).length();
  const auto w = int32_t(cell_width);
  pieces.lay_column(*pieces.body, w, int32_t(track_length), CELL_BODY, HS_MID);
  pieces.lay_column(*pieces.fill, w, int32_t(fill_length), CELL_FILL, HS_MID);
  XS_STRIP_PIECES::place(*pieces.start_cap, start_cap_position);
  XS_STRIP_PIECES::place(*pieces.end_cap, end_cap_position);
  XS_STRIP_PIECES::place(*pieces.body, body_position);
  XS_STRIP_PIECES::place(*pieces.fill, fill_position);
  pieces.turn(track_angle(direction, decrement_transform->position.y,
                          increment_transform->position.y, PI_F),
              QUARTER_TURN_F);
  // Called last, so the fill ends up anchored at the track's inner start rather than at the
  // midpoint set above.
  update_fill();
}

void XC_GUI_SLIDER13::update_fill() {
  if (!built || !pieces.fill)
    return;
  // The fill starts at the knob's minimum place, e.g. a gap point at (-70, 0) with the knob at (0,
  // 0) gives a fill 70 long.
  fill_position = start + gap_offset;
  fill_length = (part(*knob_transform) - fill_position).length();
  // It is laid with HS_MU rather than HS_MID, and then placed at the start point itself rather
  // than at a midpoint.
  pieces.lay_column(*pieces.fill, int32_t(cell_width), int32_t(fill_length),
                    CELL_FILL, HS_MU);
  pieces.fill->set_position(fill_position.x, fill_position.y);
}

void XC_GUI_SLIDER13::sync_parts(const XS_GUI_EVENT *report) {
  // A pass that reports nothing leaves the pieces as they are.
  if (!report || report->type == GE_NONE)
    return;
  update_fill();
  pieces.show_states(decrement_state, increment_state, knob_state);
}

void XC_GUI_SLIDER13::set_value(float v) {
  // The fill and the state cells follow the new value at once, without waiting for an input pass.
  XC_BASESLIDER::set_value(v);
  update_fill();
  pieces.show_states(decrement_state, increment_state, knob_state);
}

XS_GUI_EVENT *XC_GUI_SLIDER13::synced(XS_GUI_EVENT *report) {
  sync_parts(report);
  // The base's report only triggers the sync; the pointer returned is this slider's own event, and
  // only when its type is set.
  return event.type != GE_NONE ? &event : nullptr;
}

XS_GUI_EVENT *XC_GUI_SLIDER13::update() {
  return nullptr;
}

XS_GUI_EVENT *XC_GUI_SLIDER13::on_pointer_move() {
  // The type is cleared first, so a type left from an earlier pass is not reported again.
  event.type = GE_NONE;
  return synced(XC_BASESLIDER::on_pointer_move());
}

XS_GUI_EVENT *XC_GUI_SLIDER13::on_key_down() {
  event.type = GE_NONE;
  return synced(XC_BASESLIDER::on_key_down());
}

XS_GUI_EVENT *XC_GUI_SLIDER13::on_key_up() {
  event.type = GE_NONE;
  XS_GUI_EVENT *report = synced(XC_BASESLIDER::on_key_up());
  // The GS_UP script runs only when the release reported something.
  if (report && scripts[GS_UP])
    invoke_callback(scripts[GS_UP].get(), 0);
  return report;
}

void XC_GUI_SLIDER13::draw() {
  if (!built)
    return;
  // The groove runs between the caps under the fill, so the track shows
  // from the knob to the end cap too.
  for (XC_MESH *piece :
       {pieces.start_cap.get(), pieces.end_cap.get(), pieces.body.get(),
        pieces.fill.get(), pieces.decrement.get(), pieces.increment.get(),
        pieces.knob.get()})
    piece->draw_world();
}

float XC_GUI_SLIDER13::get_width() const {
  // Both measures come from extent applied to the decrement button's height: x gives the width and
  // y the height.
  return pieces.decrement ? extent(pieces.decrement->height()).x : 0.0f;
}

float XC_GUI_SLIDER13::get_height() const {
  return pieces.decrement ? extent(pieces.decrement->height()).y : 0.0f;
}

void XC_GUI_SLIDER13::load_textures() {
  XC_TEXTURE *strip = xcRESOURCE_MANAGER->get_texture(texture_name);
  if (!built) {
    // The first load builds with the named strip, so the cell width comes from it rather than from
    // the default texture.
    build(strip);
    return;
  }
  texture = strip;
  pieces.set_texture(strip);
}

void XC_GUI_SLIDER13::release_textures() {
  if (!built)
    return;
  XC_TEXTURE *fallback = xcRESOURCE_MANAGER->default_texture();
  // Once the texture is the default, a second release returns nothing, so the strip goes back to
  // the manager at most once per load.
  if (texture != fallback)
    xcRESOURCE_MANAGER->release_texture(texture);
  texture = fallback;
  // Every piece is pointed at the default texture, so draw can still run.
  pieces.set_texture(fallback);
}

void XC_GUI_SLIDER13::set_ends(XS_VECTOR2 a, XS_VECTOR2 b) {
  if (!built)
    return;
  // The buttons stand on the new ends and the widget moves to their middle.
  // The ends are kept relative to the widget, as the build keeps them, so
  // the pointer's track runs between the buttons where they are drawn and
  // the fill starts from the knob's minimum place.
  const XS_VECTOR2 middle = (a + b) / 2;
  transform.position.x = middle.x;
  transform.position.y = middle.y;
  start = a - middle;
  end = b - middle;
  ends_relative = true;
  place_buttons(start, end);
  lay_track();
}

} // namespace VEX
