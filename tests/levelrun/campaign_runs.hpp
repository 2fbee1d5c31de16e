// The campaign's levels played on the build's own data by the level
// harness, for the tests that judge every level at both screen widths.
#pragma once

#include <cstdint>
#include <string>

#include "level_harness.hpp"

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

// Starts the level and runs its intro; true once it plays.
inline bool start_playing(LEVEL_HARNESS &harness, int32_t level) {
  return harness.start_level(level) && harness.update_through_intro();
}

} // namespace levelrun
