// The value part of a progress indicator: a value kept inside a range, the
// same position as a ratio 0..1, and whether it is full. Every change of
// value or ratio calls on_value_changed.
//
// A range whose max equals its min has no position inside it: its ratio
// reads 0 (never NaN), and only set_percent can make it full.
#pragma once

#include <cstdint>

#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_BASEPROGRESS : public XC_GUI_OBJECT {
public:
  XC_BASEPROGRESS(int32_t id, float min, float max);
  // Range 0..100.
  explicit XC_BASEPROGRESS(int32_t id);

  // Only the bounds: value and ratio wait for the next change.
  void set_range(float min, float max);
  void set_value(float v);
  void set_percent(float p);
  void add_value(float dv) { set_value(value + dv); }
  void add_percent(float dp) { set_percent(ratio * 100.0f + dp); }
  float get_min() const { return min; }
  float get_max() const { return max; }
  float get_value() const { return value; }
  float get_percent() const { return ratio * 100.0f; }
  float get_ratio() const { return ratio; }
  bool is_full() const { return full; }

  virtual void on_value_changed() = 0;

protected:
  bool full = false;
  float min;
  float max;
  float value;
  float ratio = 0.0f;
};

} // namespace VEX
