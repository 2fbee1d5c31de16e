// Money, scores, bonus stocks and trophy counters are never negative and
// never wrap: every change and every value read from players.xml goes
// through these, so a reward on top of a huge (or hand-edited) value stays at
// the largest int instead of turning negative.
#pragma once

#include <cstdint>

namespace pugi {
class xml_attribute;
}

namespace game {

// value + amount, kept within 0 .. INT32_MAX; amount may be negative.
int32_t saturating_add(int32_t value, int64_t amount);

// The attribute's decimal value within low .. high; a missing or unreadable
// attribute reads 0 (then brought into the range).
int32_t read_bounded(const pugi::xml_attribute &attribute, int32_t low,
                     int32_t high);
// read_bounded with 0 .. INT32_MAX.
int32_t read_count(const pugi::xml_attribute &attribute);

} // namespace game
