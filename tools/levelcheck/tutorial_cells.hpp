// The cells the tutorial's steps point at on levels 1 and 2 must be playable
// when each step begins: the first piece, a straight, joins the start
// network on its target cell; the target row is in view when play starts;
// the tape offers no bonus pieces; on level 1 the final cell shows below the
// top row when the field reaches the end (or the step pointing under it
// never begins); and level 2 holds the obstacle that the destruction step
// removes outright.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace levelcheck {

// The empty text for any other level number, or when the level fits;
// else the first need it misses ("tutorial: ...").
std::string check_tutorial_cells(const pugi::xml_document &document,
                                 int32_t number);

} // namespace levelcheck
