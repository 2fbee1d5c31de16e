// The logical screen size that behaviours zooming toward a screen point
// measure against. The engine object sets it whenever its resolution changes;
// until then it is the narrow screen. Tests set it directly. Main thread
// only.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_point.hpp"

namespace VEX {

XS_POINT logical_screen_size();
void set_logical_screen_size(int32_t width, int32_t height);

} // namespace VEX
