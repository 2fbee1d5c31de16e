// One frame of the level: the windows, the level clock, the water timer and
// the water that starts by itself, the end of the intro scroll, the field
// (twice while the level is played), the tape and the press; then the
// drawing in its fixed order, and the pointer and key releases.
//
// The level time drops the fraction of a millisecond every frame and the
// water step is taken in floating point: the stars and scores were tuned
// with exactly these clocks.
#include <cmath>

#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"

namespace game {

namespace {

int32_t advanced(int32_t levelTime, float frameSeconds) {
  return int32_t(double(levelTime) + 1000.0 * double(frameSeconds));
}

} // namespace

void CScene_Level::update() {
  hud_.update();
  hudBottom_.update();
  const float frame = services_->frame_time();

  if (state_ == LEVEL_STATE_WON && field_->is_water_started()) {
    levelTime_ = advanced(levelTime_, frame);
    field_->update(float(levelTime_));
  }
  if (state_ == LEVEL_STATE_CLOSE_UP) {
    levelTime_ = advanced(levelTime_, frame);
    closeUps_.update();
    if (closeUp_)
      closeUp_->update(levelTime_);
  }
  effects_->update(int32_t(gClockMs));
  bonusIcons_->update(int32_t(gClockMs));
  if (paused)
    return;

  const float frameMs = 1000.0f * frame;
  levelTime_ = advanced(levelTime_, frame);
  WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription;
  if (state_ == LEVEL_STATE_PLAYING) {
    const LEVEL_DATA &data = description_->data();
    int32_t waterStep = int32_t(frameMs * data.stepOfWaterFlowingOut);
    const int32_t lazyWater = services_->shop_level(SHOP_LAZY_WATER);
    if (lazyWater > 0) {
      const int32_t slowdownPercent = services_->config_int(
          shop_upgrade_value_key(SHOP_LAZY_WATER, lazyWater));
      waterStep =
          int32_t(float(waterStep) +
                  float(waterStep) * (float(slowdownPercent) / -100.0f));
    }
    waterTimer_ += waterStep;

    if (waterTimer_ <= 2 * 1000 * data.timeFor3Stars)
      if (WATER_INDICATOR_PANEL *gauge = hudWindows_.waterGauge)
        gauge->set_timer(waterTimer_, inscription);

    if (gTutorialRunning && tutorial_ && !tutorial_->is_finished()) {
      tutorial_->tick_arrows();
      if (tutorial_->current_step() == TUTORIAL_DONE &&
          field_->is_final_cell_below_top_row() && gPiecesPlacedCount > 2 &&
          !tutorial_->was_shown(7))
        tutorial_->go_to_step(7);
    }

    // The water starts by itself once the three-star time is spent; the
    // level stays in play, so the path can still be completed.
    if (state_ == LEVEL_STATE_PLAYING && data.timeFor3Stars != 0 &&
        waterTimer_ / 1000 >= data.timeFor3Stars &&
        !field_->is_water_started()) {
      if (inscription)
        inscription->start_flight();
      field_->start_water();
    }
  }
  if (inscription && inscription->flight_state() != 0)
    inscription->update(levelTime_);

  if (state_ == LEVEL_STATE_INTRO && field_->update_intro_scroll() == 0) {
    if (gTutorialRunning && tutorial_ && tutorial_->is_finished()) {
      tutorial_->restart();
      if (gCurrentLevel == 1)
        tape_->set_tutorial_lock_a(true);
      else if (gCurrentLevel == 2)
        tutorial_->go_to_step(9);
    }
    state_ = LEVEL_STATE_PLAYING;
    tape_->start();
    if (gTutorialRunning && tutorial_ && tutorial_->current_step() == 1)
      tutorial_->go_to_step(1);
  }

  field_->update(float(levelTime_));
  VEX_GF::G_WINDOW *popup = hudWindows_.trophyWindow;
  if (TROPHY_PANEL *trophy = hudWindows_.trophyClock)
    if (popup->is_open() && popup->get_animation() == VEX_GF::ANIM_OPENED)
      trophy->update_auto_close(levelTime_);
  // The tutorial's panel waits while the pop-up is on screen.
  if (tutorial_)
    tutorial_->hold_back(
        popup &&
        (popup->is_open() || popup->get_animation() == VEX_GF::ANIM_CLOSING));
  // Twice: the field's scroll and water run two steps a played frame.
  field_->update(float(levelTime_));

  // The completion button shows only with the piece armed (hand mode 1):
  // with no bonus left the selection shows the shop button, and the hidden
  // completion button stays parked, where no click can meet it.
  if (field_->scroll_state() == 2 && completionSelection_ && handMode_ == 1)
    if (DESTRUCTION_BUTTONS_PANEL *buttons = hudWindows_.bonusCounters) {
      const VEX::XS_VECTOR2 centre =
          field_->cell_centre(completionX_, completionY_);
      const VEX::XS_VECTOR2 size = buttons->completion_button_size();
      buttons->place_completion_button_on_screen(
          centre.x + size.x / 2.0f + 15.0f, centre.y + size.y / 2.0f + 15.0f);
    }
  tape_->feed(levelTime_);
  if (press_->update()) {
    ++pressUses_;
    add_trophy_progress(TROPHY_PRESS_STEPS, 1);
  }
}

void CScene_Level::render() {
  field_->draw(float(levelTime_), float(destructionX_), float(destructionY_));
  if (handMode_ == 1 && completionPiece_) {
    for (int32_t id = 1;; ++id) {
      const VEX::XS_POINT cell = field_->open_connection_cell(id);
      if (cell.x == -1)
        break;
      if (!field_->open_connection_flag(id)) {
        field_->auto_fit_piece(cell.x, cell.y, completionPiece_.get());
        completionPiece_->draw();
      }
    }
  }
  effects_->draw();
  bonusIcons_->draw();
  hudBottom_.render();
  tape_->draw();
  press_->draw_piece();
  if (pieceInHand_ && handPiece_)
    handPiece_->draw();
  hud_.render();
  closeUps_.render();
  if (gTutorialRunning && tutorial_)
    tutorial_->draw_arrows();
}

void CScene_Level::on_pointer_move() {
  if (paused)
    return;
  if (pieceInHand_)
    update_hand_piece();
  if (handMode_ == 2) {
    const VEX::XS_POINT pointer = services_->pointer_position();
    const VEX::XS_VECTOR2 at = field_->cell_at_point(pointer.x, pointer.y);
    int32_t x = int32_t(at.x);
    int32_t y = int32_t(at.y);
    if (field_->is_inside(x, y) && field_->content_type_at(x, y) != 0 &&
        field_->is_destructible_at(x, y)) {
      const VEX::XS_VECTOR2 part0 = field_->part0_cell(x, y);
      x = int32_t(part0.x);
      y = int32_t(part0.y);
    } else {
      x = y = -1;
    }
    field_->set_hovered_cell(float(x), float(y));
  }
  hud_.on_pointer_move();
  hudBottom_.on_pointer_move();
}

void CScene_Level::on_key_up(int32_t key) {
  if (paused)
    return;
  hud_.on_key_up(key);
  hudBottom_.on_key_up(key);
}

} // namespace game
