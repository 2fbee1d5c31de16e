/*
 * Reads a level's solution file into counts of the pipe types it lays, then checks each level
 * against the campaign's rules. Each check returns the empty string when it passes, or one line
 * naming the fault. summarise_solution feeds check_tape_weights, check_star_pace, level_ideas and
 * solution_score. The ideas from level_ideas go to CAMPAIGN::add, which compares them with those
 * of the levels added before, so levels must be added in campaign order. CAMPAIGN also keeps one
 * wall plan per world, and check_trophy_reach tests the configured trophy ranks against totals
 * over the campaign.
 */
#include "levelcheck/campaign.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "game/field/pipe_kinds.hpp"
#include "game/field/trophy_ids.hpp"

namespace levelcheck {

namespace {

// This order is the order in which level_ideas() and missing() report ideas, whatever order they
// were found in.
const std::vector<std::string> &all_ideas() {
  static const std::vector<std::string> ideas = {
      "two-cell", "walls",  "coins",  "destruction", "equipment",
      "press",    "kind 1", "kind 2", "kind 3"};
  return ideas;
}

} // namespace

SOLUTION_SUMMARY summarise_solution(const std::string &path) {
  SOLUTION_SUMMARY summary;
  // A file that is missing or cannot be read gives no lines and an empty summary, not an error.
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    int32_t type = 0;
    // Only the line's first number counts, as the pipe type. A line that does not start with a
    // number is skipped, so "3 4 5 90" is one placement of type 3.
    if (fields >> type) {
      ++summary.placements;
      summary.types.insert(type);
      ++summary.countByType[type];
    }
  }
  return summary;
}

double level_tape_weight(const game::LEVEL_DATA &data,
                         const TAPE_WEIGHT &weight, int32_t type) {
  const auto found = data.availablePipes.find(type);
  // A type missing from availablePipes, or mapped to false, weighs 0 whatever weight() would give
  // it.
  if (found == data.availablePipes.end() || !found->second)
    return 0.0;
  return weight(type);
}

std::string check_tape_weights(const game::LEVEL_DATA &data,
                               const SOLUTION_SUMMARY &solution,
                               const TAPE_WEIGHT &weight) {
  // The negated test also refuses a NaN weight. The set is walked in ascending order, so the
  // lowest failing type is the one reported.
  for (int32_t type : solution.types)
    if (!(level_tape_weight(data, weight, type) > 0.0))
      return "tape: the solution lays pipe type " + std::to_string(type) +
             ", which has no weight on the level's tape";
  return std::string();
}

std::string check_star_pace(const pugi::xml_document &document,
                            const SOLUTION_SUMMARY &solution) {
  const pugi::xml_node root = document.child("level");
  const int32_t three = root.attribute("timeFor3Stars").as_int();
  const float step = root.attribute("stepOfWaterFlowingOut").as_float();
  // For example, 30 placements at 2 s with a water step of 1.5 need 90 s, so a timeFor3Stars of 89
  // fails. Missing attributes read as 0, so a level without stepOfWaterFlowingOut needs 0 s and
  // passes.
  const float needed =
      HUMAN_SECONDS_PER_PLACEMENT * float(solution.placements) * step;
  if (float(three) >= needed)
    return std::string();
  return "stars: the three-star time " + std::to_string(three) +
         " s is below " + std::to_string(int32_t(std::ceil(needed))) +
         " s, the time of " + std::to_string(solution.placements) +
         " placements at a human pace";
}

std::string check_length(int32_t number, int32_t threeStarSeconds,
                         int32_t placements) {
  // Level numbers start at 1: 15, 30 and 45 (15 % 15 == 0) get the world-end limit of 360 s, while
  // level 14 gets 240 s.
  const int32_t limit = number % LEVELS_PER_WORLD == 0
                            ? WORLD_END_THREE_STAR_LIMIT
                            : LEVEL_THREE_STAR_LIMIT;
  // The time is checked before the placements, so only the first breach is reported.
  if (threeStarSeconds > limit)
    return "length: the three-star time " + std::to_string(threeStarSeconds) +
           " s is above " + std::to_string(limit) + " s";
  if (placements > PLACEMENT_LIMIT)
    return "length: " + std::to_string(placements) +
           " placements are more than " + std::to_string(PLACEMENT_LIMIT);
  return std::string();
}

std::vector<std::string> level_ideas(const game::LEVEL_DATA &data,
                                     const SOLUTION_SUMMARY &solution,
                                     const TAPE_WEIGHT &weight) {
  std::set<std::string> found;
  for (int32_t type : solution.types)
    if (game::pipe_cell_count(type) == 2)
      found.insert("two-cell");
  // Bonus pipes on the tape count as destruction even when the grid holds no destructible
  // obstacle.
  if (data.percentOfBonusPipesOnTape > 0)
    found.insert("destruction");
  for (int32_t x = 0; x < data.grid_width(); ++x) {
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      const game::FIELD_CELL &cell = *data.cell_at(x, y);
      if (cell.isSpecial)
        found.insert("coins");
      // An obstacle adds "destruction" or "walls" by its isDestructible flag.
      if (cell.contentType == game::CELL_OBSTACLE)
        found.insert(cell.isDestructible ? "destruction" : "walls");
      if (cell.contentType == game::CELL_PIPE &&
          game::is_equipment_pipe(cell.pipeType))
        found.insert("equipment");
    }
  }
  // "press" marks a level whose tape weighs some type from 1 to 12 that the solution never lays.
  for (int32_t type = 1; type <= 12; ++type)
    if (level_tape_weight(data, weight, type) > 0.0 &&
        !solution.types.count(type))
      found.insert("press");
  // A scrollingType of 0, or above 3, adds no idea.
  if (data.scrollingType >= 1 && data.scrollingType <= 3)
    found.insert("kind " + std::to_string(data.scrollingType));
  std::vector<std::string> ideas;
  for (const std::string &idea : all_ideas())
    if (found.count(idea))
      ideas.push_back(idea);
  return ideas;
}

// fresh lists the ideas not seen before, in the order of ideas. All of them then count as seen
// even when an error is returned, so a later level is not blamed for them again.
std::string CAMPAIGN::add(const std::vector<std::string> &ideas,
                          std::vector<std::string> &fresh) {
  fresh.clear();
  for (const std::string &idea : ideas)
    if (!seen_.count(idea))
      fresh.push_back(idea);
  seen_.insert(ideas.begin(), ideas.end());
  // One new idea, or none, passes.
  if (fresh.size() < 2)
    return std::string();
  return "campaign: the level brings in " + std::to_string(fresh.size()) +
         " new ideas at once (" + join_ideas(fresh) + ")";
}

std::string CAMPAIGN::missing() const {
  std::vector<std::string> left;
  for (const std::string &idea : all_ideas())
    if (!seen_.count(idea))
      left.push_back(idea);
  return left.empty() ? std::string() : join_ideas(left);
}

std::string CAMPAIGN::add_layout(int32_t number, const std::string &layout) {
  // A level whose plan is "open" is never recorded or compared.
  if (layout == "open")
    return std::string();
  // Worlds are counted from 0: levels 1 to 15 are world 0, and 16 to 30 are world 1.
  const int32_t world = (number - 1) / LEVELS_PER_WORLD;
  // insert keeps the first level with this world and plan. A later level with the same pair finds
  // that level, whose number goes into the message.
  const auto [found, fresh] = layouts_.insert({{world, layout}, number});
  if (fresh)
    return std::string();
  return "layout: the walls (" + layout + ") repeat the plan of level " +
         std::to_string(found->second) + " of the same world";
}

int64_t solution_score(const SOLUTION_SUMMARY &solution,
                       const CONFIG_INT &config) {
  int64_t score = 0;
  // Each type's count is multiplied by the config key "pipe_<type>"; for example, 4 pieces of type
  // 2 with pipe_2 = 5 add 20. The sum is kept in int64_t.
  for (const auto &[type, count] : solution.countByType)
    score += int64_t(config("pipe_" + std::to_string(type))) * count;
  return score;
}

std::string check_trophy_reach(const CAMPAIGN_REACH &reach,
                               const CONFIG_INT &config) {
  for (int32_t trophy = 1; trophy <= game::TROPHY_COUNT; ++trophy) {
    const std::string key = "trophy_" + std::to_string(trophy);
    // The most the campaign gives this trophy's counter; -1 for counters
    // that repeated play raises without end.
    int64_t most = -1;
    switch (trophy) {
    case game::TROPHY_MEADOW_PACKS:
    case game::TROPHY_CANYON_PACKS:
    case game::TROPHY_ICE_PACKS:
      // Integer division drops the rest: 47 levels give 9.
      most = reach.levels / 5; // a pack number
      break;
    case game::TROPHY_TOTAL_SCORE:
      most = reach.score;
      break;
    case game::TROPHY_PIPES_LAID:
      most = reach.placements;
      break;
    case game::TROPHY_STARS:
      most = 3 * int64_t(reach.levels);
      break;
    case game::TROPHY_THREE_STAR_LEVELS:
    case game::TROPHY_LEVELS_WITH_BONUS:
    case game::TROPHY_TWO_OR_THREE_STAR_LEVELS:
    case game::TROPHY_LEVELS_WITH_PRESS:
      most = reach.levels;
      break;
    case game::TROPHY_NETWORK_CELLS:
      most = reach.largestNetwork;
      break;
    // Any other trophy keeps most at -1, so only the order of its ranks is checked.
    default:
      break;
    }
    const int32_t ranks = config(key + "_numberOfRanks");
    // A rank count outside 1 to 3 ends the whole check at this trophy.
    if (ranks < 1 || ranks > 3)
      return "trophy " + std::to_string(trophy) + " has " +
             std::to_string(ranks) + " ranks, not 1 to 3";
    // previous starts at 0, so rank 1 must be positive and each later rank higher than the one
    // before; for example, 10, 20, 20 fails at rank 3.
    int32_t previous = 0;
    for (int32_t rank = 1; rank <= ranks; ++rank) {
      const int32_t condition =
          config(key + "_rank" + std::to_string(rank) + "_condition");
      const std::string which = "trophy " + std::to_string(trophy) + " rank " +
                                std::to_string(rank) + " needs " +
                                std::to_string(condition);
      if (condition <= previous)
        return which + ", not above the rank before";
      if (most >= 0 && condition > most)
        return which + ", the campaign reaches " + std::to_string(most);
      previous = condition;
    }
  }
  return std::string();
}

std::string join_ideas(const std::vector<std::string> &ideas) {
  if (ideas.empty())
    return "-";
  std::string text;
  for (const std::string &idea : ideas)
    text += (text.empty() ? "" : ", ") + idea;
  return text;
}

} // namespace levelcheck
