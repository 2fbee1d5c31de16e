// What the tutorial of levels 1 and 2 refuses and which action of the player
// ends its step. Steps 1, 3, 4 and 9 take a piece only on their target cell
// and step 8 on none (it asks for the press); steps 4, 5 and 6 narrow the
// bonus selections to their cells. One placement ends at most one step: the
// step shown when the piece landed decides.
#include "game/level/c_scene_level.hpp"

namespace game {

bool CScene_Level::tutorial_at(int32_t step) const {
  return gTutorialRunning && tutorial_ && !tutorial_->is_finished() &&
         tutorial_->current_step() == step;
}

bool CScene_Level::tutorial_points_at(int32_t arrow,
                                      const VEX::XS_POINT &cell) const {
  if (!tutorial_)
    return false;
  const std::optional<VEX::XS_POINT> target = tutorial_->arrow_cell(arrow);
  return target && target->x == cell.x && target->y == cell.y;
}

bool CScene_Level::tutorial_allows_placement(const VEX::XS_POINT &cell) const {
  if (tutorial_at(1) || tutorial_at(4) || tutorial_at(9))
    return tutorial_points_at(2, cell);
  if (tutorial_at(3))
    return tutorial_points_at(1, cell);
  return !tutorial_at(8);
}

bool CScene_Level::tutorial_allows_destruction_at(
    const VEX::XS_POINT &cell) const {
  if (tutorial_at(5))
    return tutorial_points_at(1, cell);
  if (tutorial_at(4))
    return tutorial_points_at(2, cell);
  return true;
}

bool CScene_Level::tutorial_allows_completion_at(
    const VEX::XS_POINT &cell) const {
  if (tutorial_at(6) || tutorial_at(4))
    return tutorial_points_at(2, cell);
  return true;
}

void CScene_Level::tutorial_after_placement() {
  if (!gTutorialRunning || !tutorial_ || tutorial_->is_finished())
    return;
  switch (tutorial_->current_step()) {
  case 1:
    tutorial_->end_step();
    tape_->set_tutorial_lock_a(false);
    tape_->set_tutorial_lock_b(true);
    tutorial_->go_to_step(2);
    break;
  case 9:
    tutorial_->end_step();
    tape_->set_tutorial_lock_a(false);
    tape_->set_feed_stopped(true);
    tutorial_->go_to_step(5);
    break;
  case 3:
    tutorial_->end_step();
    tutorial_->go_to_step(4);
    break;
  case 4:
    tutorial_->end_step();
    tutorial_->go_to_step(6);
    break;
  case 6:
    // Step 6 asks for the completion piece: a tape piece laid meanwhile
    // shows the step again and keeps the tape still.
    tutorial_->go_to_step(6);
    tape_->set_feed_stopped(true);
    break;
  case 7:
    tutorial_->end_step();
    break;
  default:
    break;
  }
}

void CScene_Level::tutorial_after_press_hand_over() {
  if (tutorial_at(8)) {
    tutorial_->end_step();
    gPiecesPlacedCount = 0;
    tape_->reset_tutorial_locks(false);
    tutorial_->go_to_step(10);
  }
  if (tutorial_at(7))
    tutorial_->end_step();
}

} // namespace game
