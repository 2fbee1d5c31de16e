/*
 * Keeps value and ratio in step: each setter computes the other from the one it is given, clamped
 * to the range, and then refreshes full.
 */
#include "gui/xc_baseprogress.hpp"

#include <algorithm>

namespace VEX {

XC_BASEPROGRESS::XC_BASEPROGRESS(int32_t id, float min, float max)
    : XC_GUI_OBJECT(id), min(min), max(max), value(min) {}

XC_BASEPROGRESS::XC_BASEPROGRESS(int32_t id) : XC_BASEPROGRESS(id, 0, 100) {}

void XC_BASEPROGRESS::set_range(float new_min, float new_max) {
  min = new_min;
  max = new_max;
}

void XC_BASEPROGRESS::set_value(float v) {
  value = std::min(std::max(v, min), max);
  ratio = max != min ? (value - min) / (max - min) : 0.0f;
  full = ratio >= 1.0f;
  on_value_changed();
}

void XC_BASEPROGRESS::set_percent(float p) {
  // Percent is clamped first: 150 on a range of 0..100 gives ratio 1, value 100, full.
  ratio = std::min(std::max(p / 100.0f, 0.0f), 1.0f);
  value = min + ratio * (max - min);
  full = ratio >= 1.0f;
  on_value_changed();
}

} // namespace VEX
