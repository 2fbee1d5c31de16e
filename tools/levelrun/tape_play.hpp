// Plays a levelcheck solution ("type angle x y [ox oy]" a line, the
// pointer at ox, oy inside the cell (25, 25 when left out), '#' starts a
// comment) the way a player does: by clicks alone, with the pieces the tape
// feeds. A placement is ready when the field, as a player sees it, would
// take that piece at that angle there now (its point on screen above the
// tape). A tape piece whose type a ready placement
// needs is taken, turned by right clicks to the placement's angle and
// clicked onto its cell; a piece the level refuses there goes back to the
// tape. While the tape is full and no piece on it fits a ready placement,
// the piece the solution misses least goes to the press when the press is
// ready. While the tutorial of levels 1 and 2 points at a cell, only the
// placement on that cell is made; its other steps get their own action.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "common/solution_laying.hpp"

namespace levelrun {

class LEVEL_HARNESS;

using tool_common::click_point;
using tool_common::PLACEMENT;
using tool_common::read_solution;

struct TAPE_PLAY {
  // Every placement made and the level won.
  bool won = false;
  int32_t frames = 0;
  int32_t takes = 0, placements = 0, returns = 0, presses = 0;
  // The placements still missing when the frames ran out.
  std::vector<PLACEMENT> missing;
  // The water timer (ms) when the water started by itself during the play;
  // -1 when it did not.
  int32_t waterStartMs = -1;
  // Each tutorial step as it showed, with the water timer then (ms).
  std::vector<std::pair<int32_t, int32_t>> stepsShown;
  // By pipe type: the frames during which the first missing placement
  // needed it and neither the tape nor the hand held one, and the pieces of
  // it laid.
  std::map<int32_t, int32_t> waitFrames, laid;
  // The type whose laid pieces waited longest on average (0 for none), and
  // that wait in frames a piece.
  int32_t longest_wait(double &framesPerPiece) const;
};

// The single clicks a play is made of, at the points the level answers.
class TAPE_HAND {
public:
  explicit TAPE_HAND(LEVEL_HARNESS &harness) : harness_(harness) {}
  // Runs frames until the intro has ended (at most `limit`); false when the
  // level is not playing then.
  bool until_playing(int32_t limit);
  // The field, as a player sees it with the pointer over the placement's
  // point (above the tape), would take that piece at that angle there now.
  // Moves the pointer there.
  bool is_ready(const PLACEMENT &placement);
  // Clicks the tape piece of that key; true when it is in the hand.
  bool take(int32_t key);
  // Turns the carried piece to the placement's angle and clicks the
  // placement's point; true when the piece left the hand.
  bool place(const PLACEMENT &placement);
  // Right click at the point: the carried piece turns a quarter.
  void turn(int32_t x, int32_t y);
  // Clicks the tape strip right of its pieces; true when the piece left the
  // hand.
  bool give_back();
  // Clicks the press panel; true when the piece left the hand.
  bool hand_to_press();
  // The action the tutorial's step waits for on levels 1 and 2 (a right
  // click, the rock destroyed, the completion piece laid, a piece pressed,
  // a key); true when the step took this frame. A placement the completion
  // piece laid leaves the play's missing ones.
  bool act_on_tutorial(TAPE_PLAY &play);

private:
  LEVEL_HARNESS &harness_;
};

// The pace of a player in game time: each tutorial step's panel is read
// before its action or any other move, and each placement is followed by a
// pause. Zero plays as fast as the frames allow.
struct PLAY_PACE {
  int32_t read_ms = 0;
  int32_t placement_ms = 0;
};

// Plays the solution within `frame_limit` frames after the intro.
TAPE_PLAY play_from_tape(LEVEL_HARNESS &harness,
                         const std::vector<PLACEMENT> &solution,
                         int32_t frame_limit, const PLAY_PACE &pace = {});

} // namespace levelrun
