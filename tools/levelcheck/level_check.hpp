// Checks of one level file: lint against the rules the field model and the
// screen geometry impose, and replay of a solution through the real model.
// Each answers the empty text when the level passes, else the rule it breaks
// and why ("size: ...").
#pragma once

#include <string>

namespace levelcheck {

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

} // namespace levelcheck
