// The walks both effect containers share: ids are the smallest whole
// number from 1 that no effect holds, so ids freed by finished effects are
// handed out again; finished effects go at once, in id order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace game {

template <typename EFFECT>
int32_t smallest_free_id(const std::map<int32_t, EFFECT> &effects) {
  int32_t id = 1;
  for (auto found = effects.lower_bound(1);
       found != effects.end() && found->first == id; ++found)
    ++id;
  return id;
}

// Updates each effect in id order through `update`, which answers whether
// it finished; a finished one is deleted before the next is updated.
template <typename EFFECT, typename UPDATE>
void update_and_drop(std::map<int32_t, std::unique_ptr<EFFECT>> &effects,
                     UPDATE update) {
  for (auto effect = effects.begin(); effect != effects.end();) {
    if (update(*effect->second))
      effect = effects.erase(effect);
    else
      ++effect;
  }
}

} // namespace game
