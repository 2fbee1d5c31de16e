// A level's solution laid straight onto the field of the running level, in
// the solution's order, as levelcheck lays it (tool_common::lay_solution):
// each piece where a player clicks it with the harness's pointer over its
// point, and the view following each piece as the game makes it follow (the
// field's own updates, without the scene's clocks: no water runs and the
// tape plays no part). Between two pieces the view stands where a player
// who lays the solution sees the field.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "tape_play.hpp"

namespace levelrun {

class LEVEL_HARNESS;

// `laid` sees the cells of each piece as it lies, the view still where the
// player clicked; `followed` runs once the view has followed it. Empty when
// every piece was laid, else which one was off the screen or refused.
std::string walk_solution(
    LEVEL_HARNESS &harness, const std::vector<PLACEMENT> &solution,
    const std::function<void(const std::vector<VEX::XS_POINT> &cells)> &laid,
    const std::function<void()> &followed);

} // namespace levelrun
