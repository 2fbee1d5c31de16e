#include "game/level/level_tutorial.hpp"

#include <algorithm>

namespace game {

bool gTutorialRunning = false;
int32_t gPiecesPlacedCount = 0;

void RECORDING_TUTORIAL::init(LEVEL_FIELD &) {
  calls.push_back("init");
  step_ = 1;
  finished_ = false;
  shown.clear();
}

void RECORDING_TUTORIAL::restart() {
  calls.push_back("restart");
  step_ = 1;
  finished_ = false;
  shown.clear();
  gTutorialRunning = true;
}

void RECORDING_TUTORIAL::finish() {
  calls.push_back("finish");
  finished_ = true;
  step_ = TUTORIAL_DONE;
}

void RECORDING_TUTORIAL::go_to_step(int32_t step) {
  calls.push_back("go_to_step " + std::to_string(step));
  step_ = step;
}

bool RECORDING_TUTORIAL::was_shown(int32_t step) {
  return std::find(shown.begin(), shown.end(), step) != shown.end();
}

void RECORDING_TUTORIAL::update_arrows(float, bool relayout) {
  calls.push_back(relayout ? "update_arrows relayout" : "update_arrows");
}

} // namespace game
