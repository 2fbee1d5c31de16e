// The value rules of the level file's attributes, the same whatever the
// user's locale:
// - an int is a base-10 number after optional blanks and a sign, read up to
//   the first character that is not a digit; 0 when missing or not a number,
//   the nearest int32 when out of range ("0x10" is 0, " 12px" is 12);
// - a float likewise, with a decimal point; 0 when missing, not a number,
//   infinite or beyond the float range;
// - a bool is true when the text begins with 1, T, t, y or Y, so a leading
//   blank makes it false, and false when missing.
#pragma once

#include <cstdint>

#include <pugixml.hpp>

namespace game {

int32_t read_level_int(const pugi::xml_attribute &attribute);
float read_level_float(const pugi::xml_attribute &attribute);
bool read_level_bool(const pugi::xml_attribute &attribute);

} // namespace game
