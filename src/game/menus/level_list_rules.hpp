// Arithmetic of the worlds and levels tabs and of the main panel's stars:
// which level buttons of a world are open, which pack pictures show their
// reached version, and what the stars counter and bar show.
//
// Levels are numbered 1 to 45; world w holds 15(w-1)+1 to 15w, in packs of
// five (pack p = levels 5(p-1)+1 to 5p; world w holds packs 3w-2 to 3w).
#pragma once

#include <cstdint>

namespace game {

constexpr int32_t LEVELS_PER_WORLD = 15;
constexpr int32_t LEVELS_PER_PACK = 5;
constexpr int32_t PACK_COUNT = 9;
constexpr int32_t STARS_PER_WORLD = 45;

// Open level buttons of the world: last + 15 - 15w, at most 15; zero or
// less before the player came to it.
int32_t open_levels_in_world(int32_t world, int32_t last_open_level);
// Packs reached: the pack of the last open level.
int32_t packs_reached(int32_t last_open_level);
// The global number of button i (1..15) of the world.
int32_t global_level(int32_t world, int32_t button);

enum PACK_PICTURE : int32_t {
  PACK_PICTURE_HIDDEN = 0,
  PACK_PICTURE_REACHED = 1,
  PACK_PICTURE_AHEAD = 2,
};
// Pictures of packs outside the world stay hidden.
PACK_PICTURE pack_picture(int32_t world, int32_t pack, int32_t last_open_level);

struct STARS_VIEW {
  int32_t earned = 0;
  int32_t maximum = 0;
  // earned / maximum, and the part of the full bar width it fills.
  float fraction = 0.0f;
  int32_t bar_width = 0;
};
// Tab 1: every unlocked level against 45 per world; tab 2: the current
// world's against 45. Other tabs answer a zero view (the panel leaves its
// counter as it is).
STARS_VIEW stars_view(int32_t tab, int32_t total_stars, int32_t world_stars,
                      int32_t world_count, int32_t full_bar_width);

} // namespace game
