// The engine's screen resolution as the framework reads it.
//
// Until the engine object is linked in here, this answers the logical screen
// size that the engine publishes to the behaviours (1024 x 768 until set),
// which is the same resolution; once it is, this reads the engine object's
// settings instead. Main thread only.
#pragma once

#include "PRIMITIVES/xs_point.hpp"

namespace VEX_GF {

VEX::XS_POINT engine_resolution();

} // namespace VEX_GF
