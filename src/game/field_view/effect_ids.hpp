// Ids of the effect containers: the smallest whole number from 1 that no
// effect holds, so ids freed by finished effects are handed out again.
#pragma once

#include <cstdint>
#include <map>

namespace game {

template <typename EFFECT>
int32_t smallest_free_id(const std::map<int32_t, EFFECT> &effects) {
  int32_t id = 1;
  for (auto found = effects.lower_bound(1);
       found != effects.end() && found->first == id; ++found)
    ++id;
  return id;
}

} // namespace game
