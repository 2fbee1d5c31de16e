// The completion and destruction bonuses on the field: the caps the shop
// raises, the hand modes, selecting a target cell with its confirm button
// beside it, using either bonus and accounting a bonus spent or given
// back. The counts are the current player's.
#include "game/field/game_random.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/rules/bonus_rules.hpp"

namespace game {

namespace {

constexpr float PARKED = HUD_BUTTON_DESTRUCTION::PARKED;
// The confirm buttons sit this far right of the destruction target, and
// the shop button this far right of its own place.
constexpr float DESTRUCTION_SHIFT = 15.0f;
constexpr float BUTTON_GAP = 30.0f;

// The cap of a bonus kind: its configured maximum, raised by the shop's
// Bigger pockets.
int32_t bonus_cap_of(const LEVEL_SCENE_SERVICES &services,
                     const char *maximumKey) {
  const int32_t pockets = services.shop_level(SHOP_BIGGER_POCKETS);
  return bonus_cap(services.config_int(maximumKey), pockets,
                   pockets > 0 ? services.config_int(shop_upgrade_value_key(
                                     SHOP_BIGGER_POCKETS, pockets))
                               : 0);
}

} // namespace

int32_t CScene_Level::destruction_bonus_cap() const {
  return bonus_cap_of(*services_, "maximumNumberOfDestructionBonus");
}

int32_t CScene_Level::completion_bonus_cap() const {
  return bonus_cap_of(*services_, "maximumNumberOfCompletionBonus");
}

void CScene_Level::set_hand_mode(int32_t mode) {
  if (pieceInHand_)
    return;
  if (mode == 1 && services_->completion_bonuses() <= 0)
    return;
  if (mode == 2 && services_->destruction_bonuses() <= 0)
    return;
  if (handMode_ == 1 && completionPiece_) {
    completionPiece_->release_sprite();
    completionPiece_.reset();
  }
  handMode_ = mode;
  if (mode == 1) {
    completionPiece_ = std::make_unique<PIPE_PIECE>(services_->pictures());
    completionPiece_->load_sprite(1);
    field_->rebuild_open_connections();
  }
}

void CScene_Level::use_bonus(int32_t kind) {
  if (kind == 1) {
    set_hand_mode(handMode_ != 1 ? 1 : 0);
    cancel_destruction_selection();
  } else if (kind == 2 && destructionSelection_ && destructionX_ >= 0) {
    const int32_t x = destructionX_;
    const int32_t y = destructionY_;
    services_->play_sound("sound_bonus_destroy", false, 0.0f, 0.0f);
    ++result_.bonusesUsed;
    handMode_ = 2;
    FIELD_CELL *cell = description_->data().cell_at(x, y);
    if (cell && field_->content_type_at(x, y) == CELL_OBSTACLE) {
      const int32_t type = cell->obstacleType;
      const VEX::XS_VECTOR2 centre = field_->cell_centre(x, y);
      if (obstacle_strength(type) <= 1) {
        field_->remove_content(x, y, true);
        add_trophy_progress(TROPHY_OBSTACLES_BLOWN_UP, -1);
        if (tutorial_at(5) && tutorial_points_at(1, VEX::XS_POINT(x, y))) {
          tutorial_->end_step();
          tutorial_->go_to_step(8);
        }
      } else if (obstacle_cell_count(type) == 1) {
        // One step weaker: 1 becomes 2, 2 becomes 3.
        cell->obstacleType = type + 1;
        effects_->add(EFFECT_EXPLOSION, centre.x, centre.y);
      } else if (obstacle_cell_count(type) == 4) {
        // A strong block breaks into four single type-2 obstacles.
        for (int32_t part = 0; part < 4; ++part) {
          if (part == cell->obstaclePartNumber)
            continue;
          const VEX::XS_VECTOR2 at = obstacle_part_cell(
              type, cell->obstacleAngle, cell->obstaclePartNumber, x, y, part);
          FIELD_CELL *other =
              description_->data().cell_at(int32_t(at.x), int32_t(at.y));
          if (!other)
            continue;
          other->obstacleType = 2;
          other->obstaclePartNumber = 0;
          other->obstacleAngle = (game_random().next() % 4) * 90;
          const VEX::XS_VECTOR2 c =
              field_->cell_centre(int32_t(at.x), int32_t(at.y));
          effects_->add(EFFECT_EXPLOSION, c.x, c.y);
        }
        cell->obstacleType = 2;
        cell->obstaclePartNumber = 0;
        cell->obstacleAngle = (game_random().next() % 4) * 90;
        effects_->add(EFFECT_EXPLOSION, centre.x, centre.y);
      }
    } else {
      field_->remove_content(x, y, true);
    }
    ++destructionUses_;
    spend_bonus(true);
    refresh_hud_counters();
    set_hand_mode(0);
    cancel_destruction_selection();
  }
  field_->follow_open_connections();
}

void CScene_Level::hide_confirm_buttons(bool shop_and_destruction_only) {
  HUD_BUTTON_DESTRUCTION *buttons = hudWindows_.confirmButtons;
  if (!buttons)
    return;
  buttons->place_destruction_button(PARKED, PARKED);
  buttons->show_destruction_button(false);
  buttons->place_shop_button(PARKED, PARKED);
  buttons->show_shop_button(false);
  if (shop_and_destruction_only)
    return;
  buttons->place_completion_button(PARKED, PARKED);
  buttons->show_completion_button(false);
}

void CScene_Level::cancel_destruction_selection() {
  destructionSelection_ = false;
  destructionX_ = destructionY_ = -1;
  if (field_)
    field_->set_hovered_cell(-1, -1);
  hide_confirm_buttons(true);
}

void CScene_Level::cancel_completion_selection() {
  completionSelection_ = false;
  hide_confirm_buttons(false);
}

void CScene_Level::select_for_completion(int32_t x, int32_t y) {
  // No button may stand over a gap where pressing it would lay nothing (the
  // gap that shows no grey piece), not even the shop's: the click is refused
  // there, as a held piece's would be.
  if (!field_->offers_completion_at(x, y)) {
    cancel_completion_selection();
    refuse_click();
    return;
  }
  cancel_destruction_selection();
  services_->play_sound("sound_button_click", false, 0.0f, 0.0f);
  completionSelection_ = true;
  use_bonus(1);
  const VEX::XS_VECTOR2 centre = field_->cell_centre(x, y);
  HUD_BUTTON_DESTRUCTION *buttons = hudWindows_.confirmButtons;
  if (services_->completion_bonuses() <= 0) {
    if (buttons) {
      const VEX::XS_VECTOR2 size = buttons->shop_button_size();
      buttons->place_shop_button_on_screen(centre.x + size.x / 2,
                                           centre.y + size.y / 2 - BUTTON_GAP);
      buttons->show_shop_button(true);
    }
    return;
  }
  if (buttons) {
    const VEX::XS_VECTOR2 size = buttons->completion_button_size();
    buttons->place_completion_button_on_screen(
        centre.x, confirm_button_y(centre.y, size.y));
    buttons->show_completion_button(true);
  }
  completionX_ = x;
  completionY_ = y;
}

bool CScene_Level::select_for_destruction(int32_t x, int32_t y) {
  if (destructionLock_ || state_ == LEVEL_STATE_INTRO)
    return false;
  cancel_completion_selection();
  services_->play_sound("sound_button_click", false, 0.0f, 0.0f);
  destructionSelection_ = true;
  const VEX::XS_VECTOR2 centre = field_->cell_centre(x, y);
  HUD_BUTTON_DESTRUCTION *buttons = hudWindows_.confirmButtons;
  if (services_->destruction_bonuses() <= 0) {
    if (buttons) {
      const VEX::XS_VECTOR2 size = buttons->shop_button_size();
      buttons->place_shop_button_on_screen(centre.x + size.x / 2 +
                                               DESTRUCTION_SHIFT,
                                           centre.y + size.y / 2 - BUTTON_GAP);
      buttons->show_shop_button(true);
    }
    return true;
  }
  if (buttons) {
    const VEX::XS_VECTOR2 size = buttons->destruction_button_size();
    buttons->place_destruction_button_on_screen(
        centre.x + DESTRUCTION_SHIFT, confirm_button_y(centre.y, size.y));
    buttons->show_destruction_button(true);
  }
  destructionX_ = x;
  destructionY_ = y;
  return true;
}

void CScene_Level::apply_completion_piece() {
  if (completionPiece_) {
    const VEX::XS_POINT target(completionX_, completionY_);
    // Step 6 takes the piece only on its cell: a piece the field would lay
    // on another gap is held back there, nothing done and the selection
    // kept, so the step still waits for it. A gap where the field would lay
    // nothing is refused as at any step, by lay_completion_piece.
    if (tutorial_at(6) && !tutorial_points_at(2, target) &&
        field_->offers_completion_at(target.x, target.y))
      return;
    lay_completion_piece(target);
  }
  if (completionSelection_)
    cancel_completion_selection();
}

void CScene_Level::lay_completion_piece(const VEX::XS_POINT &gap) {
  field_->auto_fit_piece(gap.x, gap.y, completionPiece_.get());
  const VEX::XS_VECTOR2 centre = field_->cell_centre(gap.x, gap.y);
  if (!completionPiece_->is_visible() ||
      !field_->place_piece(completionPiece_.get(), int32_t(centre.x),
                           int32_t(centre.y))) {
    refuse_click();
    return;
  }
  // Step 6 waits for this piece with the belt stopped; ending the step
  // starts the belt again.
  if (tutorial_at(6))
    tutorial_->end_step();
  completionPiece_->hide();
  connect_equipment();
  services_->play_sound("sound_bonus_fill", false, 0.0f, 0.0f);
  score_pipe(completionPiece_->type(), centre);
  spend_bonus(true);
  add_trophy_progress(TROPHY_PIPES_LAID, -1);
  ++completionUses_;
  ++result_.bonusesUsed;
  if (completionSelection_)
    cancel_completion_selection();
  if (field_->is_solved())
    win_level(true);
  set_hand_mode(0);
}

void CScene_Level::spend_bonus(bool spent) {
  if (spent && handMode_ == 1) {
    services_->set_completion_bonuses(services_->completion_bonuses() - 1);
    if (services_->completion_bonuses() == 0)
      set_hand_mode(0);
    add_trophy_progress(TROPHY_MAGIC_PIPES_USED, -1);
  } else if (spent && handMode_ == 2) {
    services_->set_destruction_bonuses(services_->destruction_bonuses() - 1);
    if (services_->destruction_bonuses() == 0)
      set_hand_mode(0);
    add_trophy_progress(TROPHY_BOMBS_USED, -1);
  } else if (!spent && handMode_ == 1) {
    services_->set_completion_bonuses(count_plus_one_under_cap(
        services_->completion_bonuses(), completion_bonus_cap()));
  } else if (!spent && handMode_ == 2) {
    services_->set_destruction_bonuses(count_plus_one_under_cap(
        services_->destruction_bonuses(), destruction_bonus_cap()));
  }
  refresh_hud_counters();
}

} // namespace game
