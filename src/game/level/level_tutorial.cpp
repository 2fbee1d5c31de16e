/*
 * Defines the tutorial globals, the lookup from a step's arrow to its field cell, and a recording
 * tutorial for tests. The recording tutorial logs each call as a string in calls and keeps the
 * step, the finished and completed flags, and the list of shown steps. init must run first for
 * arrow_cell to return cells, since it stores the field.
 */
#include "game/level/level_tutorial.hpp"

#include <algorithm>

#include "game/field/level_field.hpp"
#include "game/shell/game_state.hpp"

namespace game {

bool gTutorialRunning = false;
int32_t gPiecesPlacedCount = 0;

std::optional<VEX::XS_POINT> tutorial_arrow_cell(int32_t step, int32_t arrow,
                                                 const LEVEL_FIELD &field) {
  struct BOUND {
    int32_t step, arrow, column, row;
  };
  // Each entry is (step, arrow, column, row). The first match wins, and a pair not listed falls
  // through to the step 7 case.
  static const BOUND CELLS[] = {{1, 2, 7, 18},  {2, 1, 7, 17}, {3, 1, 7, 17},
                                {4, 2, 14, 14}, {5, 1, 9, 21}, {6, 2, 6, 14},
                                {9, 2, 9, 24}};
  for (const BOUND &bound : CELLS)
    if (bound.step == step && bound.arrow == arrow)
      return VEX::XS_POINT(bound.column, bound.row);
  if (step == 7 && arrow == 1) {
    // Step 7's arrow 1 follows the field: a final cell at (5, 9) gives (5, 10).
    const VEX::XS_POINT final = field.final_cell();
    return VEX::XS_POINT(final.x, final.y + 1);
  }
  return std::nullopt;
}

void RECORDING_TUTORIAL::init(LEVEL_FIELD &field) {
  calls.push_back("init");
  field_ = &field;
  step_ = 1;
  finished_ = completed_ = false;
  // init leaves gTutorialRunning as it is, while restart below sets it.
  shown.clear();
}

void RECORDING_TUTORIAL::restart() {
  calls.push_back("restart");
  step_ = 1;
  finished_ = completed_ = false;
  shown.clear();
  gTutorialRunning = true;
}

void RECORDING_TUTORIAL::finish() {
  calls.push_back("finish");
  finished_ = true;
  // TUTORIAL_DONE matches no table entry, so arrow_cell then returns none.
  step_ = TUTORIAL_DONE;
}

void RECORDING_TUTORIAL::go_to_step(int32_t step) {
  calls.push_back("go_to_step " + std::to_string(step));
  step_ = step;
}

void RECORDING_TUTORIAL::end_step() {
  calls.push_back("end_step " + std::to_string(step_));
  // Only step 10 on level 2 completes the tutorial and clears gTutorialRunning, and that step is
  // not added to shown. Ending with no step on screen appends TUTORIAL_DONE to shown.
  if (step_ == 10 && gCurrentLevel == 2) {
    completed_ = true;
    gTutorialRunning = false;
  } else {
    shown.push_back(step_);
  }
  step_ = TUTORIAL_DONE;
}

void RECORDING_TUTORIAL::hide_arrow(int32_t arrow) {
  calls.push_back("hide_arrow " + std::to_string(arrow));
}

bool RECORDING_TUTORIAL::was_shown(int32_t step) {
  return std::find(shown.begin(), shown.end(), step) != shown.end();
}

std::optional<VEX::XS_POINT>
RECORDING_TUTORIAL::arrow_cell(int32_t arrow) const {
  // None before init has stored a field.
  if (!field_)
    return std::nullopt;
  return tutorial_arrow_cell(step_, arrow, *field_);
}

void RECORDING_TUTORIAL::update_arrows(float, bool relayout) {
  calls.push_back(relayout ? "update_arrows relayout" : "update_arrows");
}

} // namespace game
