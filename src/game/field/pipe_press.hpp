// The press beside the tape that swallows an unwanted piece: the piece
// glides in for 0.3 seconds, five pressing frames play, then the press
// cools down (shortened by shop item 9) and its picture slides back before
// it takes the next piece. It has no picture of its own: it drives its HUD
// window, which it looks up anew on every call and does without when there
// is none. Time advances by the host's frame time. Main thread only.
//
// States: READY -> (accept_piece) GLIDING -> PRESSING -> COOLING ->
// RETURNING -> READY; setup and reset go back to READY from any state.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/press_host.hpp"

namespace game {

constexpr int32_t PRESS_READY = 0;
constexpr int32_t PRESS_GLIDING = 1;
constexpr int32_t PRESS_COOLING = 2;
constexpr int32_t PRESS_RETURNING = 3;
constexpr int32_t PRESS_PRESSING = 4;

class PIPE_PRESS {
public:
  static constexpr float GLIDE_SECONDS = 0.3f;

  // The host (not owned; null for the null host) must outlive the press.
  explicit PIPE_PRESS(PRESS_HOST *host = nullptr);
  PIPE_PRESS(const PIPE_PRESS &) = delete;
  PIPE_PRESS &operator=(const PIPE_PRESS &) = delete;
  ~PIPE_PRESS();

  // First set-up for a level: measures the panel, reads the timing, shows
  // the panel ready (upgraded when shop item 9 is bought); READY.
  void setup();
  // A new or restarted level: drops a held piece, recomputes the cool-down,
  // shows the panel ready; READY.
  void reset();
  // After a change of screen width: measures the panel again.
  void refresh_layout();
  // Cool-down seconds: the configured base less the bought upgrade's value.
  void compute_cool_down();

  // Takes the piece (the scene hands it over in READY only), plays the box
  // sound and starts its glide to the press centre; GLIDING. A null piece
  // changes nothing.
  void accept_piece(std::unique_ptr<PIPE_PIECE> piece);
  // One frame; true in the frame in which the held piece arrived and was
  // destroyed, which the scene counts as a pressed piece.
  bool update();
  void draw_piece();

  int32_t state() const { return state_; }
  // Hands the held piece back; null when there is none.
  std::unique_ptr<PIPE_PIECE> give_piece() { return std::move(held_); }
  // The press never hands a finished piece back.
  int32_t finished_piece_id() const { return -1; }
  bool is_free() const { return !held_; }
  // Whole seconds of cool-down left.
  int32_t cool_down_left() const {
    return int32_t(coolDown_ - coolDownElapsed_);
  }
  float cool_down() const { return coolDown_; }

  // Where the panel's press picture rests and its size, which the scene
  // tests its clicks against, and the point a piece glides to.
  VEX::XS_VECTOR2 panel_rest_position() const { return restPosition_; }
  VEX::XS_VECTOR2 panel_picture_size() const { return pictureSize_; }
  VEX::XS_VECTOR2 centre() const { return centre_; }

private:
  void measure_panel(PRESS_PANEL *panel);

  PRESS_HOST *host_;
  std::unique_ptr<PIPE_PIECE> held_;
  VEX::XS_VECTOR2 centre_;
  int32_t state_ = PRESS_READY;
  float coolDown_ = 0.0f;
  float coolDownElapsed_ = 0.0f;
  float pressingLength_ = 0.0f; // five pressing frames
  float pressingElapsed_ = 0.0f;
  VEX::XS_VECTOR2 restPosition_;
  VEX::XS_VECTOR2 pictureSize_;
  float movingTime_ = 0.0f; // the slide out and the slide back
  float returnElapsed_ = 0.0f;
};

} // namespace game
