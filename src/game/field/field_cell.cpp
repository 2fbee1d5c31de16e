/*
 * Changes a cell's content, tells what the cell shows or holds, and steps its active animation
 * frame.
 */
#include "game/field/field_cell.hpp"

#include <limits>

#include "game/field/pipe_kinds.hpp"

namespace game {

void FIELD_CELL::lay_pipe(int32_t type, int32_t angle, int32_t part) {
  contentType = CELL_PIPE;
  pipeType = type;
  pipeAngle = angle;
  pipePartNumber = part;
}

void FIELD_CELL::clear() {
  // Both values are saved before the reset and put back after it, so content being removed keeps
  // animating and fading.
  const int32_t frame = activeFrame;
  const float alpha = fadeAlpha;
  *this = FIELD_CELL();
  activeFrame = frame;
  fadeAlpha = alpha;
}

bool FIELD_CELL::shows_pipe() const {
  return contentType == CELL_PIPE && !isSpecial;
}

bool FIELD_CELL::holds_expected_pipe() const {
  return contentType == CELL_PIPE && pipeType == targetPipeType &&
         pipe_cell_looks_same(pipeType, pipePartNumber, pipeAngle,
                              targetPipePartNumber, targetPipeAngle);
}

void FIELD_CELL::next_active_frame() {
  // At the int32 maximum the frame goes back to 0 before the increment, so the increment never
  // overflows for a type whose frame count is never reached.
  if (activeFrame == std::numeric_limits<int32_t>::max()) {
    activeFrame = 0;
    return;
  }
  ++activeFrame;
  // With a count of 4 the frames run 0, 1, 2, 3 and then back to 0.
  if (activeFrame == active_frame_count(pipeType))
    activeFrame = 0;
}

} // namespace game
