// What the strip sliders share: a float value between a minimum and a
// maximum, a straight track with a decrement step button at one end, an
// increment step button at the other and a knob standing at the value's
// place, and the pointer handling of these three parts (hover, press and
// release of a step button, dragging of the knob). It draws nothing; the
// strip sliders hang their pieces on its three part transforms, children of
// the widget's transform.
//
// Kept as the windows were built for them: set_value fires the value-changed
// record on every call, changed or not; a drag writes the value without it
// and fires it once, at its end; a release steps a pressed button wherever
// the pointer is; the press pass fires down_callback and the release pass
// up_callback every time.
//
// Made safe: the pointer is measured against the track where it is drawn,
// whether its ends are kept relative to the widget (13-cell slider, after
// its build) or to the parent (a slider inside a panel); with the minimum equal
// to the maximum a drag gives the minimum and leaves the knob at its minimum
// place (never a division by zero); a step below 1 skips the drag's whole-step
// rounding. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/xs_callback.hpp"
#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

struct XS_STRIP_PIECES;
class XC_TEXTURE;

class XC_BASESLIDER : public XC_GUI_OBJECT {
public:
  // The track from start to end (in the parent's coordinates): the widget
  // moves to its middle, the buttons stand half a piece inside its ends.
  XC_BASESLIDER(int32_t id, XS_VECTOR2 start, XS_VECTOR2 end, float piece_size,
                float radius, float button_distance, float min, float max,
                float step, float value);
  // Range 0..100, step 1, value 0, radius 15, buttons at (-50, 0) and
  // (50, 0); the widget is not moved and start and end stay (0, 0).
  XC_BASESLIDER(int32_t id, float piece_size, float button_distance);
  ~XC_BASESLIDER() override;

  XS_GUI_EVENT *update() override;
  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  // Clamps (to the maximum first, then the minimum), places the knob and
  // fires the value-changed record.
  virtual void set_value(float v);

  // Pulls both ends half a piece inward, moves the widget to their middle
  // and makes them relative to it.
  void set_track(XS_VECTOR2 &a, XS_VECTOR2 &b, float size);
  void place_buttons(XS_VECTOR2 a, XS_VECTOR2 b);
  void set_range(float min, float max);
  void set_radius(float radius);
  void step(int32_t n);
  float get_value() const { return value; }
  float get_min() const { return min_value; }
  float get_max() const { return max_value; }
  float get_piece_size() const { return piece_size; }
  void set_piece_size(int32_t n);
  float get_radius() const;
  float get_length() const;
  void reset_states();
  // The slider's extent along the screen axes (x width, y height), both
  // step buttons included, for pieces of that height across the track.
  XS_VECTOR2 extent(float piece_height) const;
  bool is_on_track() const;
  void debug_draw() const;

  XS_TRANSFORM3 &decrement_position() { return *decrement_transform; }
  XS_TRANSFORM3 &increment_position() { return *increment_transform; }
  XS_TRANSFORM3 &knob_position() { return *knob_transform; }
  int32_t get_decrement_state() const { return decrement_state; }
  int32_t get_increment_state() const { return increment_state; }
  int32_t get_knob_state() const { return knob_state; }
  XS_VECTOR2 get_direction() const { return direction; }
  XS_VECTOR2 get_start() const { return start; }
  XS_VECTOR2 get_end() const { return end; }

  // Set by the layout's VALUE_CHANGED entry; invoked by every set_value.
  std::unique_ptr<XS_CALLBACK> value_changed_callback;

protected:
  void hover_part(int32_t &state, const XS_HIT_AREA &area);
  void drag_knob();
  XS_VECTOR2 part(const XS_TRANSFORM3 &t) const {
    return {t.position.x, t.position.y};
  }
  void put_knob(XS_VECTOR2 at);
  // The release of a pressed part (the release pass); true when one was.
  bool release_pressed_part();
  // The strip's two step buttons and knob, hung on the three part
  // transforms in their present states.
  void make_part_pieces(XS_STRIP_PIECES &pieces, XC_TEXTURE *strip,
                        int32_t cells, float cell_width, float cell_height);

  float knob_margin = 0;
  float min_value = 0, max_value = 100, step_size = 1, value = 0;
  XS_VECTOR2 start, end;
  float piece_size = 0;
  int32_t decrement_state = 0, increment_state = 0, knob_state = 0;
  bool dragging = false;
  XS_POINT bounds_min, bounds_max;
  XS_VECTOR2 unit_offset;
  XS_VECTOR2 knob_origin;
  XS_VECTOR2 direction;
  std::unique_ptr<XS_TRANSFORM3> decrement_transform;
  std::unique_ptr<XS_TRANSFORM3> increment_transform;
  std::unique_ptr<XS_TRANSFORM3> knob_transform;
  std::unique_ptr<XS_HIT_AREA> decrement_area;
  std::unique_ptr<XS_HIT_AREA> increment_area;
  std::unique_ptr<XS_HIT_AREA> knob_area;
  float button_distance = 0;
  // Whether start and end are relative to the widget (the 13-cell build and
  // set_ends make them so) rather than to its parent.
  bool ends_relative = false;

private:
  void make_parts(float radius);
  void update_bounds();
  // The tick of one step button; true when the tick must return now.
  bool tick_button(int32_t &state, const XS_HIT_AREA &area, int32_t steps,
                   bool later_idle);
};

} // namespace VEX
