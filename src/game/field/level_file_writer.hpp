// The level file as the level editor writes it: the element and attribute
// names the loader reads, one cell element per non-empty cell in
// column-major order, numbers in the "C" locale. What it writes loads back
// into the same level.
#pragma once

#include <pugixml.hpp>

#include "game/field/level_data.hpp"

namespace game {

// Fills an empty document with the level. Obstacles of types 5 and 6 are
// written as type 4 and become type 4 in the data as well, as the loader
// would read them.
void write_level_document(LEVEL_DATA &data, pugi::xml_document &document);

} // namespace game
