/*
 * Drives the press through one cycle: a piece glides to the box centre, the box presses, slides
 * out and counts down, then slides back in and is ready. update runs the timed states in the order
 * cooling, pressing, returning. Because of that order, cooling can end and the return begin in the
 * same frame, while the end of pressing starts cooling only on the next frame. Every panel call is
 * guarded because the host may find no panel, and timing still advances without one. setup reads
 * the moving and pressing lengths from the host configuration.
 */
#include "game/field/pipe_press.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/field/shop_items.hpp"

namespace game {

namespace {

// Used when the constructor gets no host, so host_ is never null.
PRESS_HOST &null_host() {
  static PRESS_HOST host;
  return host;
}

// A share of a length; a length of 0 or less counts as done, never as a
// division by zero.
float fraction_of(float elapsed, float length) {
  return length > 0.0f ? elapsed / length : 1.0f;
}

} // namespace

PIPE_PRESS::PIPE_PRESS(PRESS_HOST *host) : host_(host ? host : &null_host()) {}

PIPE_PRESS::~PIPE_PRESS() = default;

void PIPE_PRESS::measure_panel(PRESS_PANEL *panel) {
  if (panel) {
    panel->measure();
    restPosition_ = panel->rest_position();
    pictureSize_ = panel->picture_size();
  }
  // Without a panel, the last measured rest position and size are kept, and the centre is worked
  // out again from them.
  centre_ = VEX::XS_VECTOR2(restPosition_.x + pictureSize_.x / 2.0f,
                            restPosition_.y + pictureSize_.y / 2.0f);
}

void PIPE_PRESS::setup() {
  PRESS_PANEL *panel = host_->find_press_panel();
  measure_panel(panel);
  compute_cool_down();
  if (panel)
    panel->set_ready();
  movingTime_ = host_->config_float("pressMovingTime");
  // Pressing lasts as long as five animation frames.
  pressingLength_ = 5.0f * host_->config_float("pressAnimationFrameTime");
  if (panel && host_->shop_level(SHOP_QUICK_PRESS) >= 1)
    panel->set_upgraded(true);
  held_.reset();
  state_ = PRESS_READY;
}

void PIPE_PRESS::reset() {
  PRESS_PANEL *panel = host_->find_press_panel();
  held_.reset();
  compute_cool_down();
  if (panel)
    panel->set_ready();
  state_ = PRESS_READY;
}

void PIPE_PRESS::refresh_layout() {
  measure_panel(host_->find_press_panel());
}

void PIPE_PRESS::compute_cool_down() {
  int32_t seconds = host_->config_int("baseSpeedOfCoolDownOfPressInSeconds");
  const int32_t level = host_->shop_level(SHOP_QUICK_PRESS);
  if (level >= 1)
    seconds -=
        host_->config_int(shop_upgrade_value_key(SHOP_QUICK_PRESS, level));
  // Example: a base of 30 seconds with an upgrade value of 10 at the bought level gives a
  // cool-down of 20.
  coolDown_ = float(seconds);
}

// Without a piece nothing would ever leave the gliding state, so none is
// taken.
void PIPE_PRESS::accept_piece(std::unique_ptr<PIPE_PIECE> piece) {
  if (!piece)
    return;
  host_->play_sound("sound_tube_box", false, 0.0f, 0.0f);
  held_ = std::move(piece);
  // The glide starts wherever the piece stands when it is handed over.
  const VEX::XS_VECTOR2 from = held_->position();
  held_->set_glide_target(centre_.x, centre_.y);
  held_->set_glide_start(from.x, from.y);
  held_->set_glide_elapsed(0.0f);
  held_->set_glide_duration(GLIDE_SECONDS);
  state_ = PRESS_GLIDING;
}

bool PIPE_PRESS::update() {
  PRESS_PANEL *panel = host_->find_press_panel();
  const float dt = host_->frame_time();

  if (state_ == PRESS_COOLING) {
    // The countdown is truncated, so with a 20-second cool-down and 0.4 seconds gone it shows 19.
    if (panel)
      panel->set_cooldown_seconds(int32_t(coolDown_ - coolDownElapsed_));
    const bool sliding = coolDownElapsed_ < movingTime_;
    coolDownElapsed_ += dt;
    // The frame that ends the slide puts the box at its end, off the screen;
    // a slow frame would otherwise leave it over the tape all cool-down.
    if (sliding && panel)
      panel->slide_out(std::min(1.0f, coolDownElapsed_ / movingTime_));
    if (coolDownElapsed_ >= coolDown_) {
      state_ = PRESS_RETURNING;
      if (panel)
        panel->set_ready();
      returnElapsed_ = 0.0f;
    }
  }
  if (state_ == PRESS_PRESSING) {
    pressingElapsed_ += dt;
    if (panel)
      panel->set_press_progress(fraction_of(pressingElapsed_, pressingLength_));
    if (pressingElapsed_ >= pressingLength_) {
      state_ = PRESS_COOLING;
      coolDownElapsed_ = 0.0f;
      if (panel)
        panel->end_pressing();
    }
  }
  if (state_ == PRESS_RETURNING) {
    returnElapsed_ += dt;
    if (returnElapsed_ < movingTime_) {
      if (panel)
        panel->slide_in(returnElapsed_ / movingTime_);
    } else {
      if (panel)
        panel->slide_in(1.0f);
      state_ = PRESS_READY;
    }
  }
  if (!held_)
    return false;
  held_->set_glide_elapsed(held_->glide_elapsed() + dt);
  const float f = fraction_of(held_->glide_elapsed(), held_->glide_duration());
  // On the frame the glide finishes, the piece is dropped and pressing begins; true is returned
  // once for each accepted piece, with no last position update.
  if (f >= 1.0f) {
    held_.reset();
    state_ = PRESS_PRESSING;
    pressingElapsed_ = 0.0f;
    if (panel)
      panel->begin_pressing();
    return true;
  }
  const VEX::XS_VECTOR2 from = held_->glide_start();
  const VEX::XS_VECTOR2 to = held_->glide_target();
  held_->set_position(from.x + f * (to.x - from.x),
                      from.y + f * (to.y - from.y));
  return false;
}

void PIPE_PRESS::draw_piece() {
  if (held_)
    held_->draw();
}

} // namespace game
