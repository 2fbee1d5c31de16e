// What a level must hold before it can be won at all: a starting pipe that
// draws water from a special pipe beside it, a final pipe, and a pipe kind
// the tape can bring. The start and the water's way into it are the
// network's and the water's own answers (find_pipe_ends, find_water_entry),
// so these rules cannot drift from the game's. A level file without one of them
// opens and runs until the player gives up, so the game refuses it by name, and
// levelcheck lints the shipped levels with the same rules.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class LEVEL_DATA;

struct LEVEL_PLAY_FAULT {
  // The rule broken, one word ("start", "final", "pipes"); null when none is.
  const char *rule = nullptr;
  // What is wrong, e.g. "no final pipe".
  std::string what;
  explicit operator bool() const { return rule != nullptr; }
};

// The first rule the level breaks, on the cells as loaded or as the scene
// plays them: a coin cell's pipe is hidden until the player lays it, so it
// counts as no pipe here.
LEVEL_PLAY_FAULT level_play_fault(const LEVEL_DATA &data);

} // namespace game
