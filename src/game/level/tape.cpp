/*
 * Runs the conveyor that brings pipe pieces to the player. Pieces are kept by key and slide left
 * each frame toward a frontier slot where they stack; new pieces enter at the right end after a
 * configured delay, or sooner for the first three or when the call button is pressed. Taking a
 * piece pulls the frontier back and raises that type's configured probability. init must run
 * before start, and until start the tape stays frozen. Drawing scrolls the belt stripe by a phase
 * that advances only while the tape moves.
 */
#include "game/level/tape.hpp"

#include <algorithm>
#include <cmath>

#include "framework/g_window.hpp"
#include "game/field/game_random.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/field/shop_items.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

namespace {
// Pipe types 1..17 each read their own "probability_pipeN" weight in init.
constexpr int32_t LAST_PIPE_TYPE = 17;
// The belt pattern repeats every 44 px; the stripe shows 17 of the 18
// repeats of its texture, drawn 748 px wide.
constexpr double STRIPE_PERIOD = 44.0;
constexpr int32_t STRIPE_WIDTH = 748;
// Any piece within 90 px left of endX_ keeps the entry closed to new pieces.
constexpr float ENTRY_ZONE = 90.0f;
// Hit margins for centred pieces: 3 px added on each side of the width, and a fixed band 50 px
// above and below the centre.
constexpr float HIT_MARGIN = 3.0f;
constexpr float HIT_HALF_HEIGHT = 50.0f;
} // namespace

// ---- set-up ----------------------------------------------------------------

TAPE::TAPE(TAPE_HOST &host, PIPE_PICTURE_SOURCE *pictures)
    : host_(host), pictures_(pictures),
      draw_([] { return game_random().next(); }) {
  // The frontier starts at the leftmost slot, so the first piece travels the full tape.
  compute_geometry();
  frontierX_ = leftX_;
}

TAPE::~TAPE() {
  clear();
}

void TAPE::set_random_draw(TAPE_PIPE_CHOICE::RANDOM_DRAW draw) {
  draw_ = std::move(draw);
}

void TAPE::compute_geometry() {
  const int32_t width = host_.screen_width();
  // Screen width 1024 gives 512 - 380 = 132; the narrow width has its start fixed at 138.
  startX_ = width == NARROW_SCREEN_WIDTH ? 138 : width / 2 - 380;
  endX_ = float(startX_) + END;
  rowY_ = ROW_Y;
  leftX_ = float(startX_) + LEFT_SLOT;
}

void TAPE::init(LEVEL_DATA &data) {
  // All locks and the stop flag are cleared, so a new level starts with the tape free.
  lockA_ = lockB_ = lockC_ = lockD_ = feedStopped_ = false;
  data_ = &data;
  nextAddTime_ = 0;
  stripePhase_ = 0.0;
  compute_geometry();
  generatedCount_ = 0;
  takenCount_ = 0;
  // Called after compute_geometry so that clear resets the frontier from the new startX_.
  clear();
  moving_ = true;
  probabilities_.clear();
  for (int32_t type = 1; type <= LAST_PIPE_TYPE; ++type)
    probabilities_[type] =
        host_.config_float("probability_pipe" + std::to_string(type));
  probabilityStep_ = host_.config_float("probability_pipe_step");
  // Until start runs, is_frozen holds, so feed does nothing.
  started_ = false;
}

void TAPE::start() {
  // The first piece is added immediately rather than waiting for a delay.
  add_random_piece();
  started_ = true;
}

bool TAPE::is_frozen() const {
  // Locks freeze the tape only while it holds pieces; with an empty tape a locked state still
  // feeds.
  return (any_lock() && !pieces_.empty()) || feedStopped_ || !started_;
}

void TAPE::reset_tutorial_locks(bool lockC) {
  takenCount_ = 0;
  lockA_ = lockB_ = lockD_ = feedStopped_ = false;
  lockC_ = lockC;
}

// ---- feeding -----------------------------------------------------------

bool TAPE::is_blocked(const PIPE_PIECE &piece, float targetX) const {
  // A piece is blocked when its target lies within BLOCKING_WINDOW to the left of another piece's
  // x + SLOT, so a piece keeps a slot's distance behind the one ahead.
  for (const auto &entry : pieces_) {
    if (entry.second.get() == &piece)
      continue;
    const float gap = (entry.second->position().x + SLOT) - targetX;
    if (gap >= 0.0f && gap < BLOCKING_WINDOW)
      return true;
  }
  return false;
}

void TAPE::schedule_delay(int32_t now) {
  const int32_t lo =
      int32_t(host_.config_float("minimumTimeDelayBeforeAddingNewPipeOnTape"));
  const int32_t hi =
      int32_t(host_.config_float("maximumTimeDelayBeforeAddingNewPipeOnTape"));
  int32_t delay = lo;
  // Equal bounds give exactly lo. With lo 1000 and hi 3000, the draw adds 0..1999 to lo.
  if (lo > hi)
    delay = hi;
  else if (lo < hi)
    delay = lo + draw_() % (hi - lo);
  nextAddTime_ = now + delay;
  const int32_t level = host_.shop_level(SHOP_QUICK_BELT);
  if (level >= 1) {
    const int32_t percent =
        host_.config_int(shop_upgrade_value_key(SHOP_QUICK_BELT, level));
    // The quick belt adds delay × percent / 100: with now 5000, delay 2000 and 50 percent, the
    // next add is at 8000.
    nextAddTime_ = int32_t(
        std::trunc(double(nextAddTime_) + double(delay) * percent / 100.0));
  }
}

bool TAPE::slide_pieces(float d) {
  bool moved = false;
  for (auto &entry : pieces_) {
    PIPE_PIECE &piece = *entry.second;
    const VEX::XS_VECTOR2 at = piece.position();
    // A piece more than d right of the frontier moves, unless blocked. One within d snaps onto the
    // frontier, which then advances a slot, so later pieces in key order stack behind it.
    if (at.x - d > frontierX_) {
      if (!is_blocked(piece, at.x - d)) {
        piece.move_by(-d, 0.0f);
        moved = true;
      }
    } else if (at.x >= frontierX_) {
      piece.set_position(frontierX_, at.y);
      frontierX_ += SLOT;
    }
  }
  return moved;
}

void TAPE::feed(int32_t now) {
  if (is_frozen())
    return;
  const float d =
      60.0f / host_.config_float("speedOfTape") * host_.frame_time();
  if (moving_) {
    stripePhase_ += double(d) / STRIPE_PERIOD;
    // At 1.0 the phase resets to 0 rather than keeping the fraction past 1.
    if (stripePhase_ >= 1.0)
      stripePhase_ = 0.0;
  }

  // A slow frame slides in steps no longer than half the blocking window,
  // so no piece jumps over the window onto the one ahead of it.
  const int32_t steps =
      std::max(1, int32_t(std::ceil(d / (BLOCKING_WINDOW / 2.0f))));
  bool moved = false;
  for (int32_t step = 0; step < steps; ++step)
    moved = slide_pieces(d / float(steps)) || moved;

  bool entryClear = true;
  for (auto &entry : pieces_) {
    if (entry.second->position().x > endX_ - ENTRY_ZONE) {
      entryClear = false;
      // The first three generated pieces are due immediately, so they follow each other as soon as
      // the entry clears. Later pieces schedule one delay, with 0 marking no schedule.
      if (generatedCount_ < 3)
        nextAddTime_ = now;
      else if (nextAddTime_ == 0)
        schedule_delay(now);
    }
  }

  if (entryClear && now >= nextAddTime_) {
    add_random_piece();
    nextAddTime_ = 0;
    // The timer is cleared, so the next piece that blocks the entry schedules a fresh delay.
    moving_ = true;
  } else {
    // The stripe keeps scrolling while the entry is open or a piece slid this frame, and stops
    // when the tape is full and still.
    moving_ = entryClear || moved;
  }
  advance_glide();
}

// ---- the call button and hits ------------------------------------------

VEX::XC_GUI_IMAGE *TAPE::tape_image(int32_t id) const {
  // Null when the tape window, the image id or an image widget is missing; callers skip their work
  // then.
  VEX_GF::G_WINDOW *window = host_.find_tape_window();
  if (!window)
    return nullptr;
  return dynamic_cast<VEX::XC_GUI_IMAGE *>(window->get_gui().find(id));
}

bool TAPE::on_click(int32_t now) {
  const VEX::XC_GUI_IMAGE *button = tape_image(CALL_BUTTON_IMAGE);
  if (!button)
    return false;
  const VEX::XS_VECTOR2 at = button->transform.get_position();
  const float w = button->get_width();
  const float h = button->get_height();
  const VEX::XS_POINT pointer = host_.pointer_position();
  const float px = float(pointer.x);
  const float py = float(pointer.y);
  // Only a strip of the button counts as a hit: from 47 to 2 px left of at.x + w / 2, across the
  // button's full height.
  if (px < at.x + w / 2.0f - 47.0f || px > at.x + w / 2.0f - 2.0f ||
      py < at.y - h / 2.0f || py > at.y + h / 2.0f)
    return false;
  // Makes the next piece due now, so feed adds it once the entry zone is clear.
  nextAddTime_ = now;
  host_.play_sound("sound_button_click", false, 0.0f, 0.0f);
  return true;
}

int32_t TAPE::piece_at() const {
  const VEX::XS_POINT pointer = host_.pointer_position();
  const float px = float(pointer.x);
  const float py = float(pointer.y);
  for (const auto &entry : pieces_) {
    const PIPE_PIECE &piece = *entry.second;
    const VEX::XC_MESH *mesh = piece.sprite();
    if (!mesh)
      continue;
    float w = mesh->width();
    float h = mesh->height();
    // Only a piece at exactly 90 degrees swaps its box; one at 270 keeps it.
    if (piece.angle() == 90)
      std::swap(w, h);
    const VEX::XS_VECTOR2 at = piece.position();
    bool hit = false;
    // Other hot spots never register a hit. With overlapping boxes, the lowest key wins.
    if (mesh->get_hot_spot() == VEX::HS_MID)
      hit = px >= at.x - w / 2.0f - HIT_MARGIN &&
            px <= at.x + w / 2.0f + HIT_MARGIN &&
            py >= at.y - HIT_HALF_HEIGHT && py <= at.y + HIT_HALF_HEIGHT;
    else if (mesh->get_hot_spot() == VEX::HS_UL)
      hit = px >= at.x && px <= at.x + w && py >= at.y && py <= at.y + h;
    if (hit)
      return entry.first;
  }
  return -1;
}

// ---- taking and keys ---------------------------------------------------

std::unique_ptr<PIPE_PIECE> TAPE::take_piece(int32_t key) {
  const auto found = pieces_.find(key);
  // An unknown key returns null and leaves the counts and probabilities unchanged.
  if (found == pieces_.end())
    return nullptr;
  // A piece still hidden behind its glider is shown before it leaves, so
  // the glider never follows a piece the tape no longer holds.
  if (glideTarget_ == found->second.get())
    end_glide();
  std::unique_ptr<PIPE_PIECE> piece = std::move(found->second);
  pieces_.erase(found);
  ++takenCount_;
  // The frontier only moves left: taking a parked piece opens its slot for the pieces behind to
  // slide into.
  frontierX_ = std::min(frontierX_, piece->position().x);
  probabilities_[piece->type()] += probabilityStep_;
  return piece;
}

void TAPE::reposition_pieces(int32_t gap) {
  TAPE_PIECES renumbered;
  int32_t key = 1;
  for (auto &entry : pieces_) {
    if (key == gap)
      ++key;
    // Keys {2, 5, 7} with gap 2 become 1, 3 and 4; gap 0 numbers them from 1 without a hole.
    renumbered[key++] = std::move(entry.second);
  }
  pieces_ = std::move(renumbered);
  // An emptied tape after the first three pieces re-enables the undelayed start for the next
  // three.
  if (pieces_.empty() && generatedCount_ == 3)
    generatedCount_ = 0;
}

VEX::XS_VECTOR2 TAPE::first_piece_position() const {
  // The piece with the lowest key, or a default vector when the tape is empty.
  return pieces_.empty() ? VEX::XS_VECTOR2()
                         : pieces_.begin()->second->position();
}

// ---- drawing, clearing, width changes ----------------------------------

void TAPE::draw() {
  if (VEX::XC_GUI_IMAGE *stripe = tape_image(STRIPE_IMAGE)) {
    if (VEX::XC_MESH *mesh = stripe->get_mesh()) {
      // The window covers 17/18 of the texture and shifts by up to one repeat, 1/18, as the phase
      // goes from 0 to 1, so the right edge never passes 1.
      const float left = float(stripePhase_ / 18.0);
      mesh->set_uv_rect(left, 0.0f, left + 17.0f / 18.0f, 1.0f);
      mesh->set_size(STRIPE_WIDTH, int32_t(stripe->get_height()));
      mesh->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    }
  }
  for (auto &entry : pieces_)
    entry.second->draw();
  if (glider_)
    glider_->draw();
}

void TAPE::clear() {
  // A glide may target any piece: it ends before the pieces go.
  end_glide();
  pieces_.clear();
  // takenCount_ is kept here; reset and reset_tutorial_locks clear it.
  frontierX_ = float(startX_) + LEFT_SLOT;
  generatedCount_ = 0;
}

void TAPE::reset() {
  nextAddTime_ = 0;
  stripePhase_ = 0.0;
  clear();
  reposition_pieces(0);
  takenCount_ = 0;
  started_ = false;
}

void TAPE::relayout(int32_t previousWidth) {
  compute_geometry();
  // Leaving the wide width shifts everything left; any other previous width shifts it right.
  // Moving the frontier by the same amount keeps stacked pieces aligned.
  const float shift = previousWidth == WIDE_SCREEN_WIDTH
                          ? -float(WIDE_SCREEN_SHIFT)
                          : float(WIDE_SCREEN_SHIFT);
  frontierX_ += shift;
  for (auto &entry : pieces_)
    entry.second->move_by(shift, 0.0f);
  reposition_pieces(0);
}

} // namespace game
