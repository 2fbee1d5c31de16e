// The campaign's levels played on the build's own data by the level
// harness, for the tests that judge every level at both screen widths, and
// their solutions from the level sources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_harness.hpp"
#include "tape_play.hpp"

namespace levelrun {

constexpr int32_t CAMPAIGN_LEVELS = 45;

// The build's data at that width; nothing of these tests reads the saves
// back.
inline HARNESS_OPTIONS campaign_options(int32_t width) {
  HARNESS_OPTIONS options;
  options.data = FLUMARA_BUILD_FOLDER;
  options.width = width;
  options.record_files = false;
  return options;
}

// What a failure names: "level N at WIDTH".
inline std::string level_at_width(int32_t level, int32_t width) {
  return "level " + std::to_string(level) + " at " + std::to_string(width);
}

// The level's own solution beside its source; empty when it cannot be read.
inline std::vector<PLACEMENT> campaign_solution(int32_t level) {
  std::vector<PLACEMENT> placements;
  if (!read_solution(FLUMARA_LEVEL_SOURCES "/level_" + std::to_string(level) +
                         ".solution",
                     placements))
    placements.clear();
  return placements;
}

// Starts the level and runs its intro; true once it plays.
inline bool start_playing(LEVEL_HARNESS &harness, int32_t level) {
  return harness.start_level(level) && harness.update_through_intro();
}

} // namespace levelrun
