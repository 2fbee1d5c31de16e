// Sections: the frame's move; the tutorial's steps; with and without a piece
// in hand; input.
#include "playthrough/level_player.hpp"

#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_completion.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_event_queue_feed.hpp"
#include "playthrough/script_runner.hpp"

namespace playthrough {

namespace {

constexpr int32_t LEFT = 1;
constexpr int32_t RIGHT = 2;
constexpr int32_t SPACE = 32;
// Clicks on the field must fall above the tape strip.
constexpr float FIELD_BOTTOM = 650.0f;
// A tape of pieces no placement needs, with the press busy, for this long
// means the level cannot be laid from its tape.
constexpr int32_t STUCK_FRAMES = 60 * 60;

struct STEP_CELL {
  int32_t step, x, y;
};
// The cells the tutorial's steps point at.
constexpr STEP_CELL STEP_CELLS[] = {{1, 7, 18}, {3, 7, 17}, {4, 14, 14},
                                    {9, 9, 24}, {6, 6, 14}, {5, 9, 21}};

bool step_cell(int32_t step, int32_t &x, int32_t &y) {
  for (const STEP_CELL &cell : STEP_CELLS)
    if (cell.step == step) {
      x = cell.x;
      y = cell.y;
      return true;
    }
  return false;
}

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
    ++counts_.placed;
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
  const int32_t step = game::gTutorialRunning && level.tutorial()
                           ? level.tutorial()->current_step()
                           : game::TUTORIAL_DONE;
  // Each step's own action once; a step that does not end on it is left
  // to the ordinary play.
  if (step != last_step_) {
    last_step_ = step;
    if (step != game::TUTORIAL_DONE) {
      ++counts_.tutorial_steps;
      if (act_on_tutorial(level, step))
        return true;
    }
  }
  const bool had_piece = level.has_piece_in_hand();
  if (had_piece)
    act_with_piece(level);
  else
    act_without_piece(level);
  if (pending_ != NONE) {
    idle_frames_ = 0;
    return true;
  }
  return false;
}

// ---- the tutorial's steps --------------------------------------------------

bool LEVEL_PLAYER::act_on_tutorial(game::CScene_Level &level, int32_t step) {
  int32_t x = 0, y = 0;
  switch (step) {
  case 2: {
    const VEX::XS_VECTOR2 at = level.field()->cell_centre(7, 17);
    right_click(at.x, at.y);
    return true;
  }
  case 5:
    if (step_cell(step, x, y)) {
      // The first click selects the rock, the second destroys it.
      const VEX::XS_VECTOR2 at = level.field()->cell_centre(x, y);
      left_click(at.x, at.y);
      return true;
    }
    return false;
  case 6:
    if (auto *button = game::hud_panel<game::HUD_BUTTON_COMPLETION>(
            level.hud(), "HUD_COMPLETION")) {
      const VEX::XS_VECTOR2 at = button->button_position();
      left_click(at.x, at.y);
      return true;
    }
    return false;
  case 8:
    if (level.has_piece_in_hand()) {
      press_hand_over(level);
      return pending_ != NONE;
    }
    return false;
  case 10:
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
  for (size_t i = 0; i < solution_.size(); ++i) {
    const tool_common::PLACEMENT &p = solution_[i];
    if (!laid_[i] && p.type == type &&
        (cell_x < 0 || (p.x == cell_x && p.y == cell_y)))
      return int32_t(i);
  }
  return -1;
}

bool LEVEL_PLAYER::is_needed(int32_t type) const {
  return placement_for(type) >= 0;
}

void LEVEL_PLAYER::act_with_piece(game::CScene_Level &level) {
  const game::PIPE_PIECE *piece = level.hand_piece();
  if (!piece)
    return;
  // A tutorial step with a cell wants its own placement first.
  int32_t cx = -1, cy = -1;
  const int32_t step = last_step_;
  int32_t index = -1;
  if (step != game::TUTORIAL_DONE && step_cell(step, cx, cy))
    index = placement_for(piece->type(), cx, cy);
  if (index < 0)
    index = placement_for(piece->type());
  if (index < 0) {
    press_hand_over(level);
    return;
  }
  const tool_common::PLACEMENT &p = solution_[size_t(index)];
  const VEX::XS_VECTOR2 centre = level.field()->cell_centre(p.x, p.y);
  const float x = centre.x - 25.0f + float(p.ox);
  const float y = centre.y - 25.0f + float(p.oy);
  if (y < 0.0f || y > FIELD_BOTTOM)
    return;
  if (quarter_turns(piece->angle(), p.angle) != 0) {
    right_click(x, y);
    ++counts_.turned;
    return;
  }
  target_ = index;
  left_click(x, y);
}

void LEVEL_PLAYER::act_without_piece(game::CScene_Level &level) {
  const game::TAPE *tape = level.tape();
  if (!tape || level.tape_lock())
    return;
  const game::PIPE_PIECE *wanted = nullptr;
  const game::PIPE_PIECE *first = nullptr;
  for (const auto &entry : tape->pieces()) {
    const game::PIPE_PIECE &piece = *entry.second;
    if (!first)
      first = &piece;
    if (is_needed(piece.type()) && !wanted)
      wanted = &piece;
  }
  const bool tape_full = tape->pieces().size() >= 12 && !tape->is_moving();
  const game::PIPE_PIECE *take = wanted;
  // A full tape of pieces nobody needs: the first goes to the press.
  if (!take && tape_full && first && level.press() &&
      level.press()->state() == 0 && !level.press_lock())
    take = first;
  if (!take)
    return;
  left_click(take->position().x, take->position().y);
  ++counts_.taken;
}

void LEVEL_PLAYER::press_hand_over(game::CScene_Level &level) {
  game::PIPE_PRESS *press = level.press();
  if (!press || press->state() != 0 || level.press_lock())
    return;
  const VEX::XS_VECTOR2 at = press->panel_rest_position();
  const VEX::XS_VECTOR2 size = press->panel_picture_size();
  left_click(at.x + size.x / 2.0f, at.y + size.y / 2.0f);
  ++counts_.pressed;
}

// ---- input -----------------------------------------------------------------

void LEVEL_PLAYER::left_click(float x, float y) {
  SCRIPT_RUNNER::move_to(x, y);
  SCRIPT_RUNNER::button(LEFT, true, x, y);
  up_x_ = x;
  up_y_ = y;
  pending_ = LEFT_UP;
}

void LEVEL_PLAYER::right_click(float x, float y) {
  SCRIPT_RUNNER::move_to(x, y);
  SCRIPT_RUNNER::button(RIGHT, true, x, y);
  up_x_ = x;
  up_y_ = y;
  pending_ = RIGHT_UP;
}

} // namespace playthrough
