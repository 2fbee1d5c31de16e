/*
 * Tests a level in order against the rules for being winnable. The tests are: a starting pipe, a
 * water source beside it, a final pipe, and a tape pipe kind. It returns the first rule broken, or
 * an empty fault when all hold.
 */
#include "game/field/level_winnable.hpp"

#include "game/field/level_data.hpp"
#include "game/field/pipe_network.hpp"
#include "game/field/water_entry.hpp"

namespace game {
namespace {

bool tape_brings_a_pipe(const LEVEL_DATA &data) {
  // Only enabled types 1 to 12 count; types 13 to 16 on the tape do not.
  for (const auto &[type, on] : data.availablePipes)
    if (on && type >= 1 && type <= 12)
      return true;
  return false;
}

LEVEL_PLAY_FAULT fault(const char *rule, const char *what) {
  return LEVEL_PLAY_FAULT{rule, what};
}

} // namespace

LEVEL_PLAY_FAULT level_play_fault(const LEVEL_DATA &data) {
  const PIPE_ENDS ends = find_pipe_ends(data);
  if (ends.start.x < 0)
    return fault("start", "no starting pipe");
  // The water source is looked for only once a start exists.
  if (!find_water_entry(data, ends.start))
    return fault("start", "no water source beside the starting pipe");
  if (ends.final.x < 0)
    return fault("final", "no final pipe");
  if (!tape_brings_a_pipe(data))
    return fault("pipes", "no pipe kind is available on the tape");
  return LEVEL_PLAY_FAULT{};
}

} // namespace game
