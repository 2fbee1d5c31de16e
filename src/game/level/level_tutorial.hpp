// The tutorial of levels 1 and 2 as the level scene drives it, and the
// globals the scene, the field and the HUD factory read. The tutorial
// controller implements it; until it exists, and in tests, the recording
// tutorial stands in: it keeps the step and the finished flag as the
// controller would and writes every call down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class LEVEL_FIELD;

// The step number that means no step is on screen.
constexpr int32_t TUTORIAL_DONE = 100;

// Set while the running level scene has a tutorial.
extern bool gTutorialRunning;
// Pieces placed on the field from the hand, on every level.
extern int32_t gPiecesPlacedCount;

class LEVEL_TUTORIAL {
public:
  virtual ~LEVEL_TUTORIAL() = default;

  // Keeps the field; step 1, nothing laid out.
  virtual void init(LEVEL_FIELD &field) = 0;
  // Starts over at step 1 and shows its panel.
  virtual void restart() = 0;
  // Finished: no step on screen, no step can end.
  virtual void finish() = 0;
  virtual void go_to_step(int32_t step) = 0;
  virtual int32_t current_step() const = 0;
  virtual bool is_finished() const = 0;
  virtual bool was_shown(int32_t step) = 0;
  virtual void tick_arrows() = 0;
  virtual void draw_arrows() = 0;
  // Lays the current step out again after a change of screen width.
  virtual void refresh() = 0;
  virtual void update_arrows(float offset, bool relayout) = 0;
};

class RECORDING_TUTORIAL : public LEVEL_TUTORIAL {
public:
  void init(LEVEL_FIELD &) override;
  void restart() override;
  void finish() override;
  void go_to_step(int32_t step) override;
  int32_t current_step() const override { return step_; }
  bool is_finished() const override { return finished_; }
  bool was_shown(int32_t step) override;
  void tick_arrows() override { calls.push_back("tick_arrows"); }
  void draw_arrows() override { calls.push_back("draw_arrows"); }
  void refresh() override { calls.push_back("refresh"); }
  void update_arrows(float offset, bool relayout) override;

  std::vector<std::string> calls;
  std::vector<int32_t> shown;

private:
  int32_t step_ = TUTORIAL_DONE;
  bool finished_ = false;
};

} // namespace game
