// Checks of one level file: lint against the rules the field model and the
// screen geometry impose, and replay of a solution through the real model.
// Each answers the empty text when the level passes, else the rule it breaks
// and why ("size: ...").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/xs_point.hpp"
#include "common/solution_file.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"

namespace levelcheck {

// Reads a level file's document; the empty text, or why it cannot be read
// ("parse: ").
std::string read_level_document(const std::string &path,
                                pugi::xml_document &document);

// Reads a level file; the empty text, or why it cannot be read ("parse: ").
// The coin cells' pipes are hidden, as the game does after every load.
std::string load_level(const std::string &path, game::LEVEL_DESCRIPTION &level);
// The same from a document at hand, as level `number`.
std::string load_level(const pugi::xml_document &document, int32_t number,
                       game::LEVEL_DESCRIPTION &level);

// The number n of a file named "level_<n>.xml" (in any folder); 0 for
// another name.
int32_t level_number_of(const std::string &path);

// Lint of a level file, numbered by its name: nothing that the game's load
// leaves out ("cells: ", each named by its cell), the rules of every level,
// then the star times, then for levels 1 and 2 the cells the tutorial
// expects.
std::string lint(const std::string &levelPath);
// The same for level `number` read from a document.
std::string lint(const pugi::xml_document &document, int32_t number);

// The star times of the level's root as written (the loader's repair of a
// value below 1 would hide it): both positive, the three-star time the
// shorter one.
std::string check_star_times(const pugi::xml_document &document);

// A solution holds one placement a line, "type angle x y [ox oy]": a pipe
// type on the tape, its angle in degrees, the cell under the pointer and
// the pointer's place inside it (the centre, 25 25, when left out; a
// two-cell piece takes the neighbour nearest the pointer). Each is clicked
// where the field stands after the scroll of the one before. A cell outside
// the grid or a pointer outside its cell is refused. Blank lines and lines
// starting with '#' are skipped. Level `number` is read from a document; on
// success the cells of the start network that the water filled, when asked.
std::string replay(const pugi::xml_document &document, int32_t number,
                   const std::string &solutionPath,
                   int32_t *startNetworkSize = nullptr);

// Runs the field's intro scroll to its end, as play begins: the origin then
// shows the level's start.
void skip_intro(game::LEVEL_FIELD &field);

// Reads a solution for the level: each placement a pipe type the level's
// tape brings, on a cell of its grid, with the pointer inside that cell.
// The empty text, else why not ("solution: ", "placement: line 4: ...").
std::string read_placements(const std::string &solutionPath,
                            const game::LEVEL_DATA &data,
                            std::vector<tool_common::PLACEMENT> &placements);

// Clicks the placements, in the order given, into a field set up on the
// level data, moving the pointer its host reports, on a field whose intro
// has ended (skip_intro); a click off the screen above the tape is refused
// (tool_common::lay_solution). Each piece the field took goes to `placed` at
// once, with the pointer still on it, as the level scene rewards it. The
// screen is as wide as the field's host lays it out (the narrow one unless a
// tool draws the wide one). The empty text when every placement was taken,
// else why not ("placement: ").
std::string place_solution(
    game::LEVEL_FIELD &field, VEX::XS_POINT &pointer,
    const std::vector<tool_common::PLACEMENT> &placements,
    const std::function<void(const game::PIPE_PIECE &)> &placed = nullptr,
    int32_t screenWidth = game::NARROW_SCREEN_WIDTH);

// The same for a solution file, read for the level (read_placements).
std::string place_solution(
    game::LEVEL_FIELD &field, const game::LEVEL_DATA &data,
    VEX::XS_POINT &pointer, const std::string &solutionPath,
    const std::function<void(const game::PIPE_PIECE &)> &placed = nullptr,
    int32_t screenWidth = game::NARROW_SCREEN_WIDTH);

} // namespace levelcheck
