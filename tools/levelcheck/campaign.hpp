// The campaign's shape, read from each level and its solution: the ideas a
// level uses, the pace its star times ask for, the tape weights its solution
// relies on, and the rule that the levels bring in one new idea at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/field/level_data.hpp"

namespace levelcheck {

// What a solution lays, read without playing it.
struct SOLUTION_SUMMARY {
  int32_t placements = 0;
  std::set<int32_t> types;
  std::map<int32_t, int32_t> countByType;
};
SOLUTION_SUMMARY summarise_solution(const std::string &path);

// The tape weight of a pipe type before the level's own choice of types.
using TAPE_WEIGHT = std::function<double(int32_t type)>;

// The weight a type has on the level's tape: its configured weight when the
// level offers it, else 0.
double level_tape_weight(const game::LEVEL_DATA &data,
                         const TAPE_WEIGHT &weight, int32_t type);

// Every type the solution lays needs a positive weight on the tape, or the
// tape never brings it ("tape: ...").
std::string check_tape_weights(const game::LEVEL_DATA &data,
                               const SOLUTION_SUMMARY &solution,
                               const TAPE_WEIGHT &weight);

// Seconds a player takes for one placement when laying a known solution.
constexpr float HUMAN_SECONDS_PER_PLACEMENT = 2.0f;

// The three-star time must leave a player laying the solution at a human
// pace time enough; the water timer runs at the level's water step
// ("stars: ...").
std::string check_star_pace(const pugi::xml_document &document,
                            const SOLUTION_SUMMARY &solution);

// A level is a few minutes of play: the three-star time at most
// LEVEL_THREE_STAR_LIMIT seconds, or WORLD_END_THREE_STAR_LIMIT for the last
// level of a world, and its solution at most PLACEMENT_LIMIT placements
// ("length: ...").
constexpr int32_t LEVELS_PER_WORLD = 15;
constexpr int32_t LEVEL_THREE_STAR_LIMIT = 240;
constexpr int32_t WORLD_END_THREE_STAR_LIMIT = 360;
constexpr int32_t PLACEMENT_LIMIT = 90;
std::string check_length(int32_t number, int32_t threeStarSeconds,
                         int32_t placements);

// The ideas of the campaign a level uses: "two-cell", "walls", "coins",
// "destruction", "equipment", "press" (the tape offers types the solution
// has no use for), and the scrolling kinds other than the first,
// "kind 1" to "kind 3".
std::vector<std::string> level_ideas(const game::LEVEL_DATA &data,
                                     const SOLUTION_SUMMARY &solution,
                                     const TAPE_WEIGHT &weight);

// Follows the levels in order: each may bring at most one idea that no
// earlier level used.
class CAMPAIGN {
public:
  // The ideas new with this level; the error when there are two or more
  // ("campaign: ...").
  std::string add(const std::vector<std::string> &ideas,
                  std::vector<std::string> &fresh);
  // The ideas no level used, comma-separated; empty when none is missing.
  std::string missing() const;
  // Each level of a world has a wall plan of its own (wall_layout); levels
  // without walls share none. The error names the earlier level with the
  // same plan ("layout: ...").
  std::string add_layout(int32_t number, const std::string &layout);

private:
  std::set<std::string> seen_;
  std::map<std::pair<int32_t, std::string>, int32_t> layouts_; // world, plan
};

// What the whole campaign offers a player who lays every solution.
struct CAMPAIGN_REACH {
  int32_t levels = 0;
  int32_t placements = 0;
  int64_t score = 0;          // the points of the laid pieces alone
  int32_t largestNetwork = 0; // cells of the largest start network
};

// The configuration as an int by key.
using CONFIG_INT = std::function<int32_t(const std::string &key)>;

// The points the solution's pieces score by the configured "pipe_<type>".
int64_t solution_score(const SOLUTION_SUMMARY &solution,
                       const CONFIG_INT &config);

// Each trophy's rank conditions (up to its "numberOfRanks") are positive and
// rising, and the campaign can reach them: the pack trophies 1 to 3 name a
// pack that exists; the total score (7), pieces laid (8), stars (9), levels
// counted (10, 11, 14, 18) and the largest start network (13) stay within
// what the levels give. The empty text, or the first condition out of reach
// ("trophy N rank R needs ...").
std::string check_trophy_reach(const CAMPAIGN_REACH &reach,
                               const CONFIG_INT &config);

// "a, b, c", or "-" for none.
std::string join_ideas(const std::vector<std::string> &ideas);

} // namespace levelcheck
