// The engine's screen resolution as the framework reads it.
//
// The engine object publishes its resolution as the logical screen size at
// start and on every display-mode change (the narrow screen until then), so the
// framework reads it there without depending on the engine module. Main
// thread only.
#pragma once

#include "PRIMITIVES/xs_point.hpp"

namespace VEX_GF {

VEX::XS_POINT engine_resolution();

} // namespace VEX_GF
