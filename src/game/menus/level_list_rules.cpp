/*
 * Pure integer arithmetic for the level buttons, pack pictures and stars bar, with no state of its
 * own.
 */
#include "game/menus/level_list_rules.hpp"

#include <algorithm>

namespace game {

int32_t open_levels_in_world(int32_t world, int32_t last_open_level) {
  // World 2 with last open level 20 gives 20 + 15 - 30 = 5 buttons; world 3 gives -10, which means
  // none; world 1 with 40 caps at 15.
  return std::min(LEVELS_PER_WORLD, last_open_level + LEVELS_PER_WORLD -
                                        LEVELS_PER_WORLD * world);
}

int32_t packs_reached(int32_t last_open_level) {
  // Ceiling division: last 6 gives 10 / 5 = 2, last 5 gives 9 / 5 = 1, last 0 gives 0.
  return (last_open_level + LEVELS_PER_PACK - 1) / LEVELS_PER_PACK;
}

int32_t global_level(int32_t world, int32_t button) {
  return LEVELS_PER_WORLD * (world - 1) + button;
}

PACK_PICTURE pack_picture(int32_t world, int32_t pack,
                          int32_t last_open_level) {
  // World 2 owns packs 4 to 6; any pack outside that range stays hidden.
  if (pack < 3 * world - 2 || pack > 3 * world)
    return PACK_PICTURE_HIDDEN;
  return pack <= packs_reached(last_open_level) ? PACK_PICTURE_REACHED
                                                : PACK_PICTURE_AHEAD;
}

STARS_VIEW stars_view(int32_t tab, int32_t total_stars, int32_t world_stars,
                      int32_t world_count, int32_t full_bar_width) {
  STARS_VIEW view;
  if (tab == 1) {
    view.earned = total_stars;
    view.maximum = STARS_PER_WORLD * world_count;
  } else if (tab == 2) {
    view.earned = world_stars;
    view.maximum = STARS_PER_WORLD;
  } else {
    return view;
  }
  // A zero maximum (world_count 0) leaves fraction and width at 0 instead of dividing by zero; 45
  // of 90 stars on a 300 px bar gives 0.5 and 150.
  if (view.maximum > 0) {
    view.fraction =
        static_cast<float>(view.earned) / static_cast<float>(view.maximum);
    view.bar_width = static_cast<int32_t>(view.fraction *
                                          static_cast<float>(full_bar_width));
  }
  return view;
}

} // namespace game
