// Level input: every key press while the level is not paused. The HUD
// gets its press pass first; a left click then takes a piece from the tape,
// turns it into a place on the field, puts it back or hands it to the
// press, selects a cell for a bonus or places the completion piece; a right
// click turns the carried piece or drops the completion piece; developers
// have five keys more. Refused actions play "sound_tube_wrong" and change
// nothing: a carried piece stays in hand, an armed completion piece stays
// armed, and a gap the completion bonus would not fill gets no button.
#include "game/field/game_random.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_button_destruction.hpp"
#include "game/level/hud/hud_button_pause.hpp"
#include "game/level/rules/bonus_rules.hpp"
#include "game/profile/g_player_pluvo.hpp"

namespace game {

namespace {

constexpr int32_t KEY_LEFT = 1;
constexpr int32_t KEY_RIGHT = 2;
// Screen areas, limits inclusive: the field above (to FIELD_BOTTOM), the
// tape strip below.
constexpr int32_t TAPE_TOP = 654;

bool is_developer_key(int32_t key) {
  return key == 'F' || key == 'W' || key == 'S' || key == 'N' || key == 'B';
}

} // namespace

VEX::XS_POINT CScene_Level::cell_under(int32_t px, int32_t py) const {
  const VEX::XS_VECTOR2 cell = field_->cell_at_point(px, py);
  return VEX::XS_POINT(int32_t(cell.x), int32_t(cell.y));
}

void CScene_Level::on_key_down(int32_t key) {
  if (paused)
    return;
  // Step 10 asks for any key; the key then acts as usual.
  if (tutorial_at(10))
    tutorial_->end_step();
  // Step 2 asks for a right click: a left click with the piece reaches
  // neither the HUD nor the field.
  if (key == KEY_LEFT && pieceInHand_ && tutorial_at(2))
    return;
  const VEX::XS_POINT pointer = services_->pointer_position();
  hud_.on_key_down(key);
  hudBottom_.on_pointer_move();
  if (key == KEY_LEFT)
    left_click(pointer.x, pointer.y);
  else if (key == KEY_RIGHT)
    right_click();
  else if (is_developer_key(key))
    developer_key(key);
}

void CScene_Level::developer_key(int32_t key) {
  if (!services_->developer_keys())
    return;
  gPlayer_Pluvo *player = services_->profile();
  switch (key) {
  case 'F':
  case 'W':
    result_.score = key == 'F' ? 111 : 500;
    waterTimer_ = key == 'F' ? 10000000 : 1000;
    field_->follow_open_connections();
    win_level(true);
    return;
  case 'S':
    if (player)
      player->add_score(5000);
    result_.score += 5000;
    break;
  case 'N':
    services_->set_destruction_bonuses(developer_bonus_gift(
        services_->destruction_bonuses(), destruction_bonus_cap(),
        services_->config_int("maximumNumberOfDestructionBonus")));
    break;
  case 'B':
    services_->set_completion_bonuses(developer_bonus_gift(
        services_->completion_bonuses(), completion_bonus_cap(),
        services_->config_int("maximumNumberOfCompletionBonus")));
    break;
  }
  refresh_hud_counters();
}

void CScene_Level::right_click() {
  if (tutorial_at(2)) {
    tutorial_->end_step();
    tutorial_->go_to_step(3);
  }
  if (pieceInHand_ && handPiece_) {
    handPiece_->rotate_clockwise();
    update_hand_piece();
  }
  if (handMode_ == 1)
    set_hand_mode(0);
  if (destructionSelection_)
    cancel_destruction_selection();
  if (completionSelection_)
    cancel_completion_selection();
}

void CScene_Level::left_click(int32_t px, int32_t py) {
  // The HUD's press pass has handled a click on its buttons; the pause
  // button is tested where its window rests, the confirm buttons where
  // they stand, hidden ones included.
  if (HUD_BUTTON_PAUSE *pause = hudWindows_.pauseButton)
    if (pause->hit_test(float(px), float(py)))
      return;
  if (destructionSelection_ || completionSelection_)
    if (HUD_BUTTON_DESTRUCTION *buttons = hudWindows_.confirmButtons)
      if (buttons->hit_test(float(px), float(py)))
        return;
  const VEX::XS_POINT cell = cell_under(px, py);
  if (destructionSelection_ && cell.x == destructionX_ &&
      cell.y == destructionY_) {
    use_bonus(2);
    return;
  }
  if (pieceInHand_)
    click_with_piece(px, py);
  else
    click_without_piece(px, py);
}

bool CScene_Level::carry_piece(int32_t type, int32_t angle) {
  if (pieceInHand_)
    return false;
  handPiece_ = std::make_unique<PIPE_PIECE>(services_->pictures());
  handPiece_->load_sprite(type);
  handPiece_->set_angle(float(angle));
  pieceInHand_ = true;
  update_hand_piece();
  return true;
}

void CScene_Level::empty_hand() {
  handPiece_.reset();
  pieceInHand_ = false;
}

void CScene_Level::click_with_piece(int32_t px, int32_t py) {
  // Each area is tried in turn; a success in one does not skip the next.
  const int32_t tapeLeft = tape_->start_x();
  if (px >= tapeLeft && px <= tapeLeft + TAPE::STRIP_LENGTH && py >= TAPE_TOP &&
      py <= SCREEN_HEIGHT && !tapeLock_ && handPiece_) {
    if (tape_->return_piece(handPiece_)) {
      empty_hand();
      services_->play_sound("sound_tube_place", false, 0.0f, 0.0f);
    } else {
      refuse_click();
    }
  }
  const VEX::XS_VECTOR2 at = press_->panel_rest_position();
  const VEX::XS_VECTOR2 size = press_->panel_picture_size();
  if (handPiece_ && float(px) >= at.x && float(px) <= at.x + size.x &&
      float(py) >= at.y && float(py) <= at.y + size.y && !pressLock_ &&
      press_->state() == 0) {
    press_->accept_piece(std::move(handPiece_));
    empty_hand();
    add_trophy_progress(TROPHY_PRESS_STEPS, -1);
    ++result_.piecesPressed;
    tutorial_after_press_hand_over();
  }
  if (is_on_field(py))
    place_hand_piece(px, py);
  refresh_hud_counters();
}

void CScene_Level::take_piece_from_tape(int32_t key) {
  if (handMode_ == 1 && !tutorial_at(6))
    set_hand_mode(0);
  if (tapeLock_)
    return;
  handPiece_ = tape_->take_piece(key);
  if (!handPiece_)
    return;
  pieceInHand_ = true;
  services_->play_sound("sound_button_click", false, 0.0f, 0.0f);
  cancel_destruction_selection();
  cancel_completion_selection();
  if (tutorial_at(1))
    tutorial_->hide_arrow(1);
  update_hand_piece();
}

void CScene_Level::click_without_piece(int32_t px, int32_t py) {
  tape_->on_click(levelTime_);
  const int32_t key = tape_->piece_at();
  if (key != -1)
    take_piece_from_tape(key);
  const VEX::XS_POINT cell = cell_under(px, py);
  if (is_on_field(py) && field_->is_inside(cell.x, cell.y)) {
    const FIELD_ANSWER answer = click_field_empty_handed(cell);
    // Whatever the field shows to click is answered: acted on, or refused.
    if (answer != FIELD_ANSWER::ACTED && shows_something_to_click(cell))
      refuse_click();
    // The tutorial's step holds the click back before anything changed.
    if (answer == FIELD_ANSWER::HELD_BY_TUTORIAL)
      return;
  }
  refresh_hud_counters();
}

CScene_Level::FIELD_ANSWER
CScene_Level::click_field_empty_handed(const VEX::XS_POINT &cell) {
  bool acted = false;
  if (field_->is_destructible_at(cell.x, cell.y)) {
    if (!tutorial_allows_destruction_at(cell))
      return FIELD_ANSWER::HELD_BY_TUTORIAL;
    if (!destructionLock_) {
      if (completionSelection_)
        cancel_completion_selection();
      set_hand_mode(0);
      acted = select_for_destruction(cell.x, cell.y);
    }
  } else if (!completionLock_) {
    if (!tutorial_allows_completion_at(cell))
      return FIELD_ANSWER::HELD_BY_TUTORIAL;
    if (destructionSelection_)
      cancel_destruction_selection();
    if (handMode_ != 1) {
      field_->rebuild_open_connections();
      if (field_->open_connection_at(cell.x, cell.y) != 0) {
        select_for_completion(cell.x, cell.y);
        acted = true;
      }
    }
  }
  if (acted)
    return FIELD_ANSWER::ACTED;
  // Only a hand armed before this click lays here. A selection just made
  // has set the view moving after the gaps (use_bonus), so the piece it
  // armed waits for its confirm button, or for a click on a gap once the
  // view has come to rest; a click on a gap while the view moves lays
  // nothing.
  if (field_->scroll_state() == FIELD_SCROLL_STILL && handMode_ == 1)
    return place_completion_piece(cell);
  return FIELD_ANSWER::NOT_ACTED;
}

bool CScene_Level::shows_something_to_click(const VEX::XS_POINT &cell) const {
  if (field_->content_type_at(cell.x, cell.y) == CELL_PIPE ||
      field_->is_destructible_at(cell.x, cell.y) ||
      field_->open_connection_at(cell.x, cell.y) != 0)
    return true;
  for (const OPEN_CONNECTION &mark : field_->pump_marks())
    if (mark.x == cell.x && mark.y == cell.y)
      return true;
  return false;
}

void CScene_Level::place_hand_piece(int32_t px, int32_t py) {
  if (!handPiece_) {
    refuse_click();
    return;
  }
  // Up to four turns: the first angle that fits, or back where it began.
  for (int32_t turn = 0;
       turn < 4 && !field_->can_place(handPiece_.get(), px, py); ++turn)
    handPiece_->rotate_clockwise();
  const VEX::XS_POINT cell = cell_under(px, py);
  if (!tutorial_allows_placement(cell) ||
      !field_->can_place(handPiece_.get(), px, py) ||
      !field_->place_piece(handPiece_.get(), px, py)) {
    refuse_click();
    return;
  }
  ++gPiecesPlacedCount;
  tutorial_after_placement();
  const VEX::XS_VECTOR2 centre = field_->cell_centre(cell.x, cell.y);
  connect_equipment();
  if (handPiece_->is_bonus())
    reward_bonus_piece(centre);
  else
    score_pipe(handPiece_->type(), centre);
  // The money sound marks the very pipe a coin expected, even where the
  // coin left nothing to pay.
  if (field_->piece_matches_special(handPiece_.get(), px, py)) {
    field_->reward_exact_pipe(handPiece_.get(), px, py);
    services_->play_sound("sound_money_received", false, 0.0f, 0.0f);
  }
  services_->play_sound("sound_tube_place", false, 0.0f, 0.0f);
  handPiece_->release_sprite();
  empty_hand();
  add_trophy_progress(TROPHY_PIPES_LAID, -1);
  if (field_->is_solved())
    win_level(true);
}

void CScene_Level::refuse_click() {
  services_->play_sound("sound_tube_wrong", false, 0.0f, 0.0f);
}

void CScene_Level::connect_equipment() {
  // One piece can join several pumps: each sounds, and each joined for the
  // first time gives its seconds back on this click, told in one message.
  // A pump gives them once a level: one joined again, after the destruction
  // bonus cut it off, gives none, so no message tells of them.
  bool givesSeconds = false;
  int32_t credit = 0;
  for (const LEVEL_FIELD::EQUIPMENT_JOIN &join : field_->join_equipment()) {
    services_->play_sound("sound_equip_connect", false, 0.0f, 0.0f);
    if (!join.first)
      continue;
    givesSeconds = true;
    credit +=
        services_->config_int("equipment_type" + std::to_string(join.number)) *
        1000;
  }
  if (!givesSeconds)
    return;
  if (WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription)
    inscription->show_equipment_message(credit);
  waterTimer_ = waterTimer_ > credit ? waterTimer_ - credit : 0;
}

void CScene_Level::score_pipe(int32_t type, const VEX::XS_VECTOR2 &centre) {
  const int32_t points = services_->config_int("pipe_" + std::to_string(type));
  if (gPlayer_Pluvo *player = services_->profile())
    player->add_score(points);
  result_.score += points;
  bonusIcons_->add(BONUS_ICON_SCORE, centre.x, centre.y, points);
}

void CScene_Level::reward_bonus_piece(const VEX::XS_VECTOR2 &centre) {
  const int32_t draw = game_random().next() % 100;
  const int32_t reward = special_pipe_reward(
      draw, services_->config_int("specialPipe_getScoreProbability"),
      services_->config_int("specialPipe_getCompletionBonusProbability"));
  if (reward == REWARD_SCORE) {
    const int32_t points =
        services_->config_int("specialPipe_getScoreProbability_scoreValue");
    if (gPlayer_Pluvo *player = services_->profile())
      player->add_score(points);
    result_.score += points;
    bonusIcons_->add(BONUS_ICON_SCORE, centre.x, centre.y, points);
  } else if (reward == REWARD_COMPLETION_BONUS) {
    services_->set_completion_bonuses(count_plus_one_under_cap(
        services_->completion_bonuses(), completion_bonus_cap()));
    bonusIcons_->add(BONUS_ICON_COMPLETION, centre.x, centre.y, 0);
  } else {
    services_->set_destruction_bonuses(count_plus_one_under_cap(
        services_->destruction_bonuses(), destruction_bonus_cap()));
    bonusIcons_->add(BONUS_ICON_DESTRUCTION, centre.x, centre.y, 0);
  }
  add_trophy_progress(TROPHY_BONUS_PIPE_REWARDS, -1);
  services_->play_sound("sound_receive_bonus_reward", false, 0.0f, 0.0f);
}

CScene_Level::FIELD_ANSWER
CScene_Level::place_completion_piece(const VEX::XS_POINT &gap) {
  if (!completionPiece_ || field_->open_connection_at(gap.x, gap.y) == 0)
    return FIELD_ANSWER::NOT_ACTED;
  if (!tutorial_allows_completion_at(gap))
    return FIELD_ANSWER::HELD_BY_TUTORIAL;
  lay_completion_piece(gap);
  return FIELD_ANSWER::ACTED;
}

} // namespace game
