// One cell of the level grid: its content (nothing, an obstacle or a part of a
// pipe), the water in it, its coin and the equipment flags that the pipe
// network keeps.
#pragma once

#include <cstdint>

namespace game {

struct FIELD_CELL {
  int32_t contentType = 0; // CELL_EMPTY, CELL_OBSTACLE or CELL_PIPE
  int32_t pipeType = 0;
  int32_t pipeAngle = 0;
  int32_t pipePartNumber = 0;
  int32_t waterEntrySide = -1; // side the water came in through, -1 none
  float waterFill = -1.0f;     // water units; -1 while no water reached it
  int32_t obstacleType = 0;
  int32_t obstacleAngle = 0;
  int32_t obstaclePartNumber = 0;
  int32_t givesMoney = 0; // coins paid when a pipe is laid on the cell
  bool isSpecial = false; // a coin cell that expects the target pipe
  bool isDestructible = true;
  bool isStarting = false;
  bool isFinal = false;
  int32_t targetPipeType = 0;
  int32_t targetPipeAngle = 0;
  int32_t targetPipePartNumber = 0;
  bool equipmentJoinedOnce = false; // joined the start network at least once
  int32_t activeFrame = 0;
  bool equipmentActive = false; // joined to the start network now
  bool beingDestroyed = false;
  float fadeAlpha = 0.0f;

  // Back to the defaults, except the animation frame and the fade alpha,
  // which run on while the field removes the content.
  void clear();
  // Part `part` of a pipe of the type at the angle, as a piece laid here
  // leaves the cell; its coin and flags stay.
  void lay_pipe(int32_t type, int32_t angle, int32_t part);

  // A pipe the player sees here. A coin cell's pipe is hidden until the
  // player lays it (the level's load keeps it as the coin's target), so the
  // level's starting and final pipes and the water's source are looked for
  // among these alone, whether the coin cells' pipes are hidden yet or not.
  bool shows_pipe() const;

  // The pipe laid here is the one the cell's coin expected: that kind of
  // pipe, opening to the same sides (for a two-cell pipe, with its other
  // part on the same side). How many times it was turned to get there does
  // not matter where the turns look alike.
  bool holds_expected_pipe() const;

  // Steps the active animation; wraps at the frame count of the pipe type.
  // A type without frames counts on (wrapping only at the int32 limit).
  void next_active_frame();
  int32_t active_frame() const { return activeFrame; }
};

} // namespace game
