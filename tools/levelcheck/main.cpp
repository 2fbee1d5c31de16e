// levelcheck: usage and options in help.txt beside this file (its --help).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/tool_help.hpp"
#include "game/field/screen_geometry.hpp"
#include "levelcheck/campaign.hpp"
#include "levelcheck/coin_check.hpp"
#include "levelcheck/config_source.hpp"
#include "levelcheck/idea_routes.hpp"
#include "levelcheck/level_archive.hpp"
#include "levelcheck/level_check.hpp"
#include "levelcheck/scripted_play.hpp"
#include "levelcheck/wall_layout.hpp"
#include "levelcheck/water_order_replay.hpp"

namespace fs = std::filesystem;

namespace {

// Gives the process's exit status: 0 and "ok" for the empty text, else 1 with the rule broken.
int report(const std::string &name, const std::string &error) {
  if (error.empty()) {
    std::printf("%s: ok\n", name.c_str());
    return 0;
  }
  std::printf("%s: FAILED %s\n", name.c_str(), error.c_str());
  return 1;
}

// The solution laid as players lay it: from the water, and from both ends.
std::string replay_as_players(const pugi::xml_document &document,
                              int32_t number, const std::string &solution) {
  // The both-ends order runs only once the water order passes, so the text returned is that of the
  // first order that fails.
  std::string error =
      levelcheck::replay_in_water_order(document, number, solution);
  if (error.empty())
    error = levelcheck::replay_from_both_ends(document, number, solution);
  return error;
}

// One level's solution as `all` lays it: as written, then as players do.
std::string replay_level(const std::string &levelPath,
                         const std::string &solutionPath) {
  pugi::xml_document document;
  // The document is read once and used for both replays; the number comes from the file's name and
  // is 0 when the name is not level_<n>.xml.
  std::string error = levelcheck::read_level_document(levelPath, document);
  if (!error.empty())
    return error;
  const int32_t number = levelcheck::level_number_of(levelPath);
  error = levelcheck::replay(document, number, solutionPath);
  if (error.empty())
    error = replay_as_players(document, number, solutionPath);
  return error;
}

// The solution's lines in the order a player laying from the water, or
// from both ends, clicks them on a screen of that width, as a solution file.
int print_player_order(const std::string &levelPath,
                       const std::string &solutionPath,
                       const std::string &width, bool bothEnds) {
  // atoi gives 0 for text that is not a number, so anything other than the two widths is refused
  // with exit status 2.
  const int32_t screenWidth = std::atoi(width.c_str());
  if (screenWidth != game::NARROW_SCREEN_WIDTH &&
      screenWidth != game::WIDE_SCREEN_WIDTH) {
    std::fprintf(stderr, "levelcheck: --width takes 1024 or 1366\n");
    return 2;
  }
  pugi::xml_document document;
  std::string error = levelcheck::read_level_document(levelPath, document);
  std::vector<tool_common::PLACEMENT> laid;
  if (error.empty())
    error = levelcheck::player_order(document,
                                     levelcheck::level_number_of(levelPath),
                                     solutionPath, screenWidth, bothEnds, laid);
  // The header line starts with '#', which read_placements skips, so the output can be read back
  // as a solution file. The placements laid before an error are still printed on stdout, while the
  // error goes to stderr with exit status 1.
  std::printf("# %s laid %s on a %d px wide screen\n",
              fs::path(levelPath).filename().c_str(),
              bothEnds ? "from both ends, the final pipe's side first"
                       : "from the water onwards",
              int(screenWidth));
  for (const tool_common::PLACEMENT &p : laid)
    std::printf("%d %d %d %d %d %d\n", int(p.type), int(p.angle), int(p.x),
                int(p.y), int(p.ox), int(p.oy));
  if (error.empty())
    return 0;
  std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
  return 1;
}

// Checks the levels one after the other and keeps the counts.
class CAMPAIGN_CHECK {
public:
  // The scripted play of a level and its solution; none to leave it out.
  using PLAY = std::function<levelcheck::SCRIPTED_PLAY(
      int32_t number, const std::string &solution)>;

  // Without a configuration every type a level offers weighs alike on its
  // tape, and a pump's seconds are unknown: the pump rules are left out.
  explicit CAMPAIGN_CHECK(const VEX::GAME_CONFIG *config, PLAY play = nullptr)
      : weight_([](int32_t) { return 1.0; }), play_(std::move(play)) {
    // Without a configuration, config_ stays empty; belt(), the trophy check and the score below
    // then run without a configuration's values.
    if (!config)
      return;
    // Type 5 reads the weight "probability_pipe5".
    weight_ = [config](int32_t type) {
      return double(
          config->get_float("probability_pipe" + std::to_string(type)));
    };
    config_ = [config](const std::string &key) { return config->get_int(key); };
  }

  void check(int32_t number, const pugi::xml_document *document,
             const std::string &solution, bool needsSolution) {
    // The name is built from the number, not from a file path, so an archive level and a folder
    // level print alike.
    const std::string name = "level_" + std::to_string(number) + ".xml";
    std::string row;
    // A missing document counts as a failed level, like one that does not parse.
    const std::string error =
        document ? check_level(number, *document, solution, needsSolution, row)
                 : "parse: the level is missing or does not parse";
    if (error.empty()) {
      std::printf("%s: ok%s\n", name.c_str(), row.c_str());
      ++passed_;
    } else {
      fail(number, error);
    }
  }

  void fail(int32_t number, const std::string &error) {
    std::printf("level_%d.xml: FAILED %s\n", int(number), error.c_str());
    ++failed_;
  }

  // Exit status 0 only when no level failed and, for a whole campaign, every idea and scrolling
  // kind is used and every trophy condition can be reached; a folder check (false) judges neither.
  int finish(bool wholeCampaign) const {
    std::printf("%d passed, %d failed\n", int(passed_), int(failed_));
    bool complete = true;
    if (wholeCampaign) {
      const std::string missing = campaign_.missing();
      complete = missing.empty();
      if (complete)
        std::printf("campaign: every idea and scrolling kind is used\n");
      else
        std::printf("campaign: FAILED no level uses %s\n", missing.c_str());
      const std::string trophies =
          levelcheck::check_trophy_reach(reach_, config_);
      if (trophies.empty())
        std::printf("trophies: every condition lies within the campaign "
                    "(%d placements, %lld points of pieces, start networks "
                    "up to %d cells)\n",
                    int(reach_.placements), (long long)reach_.score,
                    int(reach_.largestNetwork));
      else
        std::printf("trophies: FAILED %s\n", trophies.c_str());
      complete = complete && trophies.empty();
    }
    return failed_ == 0 && complete ? 0 : 1;
  }

private:
  // Runs the checks in a fixed order and stops at the first text that is not empty: lint, tape
  // weights, replays, coins, star pace, length, then the wall layout. After those come the ideas,
  // the wall walk and the fresh and mixed ideas, and last the scripted play. On success `row` gets
  // the level's summary line.
  std::string check_level(int32_t number, const pugi::xml_document &document,
                          const std::string &solution, bool needsSolution,
                          std::string &row) {
    // With no solution file, a folder level is only linted, but an archive level fails.
    if (!fs::exists(solution))
      return needsSolution ? "solution: none at \"" + solution + "\""
                           : levelcheck::lint(document, number);
    std::string error = levelcheck::lint(document, number);
    if (!error.empty())
      return error;
    game::LEVEL_DESCRIPTION level;
    levelcheck::load_level(document, number, level);
    const game::LEVEL_DATA &data = level.data();
    const levelcheck::SOLUTION_SUMMARY summary =
        levelcheck::summarise_solution(solution);
    error = levelcheck::check_tape_weights(data, summary, weight_);
    // Filled by replay with the size of the start network that the water filled; it stays 0 if
    // replay does not run.
    int32_t network = 0;
    if (error.empty())
      error = levelcheck::replay(document, number, solution, &network);
    if (error.empty())
      error = replay_as_players(document, number, solution);
    if (error.empty())
      error = levelcheck::check_coins(document, number, solution);
    const pugi::xml_node root = document.child("level");
    if (error.empty())
      error = levelcheck::check_star_pace(document, summary);
    if (error.empty())
      error = levelcheck::check_length(
          number, root.attribute("timeFor3Stars").as_int(), summary.placements);
    // The layout is computed on every path, but it is added to the campaign only when all the
    // earlier checks passed.
    const std::string layout = levelcheck::wall_layout(data);
    if (error.empty())
      error = campaign_.add_layout(number, layout);
    if (!error.empty())
      return error;
    const std::vector<std::string> ideas =
        levelcheck::level_ideas(data, summary, weight_);
    std::vector<std::string> fresh;
    // add fills `fresh` with the ideas it records as new, and the row marks them "new". Which
    // ideas count as new depends on the order in which levels are checked.
    error = campaign_.add(ideas, fresh);
    if (error.empty())
      error = levelcheck::check_wall_walk(data);
    if (error.empty())
      error = levelcheck::check_fresh_ideas(data, fresh, summary, belt());
    if (error.empty())
      error = levelcheck::check_mixed_ideas(data, ideas, fresh, belt());
    if (!error.empty())
      return error;
    // The reach is counted before the scripted play, so a level whose play later fails still adds
    // its placements, network and score.
    ++reach_.levels;
    reach_.placements += summary.placements;
    reach_.largestNetwork = std::max(reach_.largestNetwork, network);
    if (config_)
      reach_.score += levelcheck::solution_score(summary, config_);
    // One buffer of 160 bytes serves both lines; snprintf cuts off any text longer than that.
    char text[160];
    std::snprintf(text, sizeof text,
                  "  %3dx%-3d  kind %d  %3d placements  stars %3d/%3d s  "
                  "walls: %s  ideas: ",
                  int(data.grid_width()), int(data.grid_height()),
                  int(data.scrollingType), int(summary.placements),
                  root.attribute("timeFor3Stars").as_int(),
                  root.attribute("timeFor2Stars").as_int(), layout.c_str());
    row = text + levelcheck::join_ideas(ideas);
    if (!fresh.empty())
      row += " (new: " + levelcheck::join_ideas(fresh) + ")";
    if (!play_)
      return std::string();
    const levelcheck::SCRIPTED_PLAY play = play_(number, solution);
    if (!play.error.empty())
      return play.error;
    std::snprintf(text, sizeof text,
                  "  play: %d stars, longest wait %.1f s a piece (type %d)",
                  int(play.stars), play.waitSeconds, int(play.waitType));
    row += text;
    return std::string();
  }

  // The belt as the configuration sets it; without one, the mean pace of
  // the shipped one and no pump's seconds.
  levelcheck::BELT belt() const {
    levelcheck::BELT belt;
    belt.weight = weight_;
    if (!config_)
      return belt;
    // The mean of the two delays, taken as milliseconds: 1000 and 3000 give 4000 / 2000 = 2.0 s a
    // piece.
    belt.secondsPerPiece =
        (config_("minimumTimeDelayBeforeAddingNewPipeOnTape") +
         config_("maximumTimeDelayBeforeAddingNewPipeOnTape")) /
        2000.0;
    // The lambda holds its own copy of config_, so the belt it is returned in does not depend on
    // this object's member.
    belt.pumpSeconds = [config = config_](int32_t pump) {
      return double(config("equipment_type" + std::to_string(pump)));
    };
    return belt;
  }

  levelcheck::TAPE_WEIGHT weight_;
  levelcheck::CONFIG_INT config_;
  PLAY play_;
  levelcheck::CAMPAIGN campaign_;
  levelcheck::CAMPAIGN_REACH reach_;
  int32_t passed_ = 0, failed_ = 0;
};

// Checks every level_<n>.xml in one folder, in ascending n because of the map, each against
// level_<n>.solution beside it. Exit status 2 when the folder cannot be listed or the
// configuration cannot be read.
int check_folder(const std::string &folder) {
  std::error_code failed;
  std::map<int32_t, fs::path> levels;
  for (const auto &entry : fs::directory_iterator(folder, failed)) {
    const int32_t number = levelcheck::level_number_of(entry.path().string());
    if (number > 0)
      levels[number] = entry.path();
  }
  // With the error_code form, a listing that fails sets `failed` instead of throwing.
  if (failed) {
    std::printf("cannot list \"%s\": %s\n", folder.c_str(),
                failed.message().c_str());
    return 2;
  }
  // Having no configuration is not an error; only a configuration that cannot be read stops the
  // run.
  const levelcheck::CONFIG_SOURCE source(folder);
  if (!source.error().empty()) {
    std::printf("levelcheck: %s\n", source.error().c_str());
    return 2;
  }
  if (source.config())
    std::printf("configuration: \"%s\"\n", source.path().c_str());
  else
    std::printf("configuration: none at \"%s\": every type a level offers "
                "weighs alike on its tape, and the rules on pumps, which "
                "weigh a pump's seconds, are left out\n",
                source.path().c_str());
  CAMPAIGN_CHECK check(source.config());
  for (const auto &[number, path] : levels) {
    pugi::xml_document document;
    const pugi::xml_parse_result read = document.load_file(path.c_str());
    fs::path solution = path;
    // level_7.xml pairs with level_7.solution in the same folder.
    solution.replace_extension(".solution");
    if (read)
      check.check(number, &document, solution.string(), false);
    else
      check.fail(number, "parse: " + std::string(read.description()));
  }
  return check.finish(false);
}

int check_archive(const std::string &solutions, const std::string &data,
                  bool play) {
  // The archive makes the data folder current.
  const std::string folder = fs::absolute(solutions).string();
  // Taken as absolute before the archive is built, so relative arguments still name the places the
  // user gave once the current folder has changed.
  const std::string resources = fs::absolute(data).string();
  levelcheck::LEVEL_ARCHIVE archive(data);
  if (!archive.error().empty()) {
    std::printf("levelcheck: %s\n", archive.error().c_str());
    return 2;
  }
  CAMPAIGN_CHECK check(
      &archive.config(),
      play ? CAMPAIGN_CHECK::PLAY(
                 [&resources](int32_t number, const std::string &solution) {
                   return levelcheck::play_level(resources, number, solution);
                 })
           : nullptr);
  // Every archive level must have a solution file.
  for (int32_t number : archive.level_numbers())
    check.check(number, archive.level(number),
                folder + "/level_" + std::to_string(number) + ".solution",
                true);
  return check.finish(true);
}

} // namespace

// Chooses a command by its exact word count and fixed words; anything else prints the usage and
// returns 2. The exit status is 0 for a pass, 1 when a check fails, and 2 for bad arguments or
// setup.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "lint")
    return report(args[1], levelcheck::lint(args[1]));
  if (args.size() == 3 && args[0] == "replay")
    return report(args[1], replay_level(args[1], args[2]));
  // "order" needs "--width" as its fourth word, and a sixth word only if it is "--both-ends".
  if ((args.size() == 5 || (args.size() == 6 && args[5] == "--both-ends")) &&
      args[0] == "order" && args[3] == "--width")
    return print_player_order(args[1], args[2], args[4], args.size() == 6);
  if (args.size() == 2 && args[0] == "all")
    return check_folder(args[1]);
  // "all DIR --data RESOURCES" checks the archive's whole campaign, and a fifth word "--play" adds
  // the scripted play.
  if ((args.size() == 4 || (args.size() == 5 && args[4] == "--play")) &&
      args[0] == "all" && args[2] == "--data")
    return check_archive(args[1], args[3], args.size() == 5);
  std::fprintf(
      stderr,
      "usage: levelcheck lint LEVEL | replay LEVEL "
      "SOLUTION | order LEVEL SOLUTION --width W [--both-ends] | all DIR "
      "[--data RESOURCES [--play]]\n");
  return 2;
}
