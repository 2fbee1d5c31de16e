// The conveyor at the bottom of the level screen. Pieces appear at its right
// end, slide left at a steady speed and queue up against its left end or the
// piece ahead; the player takes one into the hand and may put a carried one
// back. The type of each new piece comes from a weighted draw that makes a
// type rarer while it lies on the tape. The tape also runs the belt stripe
// and the call button of the window "HUD_TAPE" and carries five locks
// through which the tutorial limits it. Main thread only.
//
// Geometry in logical pixels: start x is 138 on the narrow screen and
// width / 2 - 380 otherwise; slots lie 60 px apart from left x = start x + 35
// to the entry slot at end x - 30 = start x + 695, twelve in all; a piece in
// the entry zone (x > end x - 90) keeps the next one out.
//
// Sections: tape.cpp (set-up, feeding, the call button, hits, taking,
// keys, drawing, width changes), tape_adding.cpp (the next piece) and
// tape_return.cpp (a piece put back, and its glide).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/level_data.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/level/tape_host.hpp"
#include "game/level/tape_pipe_choice.hpp"

namespace VEX {
class XC_GUI_IMAGE;
}

namespace game {

// Key 1..n from left to right -> owned piece.
using TAPE_PIECES = std::map<int32_t, std::unique_ptr<PIPE_PIECE>>;

class TAPE {
public:
  static constexpr float SLOT = 60.0f;
  // From start x: the left slot, the end x (a new piece appears before it
  // by the offset, in the entry slot) and the end of the strip, a click on
  // which gives a carried piece back.
  static constexpr float LEFT_SLOT = 35.0f;
  static constexpr float END = 725.0f;
  static constexpr float NEW_PIECE_OFFSET = 30.0f;
  static constexpr int32_t STRIP_LENGTH = 760;
  // One piece a slot from the left slot to the entry slot: twelve, and a
  // full belt brings no more.
  static constexpr int32_t PLACES =
      int32_t((END - NEW_PIECE_OFFSET - LEFT_SLOT) / SLOT) + 1;
  // A piece stops when its move would bring it closer than a slot to a
  // piece ahead by less than this.
  static constexpr float BLOCKING_WINDOW = 10.0f;
  static constexpr float ROW_Y = 711.0f;
  static constexpr float GLIDE_SECONDS = 0.2f;
  // Widget ids of "HUD_TAPE".
  static constexpr int32_t CALL_BUTTON_IMAGE = 1;
  static constexpr int32_t STRIPE_IMAGE = 2;

  // Pictures come from the source (null for the shared one); both host and
  // source outlive the tape.
  explicit TAPE(TAPE_HOST &host, PIPE_PICTURE_SOURCE *pictures = nullptr);
  ~TAPE();
  TAPE(const TAPE &) = delete;
  TAPE &operator=(const TAPE &) = delete;

  // The generator the draws come from: the game's own unless replaced.
  void set_random_draw(TAPE_PIPE_CHOICE::RANDOM_DRAW draw);

  // Locks off, counts 0, empty, weights from the configuration; the data
  // (not owned) must outlive the tape or the next init.
  void init(LEVEL_DATA &data);
  // The first piece; feeding runs from now on.
  void start();
  // One frame of sliding and adding at the level time in milliseconds.
  void feed(int32_t now);
  // The call button under the pointer brings the next piece as soon as the
  // entry is free; false when the pointer is elsewhere.
  bool on_click(int32_t now);
  // The key of the piece under the pointer, -1 for none.
  int32_t piece_at() const;
  // The piece of that key goes to the caller; null for a key not on the
  // tape.
  std::unique_ptr<PIPE_PIECE> take_piece(int32_t key);
  // Takes a carried piece back near where it is (true; the tape then owns
  // it and the pointer is empty) or refuses it (false; it stays the
  // caller's).
  bool return_piece(std::unique_ptr<PIPE_PIECE> &piece);
  // Starts the glide of a piece just stored on the tape from (x, y); a
  // glide still running ends at once.
  void start_return_glide(float x, float y, PIPE_PIECE &piece);
  // Keys 1, 2, ... in key order, leaving the key gap free when it is not 0.
  void reposition_pieces(int32_t gap);
  // The first piece's position, (0, 0) on an empty tape.
  VEX::XS_VECTOR2 first_piece_position() const;
  int32_t start_x() const { return startX_; }
  // Sets the belt stripe's part of its texture, then draws the pieces and
  // the glider.
  void draw();
  // Every piece gone, the glide ended.
  void clear();
  // A restarted level: empty, not started, nothing scheduled; weights and
  // locks stay.
  void reset();
  // The screen switched from the previous width.
  void relayout(int32_t previousWidth);

  // Tutorial locks.
  void set_tutorial_lock_a(bool on) { lockA_ = on; }
  void set_tutorial_lock_b(bool on) { lockB_ = on; }
  void set_tutorial_lock_d(bool on) { lockD_ = on; }
  void set_feed_stopped(bool on) { feedStopped_ = on; }
  // Taken count 0; locks a, b, d and the feed stop off; lock c as given.
  void reset_tutorial_locks(bool lockC);

  // Read access for the scene, the harness and tests.
  const TAPE_PIECES &pieces() const { return pieces_; }
  const std::map<int32_t, double> &probabilities() const {
    return probabilities_;
  }
  double probability_step() const { return probabilityStep_; }
  bool is_started() const { return started_; }
  bool is_moving() const { return moving_; }
  bool is_frozen() const;
  int32_t next_add_time() const { return nextAddTime_; }
  int32_t generated_count() const { return generatedCount_; }
  int32_t taken_count() const { return takenCount_; }
  float frontier_x() const { return frontierX_; }
  float left_x() const { return leftX_; }
  float end_x() const { return endX_; }
  double stripe_phase() const { return stripePhase_; }
  const PIPE_PIECE *glider() const { return glider_.get(); }
  // The type the tutorial's locks force on new pieces, 0 for none.
  int32_t forced_type() const;
  bool lock_a() const { return lockA_; }
  bool lock_b() const { return lockB_; }
  bool lock_c() const { return lockC_; }
  bool lock_d() const { return lockD_; }
  bool feed_stopped() const { return feedStopped_; }

  // Adds the next piece (tape_adding.cpp); start and feed call it.
  void add_random_piece();

private:
  void compute_geometry();
  VEX::XC_GUI_IMAGE *tape_image(int32_t id) const;
  bool is_blocked(const PIPE_PIECE &piece, float targetX) const;
  // One slide of every piece by d towards the frontier; true when one moved.
  bool slide_pieces(float d);
  void schedule_delay(int32_t now);
  void advance_glide();
  void end_glide();
  bool tutorial_stops_adding() const;
  bool any_lock() const { return lockA_ || lockB_ || lockC_ || lockD_; }
  void give_weight_back(int32_t type);
  void make_rarer(int32_t type);
  // Stores the piece at x on the row under the key (before the piece of
  // that key, or appended for N + 1) and starts its glide.
  void store_returned(std::unique_ptr<PIPE_PIECE> piece, float x, int32_t key);

  TAPE_HOST &host_;
  PIPE_PICTURE_SOURCE *pictures_;
  TAPE_PIPE_CHOICE::RANDOM_DRAW draw_;

  TAPE_PIECES pieces_;
  float frontierX_ = 0.0f;
  float endX_ = 0.0f;
  float rowY_ = ROW_Y;
  LEVEL_DATA *data_ = nullptr;
  bool started_ = false;
  int32_t nextAddTime_ = 0;
  float leftX_ = 0.0f;
  std::unique_ptr<PIPE_PIECE> glider_;
  PIPE_PIECE *glideTarget_ = nullptr;
  int32_t startX_ = 0;
  double stripePhase_ = 0.0;
  std::map<int32_t, double> probabilities_;
  double probabilityStep_ = 0.0;
  bool moving_ = true;
  int32_t generatedCount_ = 0;
  bool lockA_ = false;
  bool lockB_ = false;
  bool lockC_ = false;
  bool lockD_ = false;
  bool feedStopped_ = false;
  int32_t takenCount_ = 0;
};

} // namespace game
