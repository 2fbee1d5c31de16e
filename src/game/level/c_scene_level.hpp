// One running level, from the field's scroll-in to its end: the level
// description, the field, the tape, the press, the hand piece, the effects,
// the tutorial of levels 1 and 2 and three window managers of its own (the
// HUD over the field, the bottom strip, the pack close-ups). The game
// application makes it through the level scene maker, restarts it for the
// same or the next level and deletes it when the player leaves.
//
// The scene is the field's FIELD_HOST, the press's PRESS_HOST and the tape's
// TAPE_HOST through three small adapters; all three reach the game through
// the scene's LEVEL_SCENE_SERVICES.
//
// A level file that cannot be read does not give an empty level that can
// never be won: init and restart report the description's error and the
// scene answers not playable, so the application returns to the menus.
//
// Sections: c_scene_level.cpp (life cycle, pause and the small window
// operations), c_scene_level_frame.cpp (update, water timer, drawing,
// pointer and key release), c_scene_level_windows.cpp (HUD counters, hiding
// and showing the interface), c_scene_level_winning.cpp (winning, the
// result, the close-up and the trophies), c_scene_level_bonuses.cpp (the
// destruction and completion bonuses), c_scene_level_input.cpp (clicks,
// keys and the placement rewards), c_scene_level_hosts.cpp (the adapters),
// c_scene_level_tutorial.cpp (the tutorial's gates and step ends).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/g_window_manager.hpp"
#include "game/field/field_host.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/pipe_press.hpp"
#include "game/field/press_host.hpp"
#include "game/field/shop_items.hpp"
#include "game/field/trophy_ids.hpp"
#include "game/field_view/bonus_icon_effects.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "game/level/level_hud_panels.hpp"
#include "game/level/level_hud_windows.hpp"
#include "game/level/level_scene_services.hpp"
#include "game/level/level_tutorial.hpp"
#include "game/level/rules/level_result.hpp"
#include "game/level/tape.hpp"
#include "game/shell/c_scene.hpp"

namespace game {

enum LEVEL_STATE : int32_t {
  LEVEL_STATE_PLAYING = 0,
  LEVEL_STATE_INTRO = 1,
  LEVEL_STATE_WON = 2,
  LEVEL_STATE_CLOSE_UP = 3,
};

class CScene_Level : public LEVEL_SCENE {
public:
  // The services are not owned and outlive the scene; null means the
  // running game's.
  explicit CScene_Level(LEVEL_SCENE_SERVICES *services = nullptr);
  ~CScene_Level() override;
  CScene_Level(const CScene_Level &) = delete;
  CScene_Level &operator=(const CScene_Level &) = delete;

  // Installs the maker of this scene as the application's level scene
  // maker.
  static void install_maker();

  // ---- life cycle (c_scene_level.cpp) ------------------------------------
  void init() override;
  void restart() override;
  void start() override;
  void stop() override;
  // False after a level file that could not be read; load_error says why.
  bool is_playable() const override {
    return loadError_.empty() && hudComplete_;
  }
  const std::string &load_error() const { return loadError_; }

  void pause() override { paused = 1; }
  void resume() override { paused = 0; }
  void open_pause_window() override;
  void open_shop_window();
  // Closes the shop over the running level and resumes it.
  static void close_shop_window(LEVEL_SCENE_SERVICES &services);
  void on_shop_item_bought(int32_t item);
  void close_hud_windows() override;
  void on_screen_width_changed(int32_t previousWidth) override;
  void move_effects(float dx, float dy);
  VEX::XS_VECTOR2 first_tape_piece_position() const;
  void skip_tutorial();
  // The hand piece follows the pointer, grey where it cannot be placed.
  void update_hand_piece();
  // Operations the running game never calls.
  void play_level(int32_t level);
  void start_water_now();
  bool level_file_exists(int32_t level) const;

  // Bonus selections (cleared on a restart).
  void cancel_destruction_selection();
  void cancel_completion_selection();

  // Tutorial locks.
  void set_press_lock(bool on) { pressLock_ = on; }
  void set_tape_lock(bool on) { tapeLock_ = on; }
  void set_destruction_lock(bool on) { destructionLock_ = on; }
  void set_completion_lock(bool on);

  // ---- frame (c_scene_level_frame.cpp) -----------------------------------
  void update() override;
  void render() override;
  void on_pointer_move() override;
  void on_key_up(int32_t key) override;

  // ---- windows (c_scene_level_windows.cpp) -------------------------------
  void refresh_hud_counters() override;
  void hide_interface();
  void show_interface();

  // Read access for the HUD, the harness and tests.
  int32_t state() const { return state_; }
  void set_state(int32_t state) { state_ = state; }
  int32_t level_time() const { return levelTime_; }
  int32_t water_timer() const { return waterTimer_; }
  int32_t press_uses() const { return pressUses_; }
  const LEVEL_RESULT &result() const { return result_; }
  LEVEL_DESCRIPTION *description() const { return description_.get(); }
  LEVEL_FIELD *field() const { return field_.get(); }
  TAPE *tape() const { return tape_.get(); }
  PIPE_PRESS *press() const { return press_.get(); }
  LEVEL_TUTORIAL *tutorial() const { return tutorial_.get(); }
  PIPE_PIECE *hand_piece() const { return handPiece_.get(); }
  bool has_piece_in_hand() const { return pieceInHand_; }
  int32_t hand_mode() const { return handMode_; }
  GAME_EFFECTS *effects() const { return effects_.get(); }
  BONUS_ICON_EFFECTS *bonus_icons() const { return bonusIcons_.get(); }
  VEX_GF::G_WINDOW_MANAGER &hud() { return hud_; }
  VEX_GF::G_WINDOW_MANAGER &hud_bottom() { return hudBottom_; }
  VEX_GF::G_WINDOW_MANAGER &close_ups() { return closeUps_; }
  const LEVEL_HUD_WINDOWS &hud_windows() const { return hudWindows_; }
  LEVEL_SCENE_SERVICES &services() { return *services_; }
  bool press_lock() const { return pressLock_; }
  bool tape_lock() const { return tapeLock_; }
  bool destruction_lock() const { return destructionLock_; }
  bool completion_lock() const { return completionLock_; }

  // ---- winning (c_scene_level_winning.cpp) -------------------------------
  // Every caller passes true: the level is won, its result recorded, and
  // the water runs through the network.
  void win_level(bool solved);
  void compute_result();
  // The finish window with the result; the water sound stops.
  virtual void finish_level();
  // The pack's close-up after the water of every fifth level; a pack
  // without one finishes at once.
  virtual void open_close_up();
  void close_close_up();
  // A close-up has closed: won again, and finished.
  void close_up_closed();
  virtual void add_collected_money(int32_t amount);

  // ---- trophies (c_scene_level_winning.cpp) ------------------------------
  virtual void add_trophy_progress(int32_t trophy, int32_t amount);
  void set_trophy_progress(int32_t trophy, int32_t value);
  void reward_trophy(int32_t trophy, int32_t rank);
  int32_t trophy_progress(int32_t trophy) const;

  // ---- bonuses (c_scene_level_bonuses.cpp) -------------------------------
  int32_t destruction_bonus_cap() const;
  int32_t completion_bonus_cap() const;
  // 0 none, 1 the completion piece, 2 destruction; refused with a piece in
  // hand or without a bonus of the kind.
  void set_hand_mode(int32_t mode);
  // 1 takes or drops the completion piece, 2 destroys the selected cell.
  void use_bonus(int32_t kind);
  // Arms the completion piece for the gap, with its confirm button beside
  // it (the shop button with no bonus left), only where the field offers
  // the piece there; any other gap refuses the click.
  void select_for_completion(int32_t x, int32_t y);
  // Selects the cell for the destruction bonus, with its confirm button
  // beside it (the shop button with no bonus left); false, with nothing
  // done, while the destruction lock holds or the level's intro runs.
  bool select_for_destruction(int32_t x, int32_t y);
  // The confirm button: lays the completion piece on the selected gap.
  void apply_completion_piece();
  // One bonus of the hand mode spent, or given back under its cap.
  void spend_bonus(bool spent);
  PIPE_PIECE *completion_piece() const { return completionPiece_.get(); }

  // ---- input (c_scene_level_input.cpp) -----------------------------------
  void on_key_down(int32_t key) override;
  // A piece of the type and angle put into the hand as if taken from the
  // tape: how tools and tests play a known solution. Refused (false) while
  // a piece is in hand.
  bool carry_piece(int32_t type, int32_t angle);

  // What the HUD windows reach of the scene.
  LEVEL_HUD_HOST &hud_host();

  // ---- tutorial hooks (c_scene_level_tutorial.cpp) -----------------------
  // The tutorial runs, is not finished and shows that step.
  bool tutorial_at(int32_t step) const;
  // The cell is the one arrow 1 or 2 of the tutorial's step points at.
  bool tutorial_points_at(int32_t arrow, const VEX::XS_POINT &cell) const;

protected:
  class FIELD_SIDE;
  class PRESS_SIDE;
  class TAPE_SIDE;

  // The level file of gCurrentLevel into the description; false (the error
  // kept and reported) when it cannot be read.
  bool load_level();
  void reset_play_values();
  void drop_hand_piece();
  void feed_level_times_to_gauge();
  // Clicks (c_scene_level_input.cpp).
  void developer_key(int32_t key);
  void right_click();
  void left_click(int32_t px, int32_t py);
  void click_with_piece(int32_t px, int32_t py);
  void click_without_piece(int32_t px, int32_t py);
  void place_hand_piece(int32_t px, int32_t py);
  // What an empty-handed click on a cell of the grid came to.
  enum class FIELD_ANSWER {
    ACTED,            // selected, laid, or refused with the "wrong" sound
    NOT_ACTED,        // nothing done, nothing told
    HELD_BY_TUTORIAL, // the tutorial's step waits for another cell
  };
  // The selections for the bonuses and the armed hand's completion piece.
  FIELD_ANSWER click_field_empty_handed(const VEX::XS_POINT &cell);
  // The field shows something there that a click is meant for: a pipe (one
  // laid, the level's own, a pump), what the destruction bonus can blast,
  // an open connection, or a pump's free side marked as one.
  bool shows_something_to_click(const VEX::XS_POINT &cell) const;
  // The armed click on a gap: lays the completion piece there.
  FIELD_ANSWER place_completion_piece(const VEX::XS_POINT &gap);
  void take_piece_from_tape(int32_t key);
  // What every refused click tells the player: "sound_tube_wrong"; whatever
  // was in hand stays there.
  void refuse_click();
  // Placement rewards shared by the hand and the completion piece.
  void connect_equipment();
  void score_pipe(int32_t type, const VEX::XS_VECTOR2 &centre);
  void reward_bonus_piece(const VEX::XS_VECTOR2 &centre);
  void empty_hand();
  VEX::XS_POINT cell_under(int32_t px, int32_t py) const;
  // Bonuses (c_scene_level_bonuses.cpp).
  void hide_confirm_buttons(bool shop_and_destruction_only);
  // The completion piece laid on the gap and accounted, for the armed click
  // and the confirm button alike; where the field would not lay it there,
  // nothing is laid and the click is refused. Needs the completion piece
  // (hand mode 1): its callers lay only while they hold it.
  void lay_completion_piece(const VEX::XS_POINT &gap);
  // Tutorial gates and step ends (c_scene_level_tutorial.cpp).
  bool tutorial_allows_placement(const VEX::XS_POINT &cell) const;
  void tutorial_after_placement();
  void tutorial_after_press_hand_over();
  // A destruction or completion selection of the cell is allowed by the
  // tutorial's step.
  bool tutorial_allows_destruction_at(const VEX::XS_POINT &cell) const;
  bool tutorial_allows_completion_at(const VEX::XS_POINT &cell) const;

  LEVEL_SCENE_SERVICES *services_;
  std::unique_ptr<FIELD_SIDE> fieldSide_;
  std::unique_ptr<PRESS_SIDE> pressSide_;
  std::unique_ptr<TAPE_SIDE> tapeSide_;

  std::unique_ptr<LEVEL_DESCRIPTION> description_;
  std::unique_ptr<LEVEL_FIELD> field_;
  std::unique_ptr<PIPE_PRESS> press_;
  std::unique_ptr<PIPE_PIECE> handPiece_;
  // The completion piece has its own place: a tape piece taken in hand mode
  // 1 (tutorial step 6) must not take it over.
  std::unique_ptr<PIPE_PIECE> completionPiece_;
  std::unique_ptr<LEVEL_HUD_HOST> hudHost_;
  bool pieceInHand_ = false;
  int32_t handMode_ = 0;
  int32_t levelTime_ = 0;
  int32_t completionUses_ = 0;
  int32_t destructionUses_ = 0;
  int32_t pressUses_ = 0;
  bool destructionSelection_ = false;
  int32_t destructionX_ = -1;
  int32_t destructionY_ = -1;
  bool completionSelection_ = false;
  int32_t completionX_ = -1;
  int32_t completionY_ = -1;
  int32_t waterTimer_ = 0;
  LEVEL_RESULT result_;
  std::unique_ptr<GAME_EFFECTS> effects_;
  std::unique_ptr<BONUS_ICON_EFFECTS> bonusIcons_;
  std::unique_ptr<LEVEL_TUTORIAL> tutorial_;
  std::unique_ptr<TAPE> tape_;
  VEX_GF::G_WINDOW_MANAGER hud_;
  VEX_GF::G_WINDOW_MANAGER hudBottom_;
  VEX_GF::G_WINDOW_MANAGER closeUps_;
  // Resolved when init builds the HUD windows.
  LEVEL_HUD_WINDOWS hudWindows_;
  // The close-up open_close_up showed; null before and without one.
  CLOSE_UP_PANEL *closeUp_ = nullptr;
  bool pressLock_ = false;
  bool tapeLock_ = false;
  bool destructionLock_ = false;
  bool completionLock_ = false;
  int32_t state_ = LEVEL_STATE_INTRO;
  std::string loadError_;
  // False when a window of the HUD was left out (the player was told): a
  // level without, say, its pause panel could not be left.
  bool hudComplete_ = true;
};

} // namespace game
