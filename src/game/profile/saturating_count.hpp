// Money, scores, bonus stocks and trophy counters are never negative and
// never wrap: every change and every value read from players.xml goes
// through these, so a reward on top of a huge (or hand-edited) value stays at
// the largest int instead of turning negative.
#pragma once

#include <cstdint>
#include <limits>

namespace pugi {
class xml_attribute;
}

namespace game {

constexpr int32_t COUNT_LIMIT = std::numeric_limits<int32_t>::max();
// A shop item has a handful of upgrades; a level read from the file is kept
// far below the largest int so that the shop's "level + 1" and the lookups
// built from it stay in range.
constexpr int32_t SHOP_LEVEL_LIMIT = 1000;

// value + amount, kept within 0 .. INT32_MAX; amount may be negative.
int32_t saturating_add(int32_t value, int64_t amount);

// The attribute's decimal value within low .. high; a missing or unreadable
// attribute reads 0 (then brought into the range).
int32_t read_bounded(const pugi::xml_attribute &attribute, int32_t low,
                     int32_t high);
// read_bounded with 0 .. INT32_MAX.
int32_t read_count(const pugi::xml_attribute &attribute);

} // namespace game
