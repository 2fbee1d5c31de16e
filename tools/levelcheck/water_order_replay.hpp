// The referee of a level as a player lays it: from the water onwards,
// clicking only what the screen shows, the view moving only as the game
// moves it. A solution may be written in any order that its replay lays,
// yet a player builds outwards from the start, and the view follows the
// frontier nearest the start side: where that leaves the way on off the
// screen, the player is stranded, and the level fails here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/solution_file.hpp"

namespace levelcheck {

// Lays the solution of level `number` once as written, on the narrow screen
// as replay does, to learn each placement's cells and the joins of the
// finished start network. Then, on a field set up anew at each screen width
// (narrow, then wide) and brought to play past its intro, lays it again a
// placement at a time: of those the water reaches now (WATER_FRONT), the
// first in the water's order whose every cell the screen draws whole above
// the tape, clicked where the field stands after its own scroll has followed
// the piece before. The view is never moved by hand.
//
// The empty text, or each width's failure, "; "-joined: "water order at 1024
// px wide: " and either that no placement the water reaches is on the
// screen, naming the next (its line and "type angle x y") and where the view
// stands (its origin and the rows and columns it shows whole), or the
// placement the field refused. A solution that fails as written answers
// that failure.
std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath);

// The same referee for a player who builds from both ends: each step the
// first placement on the screen that joins the final pipe's network, or
// the start's, the final pipe's side first and then each end in turn (once
// the two networks meet, they grow as one). Its failures begin "both ends
// at 1024 px wide: ", and "no placement either end reaches is on the
// screen" where the view strands the player.
std::string replay_from_both_ends(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath);

// The same lay on a screen of one width, from the water or from both ends,
// the placements going to `laid` in the order the player laid them: the
// solution that player clicks (for levelrun --play). The empty text, or why
// it stopped.
std::string player_order(const pugi::xml_document &document, int32_t number,
                         const std::string &solutionPath, int32_t screenWidth,
                         bool bothEnds,
                         std::vector<tool_common::PLACEMENT> &laid);

} // namespace levelcheck
