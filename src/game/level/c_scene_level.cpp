// Life cycle of the level scene: construction, init, restart, start, stop
// and destruction; pause; the small window operations the rest of the game
// calls.
#include "game/level/c_scene_level.hpp"
#include "game/level/scene_hud_host.hpp"

#include "game/field/game_random.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level_hosts.hpp"
#include "game/level/level_windows.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_message_box.hpp"

namespace game {

namespace {

// Built on first use and kept for the program's life; every scene made without services shares it.
LEVEL_SCENE_SERVICES &game_services() {
  static LEVEL_SCENE_SERVICES services;
  return services;
}

// The windows start shows with textures, in this order.
const char *const HUD_TEXTURED[] = {
    "HUD_PAUSE", "HUD_COMPLETION",      "HUD_DESTRUCTION",
    "HUD_MONEY", "HUD_WATER_INDICATOR", "HUD_WATER_INSCRIPTION",
    "HUD_TROPHY"};
const char *const HUD_SHOWN[] = {
    "HUD_PAUSE", "HUD_COMPLETION",      "HUD_DESTRUCTION",
    "HUD_MONEY", "HUD_WATER_INDICATOR", "HUD_WATER_INSCRIPTION"};
const char *const BOTTOM_SHOWN[] = {"HUD_BOTTOM_PANEL", "HUD_TAPE",
                                    "HUD_PRESS"};

} // namespace

// Each window manager gets a factory that builds its windows against this scene; the lambdas
// capture this, which stays valid because the managers are members.
CScene_Level::CScene_Level(LEVEL_SCENE_SERVICES *services)
    : services_(services ? services : &game_services()),
      fieldSide_(std::make_unique<FIELD_SIDE>(*this)),
      pressSide_(std::make_unique<PRESS_SIDE>(*this)),
      tapeSide_(std::make_unique<TAPE_SIDE>(*this)),
      hud_([this](const pugi::xml_document &document) {
        return create_hud_window(document, *this);
      }),
      hudBottom_([this](const pugi::xml_document &document) {
        return create_hud_bottom_window(document, *this);
      }),
      closeUps_([this](const pugi::xml_document &document) {
        return create_close_up_window(document, *this);
      }) {}

// Releases the level's parts and both hand pieces' sprites and stops the water sound; only then
// does it ask the services to collect garbage.
CScene_Level::~CScene_Level() {
  description_.reset();
  field_.reset();
  tape_.reset();
  press_.reset();
  drop_hand_piece();
  tutorial_.reset();
  services_->stop_sound("sound_water_flow");
  effects_.reset();
  bonusIcons_.reset();
  services_->collect_garbage();
}

void CScene_Level::install_maker() {
  set_level_scene_maker([] { return std::make_unique<CScene_Level>(); });
  install_level_hud_windows();
}

bool CScene_Level::load_level() {
  if (description_->load(gCurrentLevel, services_->level_documents())) {
    loadError_.clear();
    return true;
  }
  // The description's own error is kept; an empty one becomes, for level 7, "level 7 cannot be
  // read".
  loadError_ = description_->error();
  if (loadError_.empty())
    loadError_ = "level " + std::to_string(gCurrentLevel) + " cannot be read";
  // The player is taken back to the menus; this says why.
  VEX::message_box(loadError_, "Flumara");
  return false;
}

void CScene_Level::drop_hand_piece() {
  // Each piece's sprite is released before the piece is destroyed; both slots are checked because
  // either can be empty.
  if (handPiece_)
    handPiece_->release_sprite();
  handPiece_.reset();
  if (completionPiece_)
    completionPiece_->release_sprite();
  completionPiece_.reset();
}

void CScene_Level::reset_play_values() {
  pieceInHand_ = false;
  handMode_ = 0;
  levelTime_ = 0;
  completionUses_ = destructionUses_ = pressUses_ = 0;
  waterTimer_ = 0;
}

void CScene_Level::init() {
  // Selections, locks and play values are cleared before loading, so a scene that runs init again
  // starts with none.
  destructionX_ = destructionY_ = -1;
  drop_hand_piece();
  reset_play_values();
  destructionSelection_ = completionSelection_ = false;
  gTutorialRunning = false;
  tutorial_.reset();
  pressLock_ = tapeLock_ = destructionLock_ = completionLock_ = false;

  // Seeded from the clock before the obstacle angles are drawn from it.
  game_random().seed_from_clock();
  description_ = std::make_unique<LEVEL_DESCRIPTION>();
  if (load_level()) {
    description_->hide_special_pipes();
    description_->randomize_obstacle_angles(
        [] { return game_random().next(); });
  }
  // Reached on a failed load too: the field, tape and HUD are still built from the description's
  // data, and is_playable then reports the kept error.
  LEVEL_DATA &data = description_->data();
  field_ = std::make_unique<LEVEL_FIELD>(fieldSide_.get());
  field_->setup(data);
  tape_ = std::make_unique<TAPE>(*tapeSide_, services_->pictures());
  tape_->init(data);

  // Tutorial levels 1 and 2 top each bonus up to one when the player has none; bonuses already
  // owned stay as they are.
  if (gCurrentLevel == 1 || gCurrentLevel == 2) {
    gTutorialRunning = true;
    if (services_->completion_bonuses() == 0)
      services_->set_completion_bonuses(1);
    if (services_->destruction_bonuses() == 0)
      services_->set_destruction_bonuses(1);
  }

  hud_.load_windows(HUD_LIST);
  for (const char *name : HUD_SHOWN)
    hud_.show(name);
  hudBottom_.load_windows(HUD_BOTTOM_LIST);
  for (const char *name : BOTTOM_SHOWN)
    hudBottom_.show(name);
  // Complete only when neither manager left a window out; otherwise is_playable answers false.
  hudComplete_ = hud_.left_out_count() == 0 && hudBottom_.left_out_count() == 0;
  // Resolved once both managers have loaded and shown their windows.
  hudWindows_ = resolve_level_hud_windows(hud_, hudBottom_);
  press_ = std::make_unique<PIPE_PRESS>(pressSide_.get());
  press_->setup();

  result_ = LEVEL_RESULT();
  // The result starts empty apart from the stored best score and the money total of the level's
  // special pipes.
  result_.bestScore = services_->level_score(gCurrentLevel);
  result_.moneyOnLevel = description_->special_money_total();
  feed_level_times_to_gauge();

  state_ = LEVEL_STATE_INTRO;
  field_->compute_scroll_speed();
  refresh_hud_counters();

  effects_ = std::make_unique<GAME_EFFECTS>(*fieldSide_);
  bonusIcons_ = std::make_unique<BONUS_ICON_EFFECTS>(*fieldSide_);

  // The tutorial is made after the field exists, since its init takes the field.
  if (gCurrentLevel == 1 || gCurrentLevel == 2) {
    hud_.show("HUD_TUTORIAL");
    tutorial_ = services_->make_tutorial(*this);
    tutorial_->init(*field_);
    tutorial_->finish();
  }
  paused = 0;
  active = 1;
}

// Reuses the field, tape, press, effects and HUD that init built, so init must have run first;
// only the description is reloaded.
void CScene_Level::restart() {
  game_random().seed_from_clock();
  pressLock_ = tapeLock_ = destructionLock_ = completionLock_ = false;
  drop_hand_piece();
  reset_play_values();
  // Open selections are cancelled only when set, through their usual cancel paths.
  if (destructionSelection_)
    cancel_destruction_selection();
  if (completionSelection_)
    cancel_completion_selection();

  // Only the result's play counters are zeroed; moneyOnLevel is set again below from the reloaded
  // level, or 0 when it cannot be read.
  result_.moneyCollected = result_.score = result_.stars = 0;
  result_.bonusesUsed = result_.piecesPressed = 0;
  result_.bestScore = services_->level_score(gCurrentLevel);

  if (load_level()) {
    description_->hide_special_pipes();
    result_.moneyOnLevel = description_->special_money_total();
    description_->randomize_obstacle_angles(
        [] { return game_random().next(); });
  } else {
    result_.moneyOnLevel = 0;
  }
  field_->restart();
  tape_->reset();
  press_->reset();

  feed_level_times_to_gauge();
  if (WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription)
    inscription->reset();
  show_interface();

  paused = 0;
  active = 1;
  state_ = LEVEL_STATE_INTRO;
  field_->compute_scroll_speed();
  refresh_hud_counters();

  // Level 1's tutorial restarts at step 1 and level 2's at step 9.
  if (tutorial_ && gCurrentLevel == 1) {
    tutorial_->restart();
    tutorial_->go_to_step(1);
    tutorial_->finish();
  } else if (tutorial_ && gCurrentLevel == 2) {
    tutorial_->restart();
    tutorial_->go_to_step(9);
    tutorial_->finish();
  } else {
    // The tutorial ends here, and with it every lock it set on the tape,
    // so a level after the tutorial's is never left with a frozen tape.
    tape_->set_tutorial_lock_a(false);
    tape_->set_tutorial_lock_b(false);
    tape_->set_tutorial_lock_d(false);
    tape_->reset_tutorial_locks(false);
    tape_->set_feed_stopped(false);
    tutorial_.reset();
    gTutorialRunning = false;
  }
  effects_->clear();
  bonusIcons_->clear();
}

// Loads textures for the HUD windows, for the tutorial window only while the tutorial runs, and
// for the bottom strip; HUD_TROPHY is textured here though init does not show it.
void CScene_Level::start() {
  for (const char *name : HUD_TEXTURED)
    hud_.load_window(name);
  if (gTutorialRunning)
    hud_.load_window("HUD_TUTORIAL");
  for (const char *name : BOTTOM_SHOWN)
    hudBottom_.load_window(name);
}

// Unloads every window of all three managers, the close-ups included.
void CScene_Level::stop() {
  hud_.unload_all();
  hudBottom_.unload_all();
  closeUps_.unload_all();
}

// ---- pause and the small window operations --------------------------------

void CScene_Level::open_pause_window() {
  services_->show_game_window("WINDOW_PAUSE");
  pause();
}

// Back is shown before the shop window, and both bonus selections are cancelled so none stays
// armed under the shop.
void CScene_Level::open_shop_window() {
  services_->show_game_window("Back");
  services_->show_game_window("WINDOW_SHOP");
  services_->pause_level();
  cancel_destruction_selection();
  cancel_completion_selection();
}

// Static, so the shop can be closed through the services alone; the same two windows close and the
// level resumes.
void CScene_Level::close_shop_window(LEVEL_SCENE_SERVICES &services) {
  services.close_game_window("Back");
  services.close_game_window("WINDOW_SHOP");
  services.resume_level();
}

// Buying quick press recomputes the press cool-down when a press exists; every purchase refreshes
// the HUD counters.
void CScene_Level::on_shop_item_bought(int32_t item) {
  if (item == SHOP_QUICK_PRESS && press_)
    press_->compute_cool_down();
  refresh_hud_counters();
}

void CScene_Level::close_hud_windows() {
  hud_.close_all();
  hudBottom_.close_all();
}

// Each part is checked for null, so this also runs before init has built them; the tutorial
// refreshes only while it runs.
void CScene_Level::on_screen_width_changed(int32_t previousWidth) {
  for (VEX_GF::G_WINDOW_MANAGER *manager : {&hud_, &hudBottom_}) {
    manager->relayout_for_width(previousWidth);
    manager->refresh_all();
  }
  if (press_)
    press_->refresh_layout();
  if (tape_)
    tape_->relayout(previousWidth);
  if (field_)
    field_->shift_for_screen_width(previousWidth);
  if (gTutorialRunning && tutorial_)
    tutorial_->refresh();
}

void CScene_Level::move_effects(float dx, float dy) {
  if (effects_)
    effects_->move_all(dx, dy);
  if (bonusIcons_)
    bonusIcons_->move_all(dx, dy);
}

// A zero vector when there is no tape.
VEX::XS_VECTOR2 CScene_Level::first_tape_piece_position() const {
  return tape_ ? tape_->first_piece_position() : VEX::XS_VECTOR2();
}

// Lifts the tape's tutorial locks and restarts its feed before finishing the tutorial.
void CScene_Level::skip_tutorial() {
  tape_->set_tutorial_lock_a(false);
  tape_->set_tutorial_lock_b(false);
  tape_->reset_tutorial_locks(false);
  tape_->set_feed_stopped(false);
  if (tutorial_)
    tutorial_->finish();
  gTutorialRunning = false;
}

void CScene_Level::update_hand_piece() {
  if (!handPiece_)
    return;
  // The pointer is read once, so position and fit use the same point; off the field the piece is
  // always white.
  const VEX::XS_POINT pointer = services_->pointer_position();
  const float x = float(pointer.x);
  const float y = float(pointer.y);
  handPiece_->set_position(x, y);
  // Lit only where the click lays it as held: a piece the field would take
  // back is no fit.
  if (is_on_field(pointer.y) &&
      !field_->lays_piece(handPiece_.get(), pointer.x, pointer.y))
    handPiece_->set_grey();
  else
    handPiece_->set_white();
}

void CScene_Level::play_level(int32_t level) {
  // gCurrentLevel is what load_level reads, so it is set before the services start the level.
  gCurrentLevel = level;
  services_->start_level();
}

void CScene_Level::start_water_now() {
  if (WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription)
    inscription->start_flight();
  field_->scroll_to_start();
  field_->start_water();
}

bool CScene_Level::level_file_exists(int32_t level) const {
  // Level 3, for example, is looked up as xml/Levels/level_3.xml among the data files.
  return services_->data_file_exists("xml/Levels/level_" +
                                     std::to_string(level) + ".xml");
}

void CScene_Level::set_completion_lock(bool on) {
  // A resolved completion button is disabled exactly while the lock is on; without one only the
  // flag changes.
  completionLock_ = on;
  if (COMPLETION_BUTTON_PANEL *button = hudWindows_.completionButton)
    button->set_enabled(!on);
}

} // namespace game
