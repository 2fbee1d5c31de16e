// Widgets read the pointer through the input state, so one lives for the
// whole HUD suite.
#include "platform/xc_input.hpp"

namespace level_tests {
namespace {

VEX::XC_INPUT input_state;

} // namespace
} // namespace level_tests
