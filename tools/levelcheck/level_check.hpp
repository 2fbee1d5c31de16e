// Checks of one level file: lint against the rules the field model and the
// screen geometry impose, and replay of a solution through the real model.
// Each answers the empty text when the level passes, else the rule it breaks
// and why ("size: ...").
#pragma once

#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"

namespace levelcheck {

// Reads a level file; the empty text, or why it cannot be read ("parse: ").
std::string load_level(const std::string &path, game::LEVEL_DESCRIPTION &level);

std::string lint(const std::string &levelPath);

// A solution holds one placement a line, "type angle x y [ox oy]": a pipe
// type on the tape, its angle in degrees, the cell under the pointer and
// the pointer's place inside it (the centre, 25 25, when left out; a
// two-cell piece takes the neighbour nearest the pointer). Each is clicked
// where the field stands after the scroll of the one before. A cell outside
// the grid or a pointer outside its cell is refused. Blank lines and lines
// starting with '#' are skipped.
std::string replay(const std::string &levelPath,
                   const std::string &solutionPath);

// Clicks a solution's placements into a field set up on the level data,
// moving the pointer its host reports; the field's intro is skipped. The
// empty text when every placement was taken, else why not ("placement: ",
// "solution: ").
std::string place_solution(game::LEVEL_FIELD &field, game::LEVEL_DATA &data,
                           VEX::XS_POINT &pointer,
                           const std::string &solutionPath);

} // namespace levelcheck
