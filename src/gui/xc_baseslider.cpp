/*
 * A slider of three parts (a decrement button, an increment button and a knob), each with a
 * transform parented to the widget's transform and its own circle hit area. The buttons sit at the
 * track ends. set_range turns the distance between them, less a knob margin at each end, into a
 * per-unit offset that set_value uses to place the knob. Input arrives through the event passes or
 * through the polling update. Both keep a state per part (0 idle, 1 hovered, 2 pressed) and report
 * through the widget's event. Dragging writes value directly; releases go through set_value.
 */
#include "gui/xc_baseslider.hpp"

#include <cmath>

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "gui/xs_strip_pieces.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {

namespace {

XS_VECTOR2 unit(XS_VECTOR2 v) {
  v.normalize();
  return v;
}

void set_xy(XS_TRANSFORM3 &t, XS_VECTOR2 at) {
  t.position.x = at.x;
  t.position.y = at.y;
}

} // namespace

// start and end keep the ends as given, for is_on_track, while set_track trims its copies.
// make_parts must run before place_buttons, which writes the part transforms, and the margin must
// be set first because set_range reads it.
XC_BASESLIDER::XC_BASESLIDER(int32_t id, XS_VECTOR2 a, XS_VECTOR2 b, float size,
                             float radius, float distance, float min, float max,
                             float step, float v)
    : XC_GUI_OBJECT(id), start(a), end(b), button_distance(distance) {
  make_parts(radius);
  set_track(a, b, size);
  min_value = min;
  max_value = max;
  step_size = step;
  value = v;
  piece_size = std::trunc(size);
  knob_margin = piece_size * button_distance;
  place_buttons(a, b);
}

XC_BASESLIDER::XC_BASESLIDER(int32_t id, float size, float distance)
    : XC_GUI_OBJECT(id), button_distance(distance) {
  make_parts(15);
  piece_size = std::trunc(size);
  knob_margin = piece_size * button_distance;
  place_buttons(XS_VECTOR2(-50, 0), XS_VECTOR2(50, 0));
  widget_type = GT_SLIDER;
}

XC_BASESLIDER::~XC_BASESLIDER() = default;

void XC_BASESLIDER::make_parts(float radius) {
  for (auto *t :
       {&decrement_transform, &increment_transform, &knob_transform}) {
    *t = std::make_unique<XS_TRANSFORM3>();
    (*t)->parent = &transform;
  }
  decrement_area = std::make_unique<XS_HIT_AREA>(
      HIT_CIRCLE, decrement_transform.get(), radius, 0, 0, 0);
  increment_area = std::make_unique<XS_HIT_AREA>(
      HIT_CIRCLE, increment_transform.get(), radius, 0, 0, 0);
  knob_area = std::make_unique<XS_HIT_AREA>(HIT_CIRCLE, knob_transform.get(),
                                            radius, 0, 0, 0);
}

// --- Geometry and value ----------------------------------------------------

void XC_BASESLIDER::set_track(XS_VECTOR2 &a, XS_VECTOR2 &b, float size) {
  // Pulls each end in by half the piece and centres the widget between them: a=(0,0), b=(200,0)
  // and size 20 put the widget at (100,0) and leave a=(-90,0), b=(90,0).
  const XS_VECTOR2 d = unit(b - a);
  a += d * (size / 2);
  b -= d * (size / 2);
  const XS_VECTOR2 middle = (a + b) / 2;
  set_xy(transform, middle);
  a -= middle;
  b -= middle;
}

// A box around both button centres, grown by the truncated radius, in local space: centres (-90,0)
// and (90,0) with radius 15 give (-105,-15) to (105,15).
void XC_BASESLIDER::update_bounds() {
  const XS_VECTOR2 a = part(*decrement_transform);
  const XS_VECTOR2 b = part(*increment_transform);
  const auto r = int32_t(decrement_area->size);
  bounds_min = XS_POINT(int32_t(std::min(a.x, b.x)) - r,
                        int32_t(std::min(a.y, b.y)) - r);
  bounds_max = XS_POINT(int32_t(std::max(a.x, b.x)) + r,
                        int32_t(std::max(a.y, b.y)) + r);
}

void XC_BASESLIDER::place_buttons(XS_VECTOR2 a, XS_VECTOR2 b) {
  decrement_transform->set_position(a.x, a.y, 0);
  increment_transform->set_position(b.x, b.y, 0);
  direction = unit(b - a);
  update_bounds();
  set_range(min_value, max_value);
}

void XC_BASESLIDER::set_range(float min, float max) {
  min_value = min;
  max_value = max;
  const XS_VECTOR2 t = part(*increment_transform) - part(*decrement_transform);
  // With 180 px between the buttons, margin 10 and range 0..100, this gives 160/100 = 1.6 px per
  // unit, so value 50 sits at -90+10+80 = 0, the middle. A one-value range gets 0, which drag_knob
  // treats as empty.
  const float pixels_per_unit =
      max == min ? 0.0f : (t.length() - 2 * knob_margin) / std::fabs(max - min);
  const XS_VECTOR2 u = unit(t);
  knob_origin = u * knob_margin;
  unit_offset = u * pixels_per_unit;
  set_value(value);
}

// Moves the knob even when the value is unchanged, and calls the callback whenever one is set;
// set_range, step and the release paths all end here.
void XC_BASESLIDER::set_value(float v) {
  value = v;
  if (value > max_value)
    value = max_value;
  if (value < min_value)
    value = min_value;
  put_knob(part(*decrement_transform) + knob_origin +
           unit_offset * (value - min_value));
  if (value_changed_callback)
    invoke_callback(value_changed_callback.get(), 0);
}

void XC_BASESLIDER::put_knob(XS_VECTOR2 at) {
  set_xy(*knob_transform, at);
}

void XC_BASESLIDER::set_radius(float radius) {
  decrement_area->size = increment_area->size = knob_area->size = radius;
  update_bounds();
  set_range(min_value, max_value);
}

void XC_BASESLIDER::step(int32_t n) {
  set_value(value + float(n) * step_size);
}

// Only stores the values: the knob geometry takes the new margin at the next set_range, set_radius
// or place_buttons.
void XC_BASESLIDER::set_piece_size(int32_t n) {
  piece_size = float(n);
  knob_margin = float(n) * button_distance;
}

float XC_BASESLIDER::get_radius() const {
  return decrement_area->size;
}

// With the example ends, 180 + 20 = 200, which is the track length as given.
float XC_BASESLIDER::get_length() const {
  return (part(*increment_transform) - part(*decrement_transform)).length() +
         piece_size;
}

// A horizontal track 180 long with piece 20 gives (200, h); a vertical one gives (h, 200).
XS_VECTOR2 XC_BASESLIDER::extent(float h) const {
  const XS_VECTOR2 s = part(*increment_transform) - part(*decrement_transform) +
                       direction * piece_size;
  return {std::fabs(s.x) + std::fabs(direction.y) * h,
          std::fabs(s.y) + std::fabs(direction.x) * h};
}

void XC_BASESLIDER::reset_states() {
  decrement_state = increment_state = knob_state = 0;
  dragging = false;
  widget_type = GT_SLIDER;
}

// --- Pointer helpers ----------------------------------------------------

bool XC_BASESLIDER::is_on_track() const {
  if (!mouse_x)
    return false;
  const XS_VECTOR2 p{float(*mouse_x), float(*mouse_y)};
  // The ends on the screen: relative ends sit on the widget's world
  // position, parent-relative ones on the parent's.
  XS_VECTOR2 offset;
  if (ends_relative || transform.parent) {
    const XS_TRANSFORM3 w =
        ends_relative ? transform.world() : transform.parent->world();
    offset = XS_VECTOR2(w.position.x, w.position.y);
  }
  const XS_VECTOR2 a = start + offset, b = end + offset;
  const float track = (a - b).length();
  // A thin ellipse around the untrimmed ends: the pointer is inside when its two distances exceed
  // the track by at most 5%. For a 200 px track, that allows 5 px past an end along the track and
  // about 32 px to the side at the middle.
  return (a - p).length() + (p - b).length() - track <= 0.05f * track;
}

// Moves only between idle and hovered, and does nothing once the pass has an event. So when two
// parts change in one move, only the first in the caller's order reports; the other changes on a
// later move.
void XC_BASESLIDER::hover_part(int32_t &state, const XS_HIT_AREA &area) {
  if (event.type != GE_NONE)
    return;
  const bool inside = pointer_over(*this, &area);
  if (state == 0 && inside) {
    event.type = GE_ENTER;
    state = 1;
  } else if (state == 1 && !inside) {
    event.type = GE_LEAVE;
    state = 0;
    dragging = false;
  }
}

void XC_BASESLIDER::drag_knob() {
  event.type = GE_CHANGED;
  const XS_VECTOR2 dec = part(*decrement_transform);
  const XS_TRANSFORM3 dec_world = decrement_transform->world();
  const XS_VECTOR2 m = XS_VECTOR2(float(*mouse_x), float(*mouse_y)) -
                       XS_VECTOR2(dec_world.position.x, dec_world.position.y);
  const XS_VECTOR2 s = part(*increment_transform) - dec;
  const float s_length = s.length();
  float q = s_length > 0 ? m.dot(s) / s_length : 0.0f;
  if (q < 0)
    q = 0;
  put_knob(dec + direction * q);
  const float per_unit = unit_offset.length();
  if (per_unit == 0) {
    // An empty range: the minimum, at its place.
    value = min_value;
    put_knob(dec + knob_origin);
    return;
  }
  const float t = (part(*knob_transform) - dec).length() - knob_margin;
  // With margin 10, 1.6 px per unit, min 0 and step 5, a knob 97 px from the decrement button
  // gives t=87, floor(54.375)=54, then 50; a step below 1 keeps the floored value.
  float v = std::floor(t / per_unit + min_value);
  const auto whole_step = int64_t(step_size);
  if (whole_step >= 1)
    v -= float(int64_t(v) % whole_step);
  value = v;
  // Within one step of an end, both value and knob jump to that end, which also holds a knob that
  // is dragged past the increment button.
  if (v > max_value - step_size) {
    value = max_value;
    put_knob(part(*increment_transform) - knob_origin);
  }
  if (value < min_value + step_size) {
    value = min_value;
    put_knob(dec + knob_origin);
  }
}

// --- Passes ---------------------------------------------------------------

XS_GUI_EVENT *XC_BASESLIDER::on_pointer_move() {
  // On the track, hover changes are reported first; a held knob drags only on a move that changes
  // no hover.
  event.type = GE_NONE;
  focus = is_on_track();
  if (focus) {
    hover_part(decrement_state, *decrement_area);
    hover_part(increment_state, *increment_area);
    hover_part(knob_state, *knob_area);
    if (event.type != GE_NONE)
      return &event;
    if (knob_state == 2 && dragging) {
      drag_knob();
      return &event;
    }
    return nullptr;
  }
  // Leaving the track with the knob held ends the drag as a release does; held buttons stay held.
  if (knob_state != 2)
    return nullptr;
  dragging = false;
  knob_state = 1;
  set_value(value);
  event.type = GE_CHANGED;
  return &event;
}

// Presses the first hovered part, checking decrement before increment before knob; the DOWN script
// runs on every call.
XS_GUI_EVENT *XC_BASESLIDER::on_key_down() {
  event.type = GE_NONE;
  if (focus && key_went_down(LEFT_BUTTON)) {
    for (int32_t *state : {&decrement_state, &increment_state, &knob_state})
      if (*state == 1) {
        *state = 2;
        dragging = true;
        event.type = GE_DOWN;
        break;
      }
  }
  if (scripts[GS_DOWN])
    invoke_callback(scripts[GS_DOWN].get(), 0);
  return reported(*this);
}

// A held button steps once on release wherever the pointer is; a held knob is snapped through
// set_value.
bool XC_BASESLIDER::release_pressed_part() {
  if (decrement_state == 2 || increment_state == 2) {
    const bool decrement = decrement_state == 2;
    event.type = GE_CHANGED;
    step(decrement ? -1 : 1);
    dragging = false;
    (decrement ? decrement_state : increment_state) = 1;
    return true;
  }
  if (knob_state != 2)
    return false;
  dragging = false;
  set_value(value);
  event.type = GE_CHANGED;
  knob_state = 1;
  return true;
}

XS_GUI_EVENT *XC_BASESLIDER::on_key_up() {
  event.type = GE_NONE;
  if (key_went_up(LEFT_BUTTON))
    release_pressed_part();
  if (scripts[GS_UP])
    invoke_callback(scripts[GS_UP].get(), 0);
  return reported(*this);
}

// Answers true when update must look no further: on a press, and on every pass while the button is
// held. A release over the button steps; a release elsewhere only drops it.
bool XC_BASESLIDER::tick_button(int32_t &state, const XS_HIT_AREA &area,
                                int32_t steps, bool later_idle) {
  const bool inside = pointer_over(*this, &area);
  switch (state) {
  case 0:
    if (inside && later_idle) {
      event.type = GE_ENTER;
      state = 1;
    }
    return false;
  case 1:
    if (inside && key_went_down(LEFT_BUTTON)) {
      event.type = GE_DOWN;
      state = 2;
      dragging = true;
      return true;
    }
    if (!inside) {
      event.type = GE_LEAVE;
      state = 0;
      dragging = false;
    }
    return false;
  case 2:
    if (key_went_up(LEFT_BUTTON)) {
      dragging = false;
      state = 1;
      if (inside) {
        step(steps);
        event.type = GE_CHANGED;
      } else {
        event.type = GE_NONE;
      }
    } else {
      event.type = GE_NONE;
    }
    return true;
  default:
    return false;
  }
}

XS_GUI_EVENT *XC_BASESLIDER::update() {
  event.type = GE_NONE;
  if (!is_on_track())
    return nullptr;
  // A button may start hovering only while the parts after it are idle; the knob is reached on any
  // pass in which no button is pressed or held.
  if (tick_button(decrement_state, *decrement_area, -1,
                  increment_state == 0 && knob_state == 0) ||
      tick_button(increment_state, *increment_area, 1, knob_state == 0))
    return &event;
  const bool inside = pointer_over(*this, knob_area.get());
  switch (knob_state) {
  case 0:
    if (!inside)
      return reported(*this);
    event.type = GE_ENTER;
    knob_state = 1;
    return &event;
  case 1:
    if (inside && key_went_down(LEFT_BUTTON)) {
      event.type = GE_DOWN;
      knob_state = 2;
      dragging = true;
      return &event;
    }
    if (inside)
      return reported(*this);
    event.type = GE_LEAVE;
    knob_state = 0;
    dragging = false;
    return &event;
  // While held, the knob follows the pointer on each pass; the left button's release snaps it
  // through set_value.
  case 2:
    if (dragging)
      drag_knob();
    if (key_went_up(LEFT_BUTTON)) {
      dragging = false;
      knob_state = 1;
      set_value(value);
      event.type = GE_CHANGED;
    }
    return &event;
  default:
    return reported(*this);
  }
}

// --- Debug drawing ------------------------------------------------------

namespace {

void draw_hit_circle(int32_t x, int32_t y, int32_t radius, float side,
                     XS_COLOR color) {
  for (int32_t t = 0; t < 90; ++t)
    XC_RENDERER::instance->draw_square(
        int32_t(float(x) + float(radius) * std::sin(float(t))),
        int32_t(float(y) + float(radius) * std::cos(float(t))), color, side);
}

} // namespace

void XC_BASESLIDER::debug_draw() const {
  if (!XC_RENDERER::instance)
    return;
  const struct {
    const XS_TRANSFORM3 &at;
    const XS_HIT_AREA &area;
    int32_t state;
    XS_COLOR color;
  } parts[] = {
      {*decrement_transform, *decrement_area, decrement_state,
       XS_COLOR(255, 0, 0, 255)},
      {*increment_transform, *increment_area, increment_state,
       XS_COLOR(255, 255, 0, 0)},
      {*knob_transform, *knob_area, knob_state, XS_COLOR(255, 0, 255, 0)},
  };
  // Square size is state + 1: 1 idle, 2 hovered, 3 pressed.
  for (const auto &p : parts)
    draw_hit_circle(int32_t(p.at.position.x), int32_t(p.at.position.y),
                    int32_t(p.area.size), float(p.state + 1), p.color);
  const XS_COLOR red(255, 255, 0, 0);
  const XS_POINT &a = bounds_min, &b = bounds_max;
  XC_RENDERER::instance->draw_line(a.x, a.y, b.x, a.y, red);
  XC_RENDERER::instance->draw_line(b.x, a.y, b.x, b.y, red);
  XC_RENDERER::instance->draw_line(b.x, b.y, a.x, b.y, red);
  XC_RENDERER::instance->draw_line(a.x, b.y, a.x, a.y, red);
}

// Transforms and states go in the same order (decrement, increment, knob), and cell sizes are
// truncated.
void XC_BASESLIDER::make_part_pieces(XS_STRIP_PIECES &pieces, XC_TEXTURE *strip,
                                     int32_t cells, float cell_width,
                                     float cell_height) {
  pieces.cells = cells;
  XS_TRANSFORM3 *const parts[3] = {decrement_transform.get(),
                                   increment_transform.get(),
                                   knob_transform.get()};
  const int32_t states[3] = {decrement_state, increment_state, knob_state};
  pieces.make_cell_pieces(strip, parts, transform, int32_t(cell_width),
                          int32_t(cell_height), states);
}

} // namespace VEX
