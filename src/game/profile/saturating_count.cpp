#include "game/profile/saturating_count.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <pugixml.hpp>

namespace game {

int32_t saturating_add(int32_t value, int64_t amount) {
  // Both fit in 64 bits with room to spare: no overflow before the clamp.
  const int64_t sum =
      static_cast<int64_t>(value) +
      std::clamp<int64_t>(amount, -COUNT_LIMIT - 1, COUNT_LIMIT);
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, COUNT_LIMIT));
}

int32_t read_bounded(const pugi::xml_attribute &attribute, int32_t low,
                     int32_t high) {
  // strtoll saturates at the 64-bit limits, so a value of any length lands
  // on the right side of the range.
  const long long value = std::strtoll(attribute.as_string("0"), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, low, high));
}

int32_t read_count(const pugi::xml_attribute &attribute) {
  return read_bounded(attribute, 0, COUNT_LIMIT);
}

} // namespace game
