// The level played as levelrun --play plays it: by clicks with the pieces
// the tape feeds at seed 1, on the game's real shell over the built data.
// What a player feels of the belt: the stars the play wins and the longest
// average wait for a piece the route needs.
#pragma once

#include <cstdint>
#include <string>

namespace levelcheck {

struct SCRIPTED_PLAY {
  std::string error; // why the play could not run or did not win
  int32_t stars = 0;
  int32_t waitType = 0;     // the pipe type waited for longest, 0 for none
  double waitSeconds = 0.0; // its average wait a piece
};

// Plays level `number` of the data under `resources` (the archive's levels)
// from its solution file.
SCRIPTED_PLAY play_level(const std::string &resources, int32_t number,
                         const std::string &solutionPath);

} // namespace levelcheck
