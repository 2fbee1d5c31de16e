// levelrun: plays a level headless and logs, every level second, its state,
// its clocks and the tape's pieces (key:type@x, "+" for a bonus piece).
//
//   levelrun --data DIR --level N [--seed S] [--frames F] [--levels DIR]
//            [--play SOLUTION]
//
// With --play, once the intro has ended each line "type angle x y" of the
// solution (a levelcheck solution; "#" starts a comment) is put into the
// hand and clicked onto its cell; the run then goes on until the finish
// window is asked for (or the frames run out) and ends with a line
// "finish: shown|not shown, stars S, score P".
//
// On the tutorial's levels a line "tutorial step N: scene locks DCPT, tape
// locks abcdf" is logged as each step begins: the scene's destruction,
// completion, press and tape locks ("-" when clear) and the tape's locks
// a to d and its feed stop, those set.
//
// Frames are 1/64 s; the level starts through the game application as from
// the menus. Exit status 0 when the level ran, 1 on bad arguments or data.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/solution_file.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace {

int usage(const char *why) {
  std::fprintf(stderr,
               "levelrun: %s\nusage: levelrun --data DIR --level N "
               "[--seed S] [--frames F] [--levels DIR] [--play SOLUTION]\n",
               why);
  return 1;
}

bool read_number(const char *text, long &out) {
  char *end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && end != text;
}

using tool_common::PLACEMENT;

// Lays the solution by clicks once the intro is over; true when every
// piece stayed on the field.
bool play_solution(levelrun::LEVEL_HARNESS &harness,
                   const std::vector<PLACEMENT> &solution) {
  for (int32_t i = 0; i < 64 * 120; ++i) {
    game::CScene_Level *scene = harness.scene();
    if (!scene || scene->state() != game::LEVEL_STATE_INTRO)
      break;
    harness.frame();
  }
  for (const PLACEMENT &p : solution) {
    game::CScene_Level *scene = harness.scene();
    if (!scene || scene->state() != game::LEVEL_STATE_PLAYING)
      return false;
    scene->carry_piece(p.type, p.angle);
    const VEX::XS_VECTOR2 centre = scene->field()->cell_centre(p.x, p.y);
    harness.click(int32_t(centre.x), int32_t(centre.y));
    if (harness.scene() && harness.scene()->has_piece_in_hand())
      return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  levelrun::HARNESS_OPTIONS options;
  long level = 0, seed = 1, frames = 640;
  std::string solutionPath;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc)
      return usage("an option lacks its value");
    const char *value = argv[++i];
    long number = 0;
    if (option == "--data")
      options.data = value;
    else if (option == "--play")
      solutionPath = value;
    else if (option == "--levels")
      options.levels = value;
    else if (!read_number(value, number) || number < 0)
      return usage("not a number");
    else if (option == "--level")
      level = number;
    else if (option == "--seed")
      seed = number;
    else if (option == "--frames")
      frames = number;
    else
      return usage("unknown option");
  }
  if (options.data.empty() || level < 1 || level > 45)
    return usage("--data and a --level of 1 to 45 are needed");
  options.seed = uint32_t(seed);

  std::vector<PLACEMENT> solution;
  if (!solutionPath.empty() &&
      !tool_common::read_solution(solutionPath, solution))
    return usage("the solution cannot be read");

  levelrun::LEVEL_HARNESS harness(options);
  if (!harness.error().empty())
    return usage(harness.error().c_str());
  if (!harness.start_level(int32_t(level)))
    return usage("the level cannot be played");
  if (!solutionPath.empty() && !play_solution(harness, solution))
    std::printf("a piece of the solution was refused\n");
  int32_t logged = -1;
  int32_t tutorialStep = game::TUTORIAL_DONE;
  for (long f = 0; f < frames; ++f) {
    if (!solutionPath.empty() && harness.was_shown("WINDOW_FINISH"))
      break;
    harness.frame();
    const game::CScene_Level *scene = harness.scene();
    if (!scene)
      break;
    const int32_t step = scene->tutorial() && game::gTutorialRunning
                             ? scene->tutorial()->current_step()
                             : game::TUTORIAL_DONE;
    if (step != tutorialStep && step != game::TUTORIAL_DONE)
      std::printf("%s\n", levelrun::describe_tutorial_step(*scene).c_str());
    tutorialStep = step;
    const int32_t second = scene->level_time() / 1000;
    if (second != logged) {
      logged = second;
      std::printf("%s\n", levelrun::describe_second(*scene, second).c_str());
    }
  }
  if (!solutionPath.empty()) {
    const game::CScene_Level *scene = harness.scene();
    std::printf("finish: %s, stars %d, score %d\n",
                harness.was_shown("WINDOW_FINISH") ? "shown" : "not shown",
                scene ? scene->result().stars : 0,
                scene ? scene->result().score : 0);
  }
  return 0;
}
