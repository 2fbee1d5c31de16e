// Plays a running level as a player would, one move a frame through the
// script runner's input: takes pieces from the tape whose type a placement
// of the level's solution still needs, turns them with right clicks to the
// solution's angle and clicks them onto their cells; a piece no placement
// needs is handed to the press when the tape holds nothing useful (or put
// back on the tape while the press is busy). While the tutorial of levels 1
// and 2 shows a step, the step's own action comes first: the placement on
// the step's cell, the right click, the bonus, the press hand-over or the
// key it waits for.
//
// poll() answers true once every placement lies on the field; a refused
// placement, or one the tape can never feed, is a failure (failure()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/solution_file.hpp"

namespace game {
class CScene_Level;
}

namespace playthrough {

class LEVEL_PLAYER {
public:
  explicit LEVEL_PLAYER(std::vector<tool_common::PLACEMENT> solution);

  bool poll();
  const std::string &failure() const { return failure_; }
  // The running level scene, or null.
  static game::CScene_Level *scene();

private:
  enum PENDING { NONE, LEFT_UP, RIGHT_UP, KEY_UP, CHECK_PLACED };
  bool act(game::CScene_Level &level);
  // Each answers whether it gave input this frame.
  bool act_on_tutorial(game::CScene_Level &level, int32_t step);
  bool act_with_piece(game::CScene_Level &level);
  bool act_without_piece(game::CScene_Level &level);
  // The piece a placement needs (one the step's cell takes before any
  // other), or any when `any`.
  bool take_from_tape(game::CScene_Level &level, bool any);
  bool press_hand_over(game::CScene_Level &level);
  bool give_back(game::CScene_Level &level);
  // The next placement to lay when a piece of `type` fills it (and, when
  // `cell_x` is not -1, it lies on that cell); -1 otherwise.
  int32_t placement_for(int32_t type, int32_t cell_x = -1,
                        int32_t cell_y = -1) const;
  bool is_needed(int32_t type) const;
  void left_click(float x, float y);
  void right_click(float x, float y);
  // Pointer there and the button down now; up on the next frame.
  void click(int32_t which, float x, float y);

  std::vector<tool_common::PLACEMENT> solution_;
  std::vector<bool> laid_;
  PENDING pending_ = NONE;
  int32_t target_ = -1;
  float up_x_ = 0.0f, up_y_ = 0.0f;
  int32_t idle_frames_ = 0;
  int32_t last_step_ = -1;
  bool step_acted_ = false;
  std::string failure_;
};

} // namespace playthrough
