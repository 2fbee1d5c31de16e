// The tutorial of levels 1 and 2 as the level scene drives it, and the
// globals the scene, the field and the HUD factory read. TUTORIAL (the
// controller) implements it; in tests the recording tutorial stands in: it
// keeps the step and the finished flag as the controller would, points its
// arrows at the same cells and writes every call down.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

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
  // Lifts the step's tape locks, marks it shown (or completes the tutorial
  // after step 10 on level 2) and leaves no step on screen.
  virtual void end_step() = 0;
  // Arrow 1 or 2 off screen, bobbing anew.
  virtual void hide_arrow(int32_t arrow) = 0;
  virtual int32_t current_step() const = 0;
  // Finished: the controller no longer runs this attempt.
  virtual bool is_finished() const = 0;
  // Step 10 ended on level 2.
  virtual bool is_completed() const = 0;
  virtual bool was_shown(int32_t step) = 0;
  // The cell arrow 1 or 2 of the current step points at; none when the
  // arrow is placed by position or hidden, or no step is on screen.
  virtual std::optional<VEX::XS_POINT> arrow_cell(int32_t arrow) const = 0;
  // Where arrow 1 or 2 stands now (its centre; (-500, -500) when hidden).
  virtual VEX::XS_VECTOR2 arrow_position(int32_t arrow) const = 0;
  virtual void tick_arrows() = 0;
  virtual void draw_arrows() = 0;
  // Lays the current step out again after a change of screen width.
  virtual void refresh() = 0;
  virtual void update_arrows(float offset, bool relayout) = 0;
  // While another message (the trophy pop-up) is on screen the step's panel
  // and arrows wait, so two messages never show at once.
  virtual void hold_back(bool held) { (void)held; }
};

// The cell arrow 1 or 2 of the step points at, where the step's arrow is
// bound to a cell; step 7's lies under the field's final cell.
std::optional<VEX::XS_POINT> tutorial_arrow_cell(int32_t step, int32_t arrow,
                                                 const LEVEL_FIELD &field);

class RECORDING_TUTORIAL : public LEVEL_TUTORIAL {
public:
  void init(LEVEL_FIELD &field) override;
  void restart() override;
  void finish() override;
  void go_to_step(int32_t step) override;
  void end_step() override;
  void hide_arrow(int32_t arrow) override;
  int32_t current_step() const override { return step_; }
  bool is_finished() const override { return finished_; }
  bool is_completed() const override { return completed_; }
  bool was_shown(int32_t step) override;
  std::optional<VEX::XS_POINT> arrow_cell(int32_t arrow) const override;
  VEX::XS_VECTOR2 arrow_position(int32_t) const override {
    return VEX::XS_VECTOR2(-500.0f, -500.0f);
  }
  void tick_arrows() override { calls.push_back("tick_arrows"); }
  void draw_arrows() override { calls.push_back("draw_arrows"); }
  void refresh() override { calls.push_back("refresh"); }
  void update_arrows(float offset, bool relayout) override;

  std::vector<std::string> calls;
  std::vector<int32_t> shown;

private:
  LEVEL_FIELD *field_ = nullptr;
  int32_t step_ = TUTORIAL_DONE;
  bool finished_ = false;
  bool completed_ = false;
};

} // namespace game
