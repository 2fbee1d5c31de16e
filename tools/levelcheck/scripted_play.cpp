/*
 * Plays one level from its solution file the way the game runs it, on a level harness over the
 * built data with the tape seeded at 1, and reports the stars won and the longest wait for a
 * piece. The solution is read first, then the harness starts the level, then the tape play runs
 * for at most PLAY_FRAMES. The longest wait is measured even when the play fails, so a failed
 * result can still carry it. A won play then runs on until the finish window shows, and fewer than
 * two stars counts as an error.
 */
#include "levelcheck/scripted_play.hpp"

#include <vector>

#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"
#include "tape_play.hpp"

namespace levelcheck {

namespace {
// Frames of 1/64 s: ten minutes of play, then the water to the finish.
constexpr int32_t PLAY_FRAMES = 64 * 600;
constexpr int32_t FINISH_FRAMES = 64 * 600;
} // namespace

SCRIPTED_PLAY play_level(const std::string &resources, int32_t number,
                         const std::string &solutionPath) {
  SCRIPTED_PLAY result;
  std::vector<levelrun::PLACEMENT> solution;
  if (!levelrun::read_solution(solutionPath, solution)) {
    result.error = "play: cannot read \"" + solutionPath + "\"";
    return result;
  }
  levelrun::HARNESS_OPTIONS options;
  options.data = resources;
  options.seed = 1;
  levelrun::LEVEL_HARNESS harness(options);
  if (!harness.error().empty() || !harness.start_level(number)) {
    result.error = "play: the level cannot be played " + harness.error();
    return result;
  }
  const levelrun::TAPE_PLAY play =
      levelrun::play_from_tape(harness, solution, PLAY_FRAMES);
  double frames = 0.0;
  // longest_wait gives the pipe type and, through `frames`, its average wait in frames; with
  // frames of 1/64 s, a wait of 96 frames becomes 1.5 s.
  result.waitType = play.longest_wait(frames);
  result.waitSeconds = frames * levelrun::LEVEL_HARNESS::FRAME_SECONDS;
  if (!play.won) {
    result.error = "play: the tape at seed 1 did not give the solution's "
                   "pieces within ten minutes";
    return result;
  }
  // The loop stops as soon as the finish window has shown; if it never shows within FINISH_FRAMES,
  // the stars are read anyway.
  for (int32_t frame = 0;
       frame < FINISH_FRAMES && !harness.was_shown("WINDOW_FINISH"); ++frame)
    harness.frame();
  const game::CScene_Level *scene = harness.scene();
  // Without a scene the stars stay at 0, which the two-star rule below then reports.
  result.stars = scene ? scene->result().stars : 0;
  if (result.stars < 2)
    result.error = "play: the scripted play at seed 1 wins " +
                   std::to_string(result.stars) +
                   " star(s), not within the two-star time";
  return result;
}

} // namespace levelcheck
