// levelrun: usage and options in help.txt beside this file (its --help).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/tool_help.hpp"
#include "common/tutorial_targets.hpp"
#include "field_ends.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "tape_play.hpp"

namespace {

int usage(const char *why) {
  std::fprintf(stderr,
               "levelrun: %s\nusage: levelrun --data DIR --level N "
               "[--seed S] [--frames F] [--levels DIR] [--width 1024|1366] "
               "[--play SOLUTION [--read SECONDS] [--pace SECONDS]] "
               "[--check-windows] [--frame-filter yes|no]\n",
               why);
  return 1;
}

bool read_number(const char *text, long &out) {
  char *end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && end != text;
}

void report_play(const levelrun::TAPE_PLAY &play, size_t placements) {
  for (const auto &[step, waterMs] : play.stepsShown)
    std::printf("play: tutorial step %d read from water %d ms\n", step,
                waterMs);
  if (play.waterStartMs >= 0)
    std::printf("play: the water started by itself at %d ms\n",
                play.waterStartMs);
  std::printf("play: %d of %zu placements in %d frames, %d takes, %d "
              "returns, %d presses\n",
              play.placements, placements, play.frames, play.takes,
              play.returns, play.presses);
  double frames = 0.0;
  if (const int32_t type = play.longest_wait(frames))
    std::printf("play: the longest wait, %.1f s a piece, for pipe type %d\n",
                frames * levelrun::LEVEL_HARNESS::FRAME_SECONDS, int(type));
  if (play.missing.empty())
    return;
  std::printf("play: the tape did not give the solution's pieces in time; "
              "missing");
  for (const levelrun::PLACEMENT &p : play.missing)
    std::printf(" %d@%d,%d", p.type, p.x, p.y);
  std::printf("\n");
}

// The level's ends under its windows or off the screen: the start as play
// begins, the final pipe while the view stands at the field's end origin.
std::vector<std::string> covered_ends(levelrun::LEVEL_HARNESS &harness,
                                      int32_t width, bool &playing) {
  std::vector<std::string> faults;
  const game::CScene_Level *scene = harness.scene();
  if (!scene || !scene->field())
    return faults;
  const game::LEVEL_FIELD &field = *scene->field();
  const bool begins = !playing && scene->state() == game::LEVEL_STATE_PLAYING;
  playing = playing || begins;
  const VEX::XS_VECTOR2 at = field.origin(), end = field.end_origin();
  const bool atEnd = playing && at.x == end.x && at.y == end.y;
  if (!begins && !atEnd)
    return faults;
  const std::vector<gui_dump::DRAWN_WIDGET> widgets = harness.hud_widgets();
  const auto add = [&faults](const std::vector<std::string> &more) {
    faults.insert(faults.end(), more.begin(), more.end());
  };
  for (const levelrun::FIELD_END end :
       {levelrun::FIELD_END::START, levelrun::FIELD_END::FINAL})
    if (end == levelrun::FIELD_END::START ? begins : atEnd) {
      add(covered_end_cells(field, end, widgets));
      add(off_screen_end_cells(field, end, width));
    }
  return faults;
}

// Every frame of the level, the windows' covering faults and the level's
// ends under them or off the screen not printed yet, one "windows: " line
// each.
void watch_windows(levelrun::LEVEL_HARNESS &harness, int32_t width) {
  auto printed = std::make_shared<std::set<std::string>>();
  auto playing = std::make_shared<bool>(false);
  harness.set_frame_watch([&harness, width, printed, playing] {
    std::vector<std::string> faults = harness.window_faults();
    for (const std::string &fault : covered_ends(harness, width, *playing))
      faults.push_back(fault);
    for (const std::string &fault : faults)
      if (printed->insert(fault).second)
        std::printf("windows: %s\n", fault.c_str());
  });
}

// The process's CPU time, all threads.
double process_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  levelrun::HARNESS_OPTIONS options;
  long level = 0, seed = 1, frames = 640;
  levelrun::PLAY_PACE pace;
  std::string solutionPath;
  bool checkWindows = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--check-windows") {
      checkWindows = true;
      continue;
    }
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
    else if (option == "--frame-filter" &&
             (std::string(value) == "yes" || std::string(value) == "no"))
      options.frame_filter = std::string(value) == "yes";
    else if (!read_number(value, number) || number < 0)
      return usage("not a number");
    else if (option == "--level")
      level = number;
    else if (option == "--seed")
      seed = number;
    else if (option == "--frames")
      frames = number;
    else if (option == "--width")
      options.width = int32_t(number);
    else if (option == "--read")
      pace.read_ms = int32_t(number * 1000);
    else if (option == "--pace")
      pace.placement_ms = int32_t(number * 1000);
    else
      return usage("unknown option");
  }
  if (options.data.empty() || level < 1 || level > 45)
    return usage("--data and a --level of 1 to 45 are needed");
  options.seed = uint32_t(seed);

  if (options.width != 1024 && options.width != 1366)
    return usage("--width is 1024 or 1366");
  std::vector<levelrun::PLACEMENT> solution;
  if (!solutionPath.empty() && !levelrun::read_solution(solutionPath, solution))
    return usage("the solution cannot be read");

  levelrun::LEVEL_HARNESS harness(options);
  if (!harness.error().empty())
    return usage(harness.error().c_str());
  if (!harness.start_level(int32_t(level)))
    return usage("the level cannot be played");
  if (checkWindows)
    watch_windows(harness, options.width);
  const double cpu_start = process_cpu_ms();
  long played = 0;
  if (!solutionPath.empty()) {
    const levelrun::TAPE_PLAY play =
        levelrun::play_from_tape(harness, solution, int32_t(frames), pace);
    report_play(play, solution.size());
    played = play.frames;
  }
  int32_t logged = -1;
  int32_t tutorialStep = game::TUTORIAL_DONE;
  for (long f = 0; f < frames; ++f) {
    if (!solutionPath.empty() && harness.was_shown("WINDOW_FINISH"))
      break;
    harness.frame();
    ++played;
    const game::CScene_Level *scene = harness.scene();
    if (!scene)
      break;
    const int32_t step = tool_common::tutorial_step(*scene);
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
    std::printf("finish: %s, stars %d, score %d, water %d ms\n",
                harness.was_shown("WINDOW_FINISH") ? "shown" : "not shown",
                scene ? scene->result().stars : 0,
                scene ? scene->result().score : 0,
                scene ? scene->water_timer() : 0);
  }
  std::printf("cpu: %.4f ms a frame over %ld frames\n",
              (process_cpu_ms() - cpu_start) / double(std::max(1L, played)),
              played);
  return 0;
}
