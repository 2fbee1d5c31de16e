// levelrun: usage and options in help.txt beside this file (its --help).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/tool_help.hpp"
#include "common/tutorial_targets.hpp"
#include "field_ends.hpp"
#include "framework/g_window.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_container.hpp"
#include "level_harness.hpp"
#include "tape_play.hpp"
#include "tutorial_panel.hpp"

namespace {

int usage(const char *why) {
  std::fprintf(stderr,
               "levelrun: %s\nusage: levelrun --data DIR --level N "
               "[--seed S] [--frames F] [--levels DIR] [--width 1024|1366] "
               "[--play SOLUTION [--read SECONDS] [--pace SECONDS]] "
               "[--check-windows | --png-dir DIR] [--frame-filter yes|no]\n",
               why);
  // Nonzero so main can return it as the process's failure status.
  return 1;
}

bool read_number(const char *text, long &out) {
  char *end = nullptr;
  out = std::strtol(text, &end, 10);
  // end must move and reach the terminator: "12" passes, "12x" and "" fail.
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
  // A zero type means there was no wait to report; otherwise frames times 1/64 gives seconds, e.g.
  // 128 frames print 2.0 s.
  if (const int32_t type = play.longest_wait(frames))
    std::printf("play: the longest wait, %.1f s a piece, for pipe type %d\n",
                frames * levelrun::LEVEL_HARNESS::FRAME_SECONDS, int(type));
  // The missing list is printed only when the tape fell short.
  if (play.missing.empty())
    return;
  std::printf("play: the tape did not give the solution's pieces in time; "
              "missing");
  for (const levelrun::PLACEMENT &p : play.missing)
    std::printf(" %d@%d,%d", p.type, p.x, p.y);
  std::printf("\n");
}

// What is wrong with the level's ends as play begins, and while the view
// stands at the field's end origin (levelrun::end_faults).
std::vector<std::string> covered_ends(levelrun::LEVEL_HARNESS &harness,
                                      int32_t width, bool &playing) {
  std::vector<std::string> faults;
  const game::CScene_Level *scene = harness.scene();
  if (!scene || !scene->field())
    return faults;
  const game::LEVEL_FIELD &field = *scene->field();
  // True in only the first call that finds the level playing: the caller's flag is set here and
  // stays set across frames.
  const bool begins = !playing && scene->state() == game::LEVEL_STATE_PLAYING;
  playing = playing || begins;
  const VEX::XS_VECTOR2 at = field.origin(), end = field.end_origin();
  // Exact equality with the end origin, judged only once play has begun.
  const bool atEnd = playing && at.x == end.x && at.y == end.y;
  if (!begins && !atEnd)
    return faults;
  const std::vector<gui_dump::DRAWN_WIDGET> widgets = harness.hud_widgets();
  // Both moments can hold in one call, when the view already stands at the end origin as play
  // begins; play-begins faults come first.
  for (const levelrun::ENDS_MOMENT moment :
       {levelrun::ENDS_MOMENT::PLAY_BEGINS,
        levelrun::ENDS_MOMENT::AT_END_ORIGIN})
    if (moment == levelrun::ENDS_MOMENT::PLAY_BEGINS ? begins : atEnd)
      for (const std::string &fault :
           levelrun::end_faults(field, moment, widgets, width))
        faults.push_back(fault);
  return faults;
}

// The panel of the tutorial step on the screen, when one shows.
std::vector<std::string> tutorial_panel_seen(levelrun::LEVEL_HARNESS &harness,
                                             int32_t width) {
  const game::CScene_Level *scene = harness.scene();
  // Nothing to judge once the tutorial is done or the level has no scene.
  if (!scene || tool_common::tutorial_step(*scene) == game::TUTORIAL_DONE)
    return {};
  return levelrun::tutorial_panel_faults(harness.hud_widgets(), float(width),
                                         float(game::SCREEN_HEIGHT));
}

// Every frame of the level, the windows' covering faults, the level's ends
// under them or off the screen and the tutorial's panel under them not
// printed yet, one "windows: " line
// each.
void watch_windows(levelrun::LEVEL_HARNESS &harness, int32_t width) {
  // Shared with the watch so both live on across frames; each fault line prints once a run,
  // however many frames repeat it.
  auto printed = std::make_shared<std::set<std::string>>();
  auto playing = std::make_shared<bool>(false);
  // Replaces any earlier frame watch; the harness must outlive it, being captured by reference.
  harness.set_frame_watch([&harness, printed, playing, width] {
    std::vector<std::string> faults = harness.window_faults();
    for (const std::string &fault : covered_ends(harness, width, *playing))
      faults.push_back(fault);
    for (const std::string &fault : tutorial_panel_seen(harness, width))
      faults.push_back(fault);
    for (const std::string &fault : faults)
      if (printed->insert(fault).second)
        std::printf("windows: %s\n", fault.c_str());
  });
}

// Tells, fed a watched point once a frame, when it has stood still for a
// second (64 frames) at a place no picture was taken of yet.
struct STILL_WATCH {
  int32_t shots = 0, still = 0;
  VEX::XS_VECTOR2 at, shot;

  // still counts calls in a row that repeat the previous point. A picture is due from the 64th
  // repeat on, but only for the first shot or while the point differs from the last shot's.
  bool picture_due(const VEX::XS_VECTOR2 &now) {
    still = now.x == at.x && now.y == at.y ? still + 1 : 0;
    at = now;
    const bool moved = shots == 0 || now.x != shot.x || now.y != shot.y;
    return still >= 64 && moved;
  }
  // Once shot equals the point, no further picture is due until the point moves and settles again.
  void taken() {
    ++shots;
    shot = at;
  }
};

// A picture of the screen each time a tutorial step's panel has stood still
// for a second at a new place: "level_<n>_<width>_step_<s>.png", then
// "..._step_<s>_2.png" and on when the panel moves within the step.
std::function<void()> picture_steps(levelrun::LEVEL_HARNESS &harness,
                                    const std::string &folder, int32_t level,
                                    int32_t width) {
  struct SEEN {
    int32_t step = game::TUTORIAL_DONE;
    STILL_WATCH panel;
  };
  auto seen = std::make_shared<SEEN>();
  return [&harness, seen, folder, level, width] {
    game::CScene_Level *scene = harness.scene();
    VEX_GF::G_WINDOW *window =
        scene ? scene->hud().find("HUD_TUTORIAL") : nullptr;
    VEX::XC_GUI_OBJECT *panel = window ? window->get_gui().find(2000) : nullptr;
    const int32_t step =
        scene ? tool_common::tutorial_step(*scene) : game::TUTORIAL_DONE;
    // A new step starts a fresh watch, so shot numbers restart at each step.
    if (step != seen->step) {
      *seen = SEEN();
      seen->step = step;
    }
    // A panel held back (behind a trophy pop-up) is not on the screen.
    if (!panel || !panel->visible || step == game::TUTORIAL_DONE) {
      // Only still is reset: the panel must stand a full second again once shown, and its last
      // shot is kept, so coming back to the same place takes no new picture.
      seen->panel.still = 0;
      return;
    }
    const VEX::XS_VECTOR2 at(panel->transform.position.x,
                             panel->transform.position.y);
    if (!seen->panel.picture_due(at))
      return;
    std::string name = folder + "/level_" + std::to_string(level) + "_" +
                       std::to_string(width) + "_step_" + std::to_string(step);
    // The first shot has no suffix; the second gets "_2", since shots counts those already taken.
    if (seen->panel.shots > 0)
      name += "_" + std::to_string(seen->panel.shots + 1);
    if (harness.write_png(name + ".png"))
      std::printf("picture: %s.png\n", name.c_str());
    // Counted whether or not the file was written, so the watch moves on either way.
    seen->panel.taken();
  };
}

// A picture of the screen each time the field's view has stood still for a
// second at a new place once play has begun, after the intro, after every
// scroll that follows a piece and, on a pack level, under its close-up:
// "level_<n>_<width>_view_<k>.png".
std::function<void()> picture_views(levelrun::LEVEL_HARNESS &harness,
                                    const std::string &folder, int32_t level,
                                    int32_t width) {
  auto view = std::make_shared<STILL_WATCH>();
  return [&harness, view, folder, level, width] {
    const game::CScene_Level *scene = harness.scene();
    // During the intro the watch is not fed at all, so its count is not reset either.
    if (!scene || scene->state() == game::LEVEL_STATE_INTRO)
      return;
    // The view's origin is the watched point; the k-th shot names file k.
    if (!view->picture_due(scene->field()->origin()))
      return;
    const std::string name = folder + "/level_" + std::to_string(level) + "_" +
                             std::to_string(width) + "_view_" +
                             std::to_string(view->shots + 1) + ".png";
    if (harness.write_png(name))
      std::printf("picture: %s\n", name.c_str());
    view->taken();
  };
}

// A picture of the screen each time the line that flies across the level
// (the water's start, the hurry warning, a pump's seconds) has waited in the
// middle of the screen for a second: "level_<n>_<width>_line_<k>.png".
std::function<void()> picture_lines(levelrun::LEVEL_HARNESS &harness,
                                    const std::string &folder, int32_t level,
                                    int32_t width) {
  struct SEEN {
    int32_t shots = 0, waited = 0;
  };
  auto seen = std::make_shared<SEEN>();
  return [&harness, seen, folder, level, width] {
    game::CScene_Level *scene = harness.scene();
    const auto *line =
        scene ? dynamic_cast<const game::WATER_INSCRIPTION_PANEL *>(
                    scene->hud().find("HUD_WATER_INSCRIPTION"))
              : nullptr;
    const bool waiting = line && line->flight_state() ==
                                     game::HUD_PANEL_WATER_INSCRIPTION::WAITING;
    // Counts frames in a row that the line spends waiting; any other flight state restarts it.
    seen->waited = waiting ? seen->waited + 1 : 0;
    // Equal to, not at least: one picture a wait, on its 64th frame, however long the wait lasts.
    if (seen->waited != 64)
      return;
    const std::string name = folder + "/level_" + std::to_string(level) + "_" +
                             std::to_string(width) + "_line_" +
                             std::to_string(++seen->shots) + ".png";
    if (harness.write_png(name))
      std::printf("picture: %s\n", name.c_str());
  };
}

// The process's CPU time, all threads.
double process_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // Seconds and nanoseconds in milliseconds, e.g. 2 s and 500000 ns give 2000.5 ms.
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  levelrun::HARNESS_OPTIONS options;
  // 640 frames are ten seconds of play at 64 frames a second.
  long level = 0, seed = 1, frames = 640;
  levelrun::PLAY_PACE pace;
  std::string solutionPath;
  bool checkWindows = false;
  std::string pngFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // The only flag that takes no value.
    if (option == "--check-windows") {
      checkWindows = true;
      continue;
    }
    // Each other option consumes the next argument as its value.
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
    else if (option == "--png-dir")
      pngFolder = value;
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
  // --data is needed and the level must be 1 to 45.
  if (options.data.empty() || level < 1 || level > 45)
    return usage("--data and a --level of 1 to 45 are needed");
  options.seed = uint32_t(seed);

  if (!game::is_screen_width(options.width))
    return usage(("--width is " + VEX::screen_widths_text()).c_str());
  // A window leaves the recording device's records empty, so the windows check would find nothing.
  if (!pngFolder.empty() && checkWindows)
    return usage("--check-windows judges the recording device's draws: "
                 "not with --png-dir");
  // Window mode is chosen by --png-dir alone.
  options.window = !pngFolder.empty();
  if (options.window)
    std::filesystem::create_directories(pngFolder);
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
  // Would replace watch_windows's watch, but the two options never run together.
  if (!pngFolder.empty())
    harness.set_frame_watch(
        [steps =
             picture_steps(harness, pngFolder, int32_t(level), options.width),
         views =
             picture_views(harness, pngFolder, int32_t(level), options.width),
         lines =
             picture_lines(harness, pngFolder, int32_t(level), options.width)] {
          steps();
          views();
          lines();
        });
  // The CPU time measured starts after the shell and level are up.
  const double cpu_start = process_cpu_ms();
  long played = 0;
  // play_from_tape runs its own frames first; the loop below then runs up to frames more, and
  // played counts both.
  if (!solutionPath.empty()) {
    const levelrun::TAPE_PLAY play =
        levelrun::play_from_tape(harness, solution, int32_t(frames), pace);
    report_play(play, solution.size());
    played = play.frames;
  }
  int32_t logged = -1;
  int32_t tutorialStep = game::TUTORIAL_DONE;
  for (long f = 0; f < frames; ++f) {
    // With a solution, play stops once the finish window was asked for.
    if (!solutionPath.empty() && harness.was_shown("WINDOW_FINISH"))
      break;
    harness.frame();
    ++played;
    const game::CScene_Level *scene = harness.scene();
    if (!scene)
      break;
    const int32_t step = tool_common::tutorial_step(*scene);
    // Printed on a change into a step, not on the change to TUTORIAL_DONE.
    if (step != tutorialStep && step != game::TUTORIAL_DONE)
      std::printf("%s\n", levelrun::describe_tutorial_step(*scene).c_str());
    tutorialStep = step;
    // level_time is in milliseconds: 1999 and 2000 ms give seconds 1 and 2, and logged starting at
    // -1 lets second 0 print.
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
