// Sections: the frame's move; the tutorial's steps; with and without a piece
// in hand; input.
#include "playthrough/level_player.hpp"

#include <optional>

#include "common/tutorial_targets.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_event_queue_feed.hpp"
#include "playthrough/script_runner.hpp"

namespace playthrough {

namespace {

constexpr int32_t LEFT = 1;
constexpr int32_t RIGHT = 2;
constexpr int32_t SPACE = 32;
// A tape of pieces no placement needs, with the press busy, for this long
// means the level cannot be laid from its tape.
constexpr int32_t STUCK_FRAMES = 60 * 60;

using tool_common::tutorial_step_cell;

// Turns from one angle to another, clockwise, in quarters.
int32_t quarter_turns(int32_t from, int32_t to) {
  return (((to - from) / 90) % 4 + 4) % 4;
}

} // namespace

LEVEL_PLAYER::LEVEL_PLAYER(std::vector<tool_common::PLACEMENT> solution)
    : solution_(std::move(solution)), laid_(solution_.size(), false) {}

game::CScene_Level *LEVEL_PLAYER::scene() {
  return dynamic_cast<game::CScene_Level *>(
      game::fGetApplication().get_level_scene());
}

// ---- the frame's move ------------------------------------------------------

bool LEVEL_PLAYER::poll() {
  game::CScene_Level *level = scene();
  if (!failure_.empty() || !level)
    return false;
  switch (pending_) {
  case LEFT_UP:
  case RIGHT_UP:
    SCRIPT_RUNNER::button(pending_ == LEFT_UP ? LEFT : RIGHT, false, up_x_,
                          up_y_);
    pending_ = pending_ == LEFT_UP && target_ >= 0 ? CHECK_PLACED : NONE;
    return false;
  case KEY_UP:
    VEX::feed_key(SPACE, false);
    pending_ = NONE;
    return false;
  case CHECK_PLACED:
    // The release has been pumped: the piece is on the field or still held.
    if (level->has_piece_in_hand()) {
      const tool_common::PLACEMENT &p = solution_[size_t(target_)];
      failure_ = "the piece of type " + std::to_string(p.type) + " on (" +
                 std::to_string(p.x) + ", " + std::to_string(p.y) +
                 ") was refused";
      return false;
    }
    laid_[size_t(target_)] = true;
    target_ = -1;
    pending_ = NONE;
    return false;
  case NONE:
    break;
  }
  bool all_laid = true;
  for (bool laid : laid_)
    all_laid = all_laid && laid;
  if (all_laid)
    return true;
  if (level->state() != game::LEVEL_STATE_PLAYING || level->is_paused())
    return false;
  if (!act(*level) && ++idle_frames_ > STUCK_FRAMES)
    failure_ = "nothing on the tape fits the solution for a minute";
  return false;
}

bool LEVEL_PLAYER::act(game::CScene_Level &level) {
  // Pipes on the field count as laid, however they came (the completion
  // piece of the tutorial).
  for (size_t i = 0; i < solution_.size(); ++i)
    if (!laid_[i] &&
        level.field()->is_plain_pipe_at(solution_[i].x, solution_[i].y))
      laid_[i] = true;
  const int32_t step = tool_common::tutorial_step(level);
  if (step != last_step_) {
    last_step_ = step;
    step_acted_ = false;
  }
  if (act_on_tutorial(level, step) ||
      (level.has_piece_in_hand() ? act_with_piece(level)
                                 : act_without_piece(level))) {
    idle_frames_ = 0;
    return true;
  }
  return false;
}

// ---- the tutorial's steps --------------------------------------------------

bool LEVEL_PLAYER::act_on_tutorial(game::CScene_Level &level, int32_t step) {
  switch (step) {
  case 2: // a right click, once
    if (step_acted_)
      return false;
    step_acted_ = true;
    right_click(up_x_, up_y_);
    return true;
  case 5: { // the rock: selected by a click, destroyed by the next
    const auto cell = tutorial_step_cell(level);
    if (!cell || level.field()->scroll_state() != 0)
      return false;
    const VEX::XS_VECTOR2 at = level.field()->cell_centre(cell->x, cell->y);
    left_click(at.x, at.y);
    return true;
  }
  case 6: { // the completion piece onto the step's cell
    const auto cell = tutorial_step_cell(level);
    if (level.hand_mode() != 1) {
      const auto button = tool_common::completion_button_point(level);
      if (!button)
        return false;
      left_click(button->x, button->y);
      return true;
    }
    if (!cell)
      return false;
    const VEX::XS_VECTOR2 at = level.field()->cell_centre(cell->x, cell->y);
    left_click(at.x, at.y);
    return true;
  }
  case 8: // any piece into the press
    if (level.has_piece_in_hand())
      return press_hand_over(level);
    return take_from_tape(level, true);
  case 10: // any key
    if (step_acted_)
      return false;
    step_acted_ = true;
    VEX::feed_key(SPACE, true);
    pending_ = KEY_UP;
    return true;
  default:
    return false;
  }
}

// ---- with and without a piece in hand --------------------------------------

int32_t LEVEL_PLAYER::placement_for(int32_t type, int32_t cell_x,
                                    int32_t cell_y) const {
  // In the solution's order: a pipe joins the network laid before it.
  for (size_t i = 0; i < solution_.size(); ++i) {
    if (laid_[i])
      continue;
    const tool_common::PLACEMENT &p = solution_[i];
    return p.type == type && (cell_x < 0 || (p.x == cell_x && p.y == cell_y))
               ? int32_t(i)
               : -1;
  }
  return -1;
}

bool LEVEL_PLAYER::is_needed(int32_t type) const {
  return placement_for(type) >= 0;
}

bool LEVEL_PLAYER::act_with_piece(game::CScene_Level &level) {
  const game::PIPE_PIECE *piece = level.hand_piece();
  if (!piece)
    return false;
  // A tutorial step with a cell wants its own placement first.
  int32_t index = -1;
  if (const auto cell = tutorial_step_cell(level))
    index = placement_for(piece->type(), cell->x, cell->y);
  if (index < 0)
    index = placement_for(piece->type());
  if (index < 0) {
    // Nobody needs it: into the press, or back onto the tape while the
    // press is busy.
    if (press_hand_over(level))
      return true;
    return give_back(level);
  }
  const tool_common::PLACEMENT &p = solution_[size_t(index)];
  const VEX::XS_VECTOR2 centre = level.field()->cell_centre(p.x, p.y);
  const float x = centre.x - 25.0f + float(p.ox);
  const float y = centre.y - 25.0f + float(p.oy);
  if (y < 0.0f || !game::is_on_field(int32_t(y)))
    return false;
  if (quarter_turns(piece->angle(), p.angle) != 0) {
    right_click(x, y);
    return true;
  }
  target_ = index;
  left_click(x, y);
  return true;
}

bool LEVEL_PLAYER::act_without_piece(game::CScene_Level &level) {
  return take_from_tape(level, false);
}

bool LEVEL_PLAYER::take_from_tape(game::CScene_Level &level, bool any) {
  const game::TAPE *tape = level.tape();
  if (!tape || level.tape_lock())
    return false;
  const game::PIPE_PIECE *wanted = nullptr;
  const game::PIPE_PIECE *first = nullptr;
  const auto cell = tutorial_step_cell(level);
  for (const auto &entry : tape->pieces()) {
    const game::PIPE_PIECE &piece = *entry.second;
    if (!first)
      first = &piece;
    const bool fits_step =
        cell && placement_for(piece.type(), cell->x, cell->y) >= 0;
    if (fits_step || (!wanted && is_needed(piece.type())))
      wanted = &piece;
  }
  const game::PIPE_PIECE *take = any ? first : wanted;
  // A full tape of pieces nobody needs: the first goes to the press.
  const bool tape_full =
      tape->pieces().size() >= size_t(game::TAPE::PLACES) && !tape->is_moving();
  if (!take && tape_full && first && level.press() &&
      level.press()->state() == game::PRESS_READY && !level.press_lock())
    take = first;
  if (!take)
    return false;
  left_click(take->position().x, take->position().y);
  return true;
}

bool LEVEL_PLAYER::press_hand_over(game::CScene_Level &level) {
  game::PIPE_PRESS *press = level.press();
  if (!press || press->state() != game::PRESS_READY || level.press_lock())
    return false;
  left_click(press->centre().x, press->centre().y);
  return true;
}

bool LEVEL_PLAYER::give_back(game::CScene_Level &level) {
  const game::TAPE *tape = level.tape();
  if (!tape || level.tape_lock())
    return false;
  left_click(float(tape->start_x()) + 400.0f, game::TAPE::ROW_Y);
  return true;
}

// ---- input -----------------------------------------------------------------

void LEVEL_PLAYER::left_click(float x, float y) {
  click(LEFT, x, y);
}

void LEVEL_PLAYER::right_click(float x, float y) {
  click(RIGHT, x, y);
}

void LEVEL_PLAYER::click(int32_t which, float x, float y) {
  SCRIPT_RUNNER::move_to(x, y);
  SCRIPT_RUNNER::button(which, true, x, y);
  up_x_ = x;
  up_y_ = y;
  pending_ = which == LEFT ? LEFT_UP : RIGHT_UP;
}

} // namespace playthrough
