// Winning a level and its trophies: the result computed and recorded once
// the path is complete, the water run, the pack close-up, the finish
// window; trophy counters raised and set, ranks rewarded with money and the
// pop-up. The rules themselves live in game/level/rules; this file is the
// scene's side of them, over the current player's profile.
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/close_up_window.hpp"
#include "game/level/hud/hud_panel_trophy.hpp"
#include "game/level/level_windows.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_state.hpp"

namespace game {

namespace {

// The player, the configuration and the HUD as the rules of winning and
// trophies see them; without a player the counters read 0 and nothing is
// kept.
class SCENE_RESULT_HOST : public RESULT_HOST {
public:
  // Reads the player's profile once, when the host is made; each scene method below builds a fresh
  // host for its call, so the pointer is the profile current at that moment, and every
  // player-backed member falls back to 0 or does nothing when it is null.
  explicit SCENE_RESULT_HOST(CScene_Level &scene)
      : scene(scene), player(scene.services().profile()) {}

  int32_t config_int(const std::string &key) const override {
    return scene.services().config_int(key);
  }
  int32_t trophy_counter(int32_t trophy) const override {
    return player ? player->trophy_progress(trophy) : 0;
  }
  void set_trophy_counter(int32_t trophy, int32_t value) override {
    // Trophies are numbered from 1, so trophy 3 writes trophy_counters[2]; a number below 1 or
    // past the counter list changes nothing.
    if (player && trophy >= 1 &&
        trophy <= int32_t(player->trophy_counters.size()))
      player->trophy_counters[trophy - 1] = value;
  }
  void award_trophy(int32_t trophy) override {
    if (player)
      player->award_trophy(trophy);
  }
  void add_player_money(int32_t amount) override {
    if (player)
      player->add_money(amount);
  }
  // Fills the trophy panel first and only then shows the "HUD_TROPHY" window; without the panel no
  // pop-up appears at all.
  void show_trophy_popup(int32_t trophy, int32_t rank) override {
    HUD_PANEL_TROPHY *popup = scene.hud_windows().trophyPopup;
    if (!popup)
      return;
    popup->show_trophy(trophy, rank);
    scene.hud().show("HUD_TROPHY");
  }
  void refresh_hud_counters() override { scene.refresh_hud_counters(); }
  // The stars already stored for the level being played, before this result is recorded.
  int32_t recorded_stars() const override {
    return player ? player->level_stars(gCurrentLevel) : 0;
  }
  void store_level_result(int32_t score, int32_t stars, bool bonuses,
                          bool pressed) override {
    if (player)
      player->store_level_result(score, stars, bonuses, pressed);
  }
  void set_level_stars(int32_t stars) override {
    if (player)
      player->set_level_stars(stars);
  }
  int32_t total_score() const override {
    return player ? player->total_score() : 0;
  }
  int32_t total_stars() const override {
    return player ? player->total_stars() : 0;
  }
  int32_t count_two_star_levels() const override {
    return player ? player->count_two_star_levels() : 0;
  }
  int32_t count_three_star_levels() const override {
    return player ? player->count_three_star_levels() : 0;
  }
  int32_t count_levels_bonuses_used() const override {
    return player ? player->count_levels_bonuses_used() : 0;
  }
  int32_t count_levels_press_used() const override {
    return player ? player->count_levels_press_used() : 0;
  }
  // Comes from the field rather than the profile, so it answers even without a player.
  int32_t start_network_size() const override {
    return scene.field()->start_network_size();
  }
  void write_statistics(int32_t level, int32_t completion, int32_t destruction,
                        int32_t press, int32_t seconds) override {
    scene.services().write_statistics(level, completion, destruction, press,
                                      seconds);
  }
  void save_players() override { scene.services().save_players(); }

private:
  CScene_Level &scene;
  gPlayer_Pluvo *player;
};

std::string close_up_name() {
  return close_up_window_name(gCurrentLevel / 5);
}

} // namespace

// Every win, solved or not, resets the water inscription and sets the state to won; only a solved
// path goes on to the result, the pause and the water run.
void CScene_Level::win_level(bool solved) {
  if (WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription)
    inscription->reset();
  state_ = LEVEL_STATE_WON;
  if (!solved)
    return;
  // When all levels are open the result is not computed, so nothing is recorded for this win.
  if (!services_->all_levels_open())
    compute_result();
  // The level is paused before the water starts, so the water runs while the level is paused.
  services_->pause_level();
  field_->start_water();
}

// Gathers the level's timers, star limits, shop level and bonus uses for the rules; the won flag
// reads state_, which win_level has already set to won before calling here.
void CScene_Level::compute_result() {
  SCENE_RESULT_HOST host(*this);
  WIN_FACTS facts;
  facts.level = gCurrentLevel;
  facts.waterMs = waterTimer_;
  facts.levelTimeMs = levelTime_;
  facts.timeFor3Stars = description_->data().timeFor3Stars;
  facts.timeFor2Stars = description_->data().timeFor2Stars;
  facts.starItemLevel = services_->shop_level(SHOP_PATIENT_STARS);
  facts.completionUses = completionUses_;
  facts.destructionUses = destructionUses_;
  facts.pressUses = pressUses_;
  game::compute_result(host, facts, state_ == LEVEL_STATE_WON, result_);
}

// Drops both bonus selections and ends a running tutorial before the finish window opens, and
// swaps the water-flow sound for the finish sound.
void CScene_Level::finish_level() {
  if (WATER_INSCRIPTION_PANEL *inscription = hudWindows_.waterInscription)
    inscription->reset();
  cancel_destruction_selection();
  cancel_completion_selection();
  if (gTutorialRunning && tutorial_)
    tutorial_->finish();
  services_->show_game_window("WINDOW_FINISH");
  services_->stop_sound("sound_water_flow");
  services_->play_sound("sound_level_finished", false, 0.0f, 0.0f);
}

void CScene_Level::open_close_up() {
  // The close-ups are built once per scene; each opening starts its window
  // from its layout again.
  if (closeUps_.all_windows().empty())
    closeUps_.load_windows(CLOSE_UP_LIST);
  // The pack is the level divided by 5, so levels 10 to 14 all give pack 2.
  closeUp_ = show_pack_close_up(closeUps_, gCurrentLevel / 5);
  if (!closeUp_) {
    // A pack without its close-up would leave the level paused for ever.
    state_ = LEVEL_STATE_WON;
    finish_level();
    return;
  }
  // Set only after the close-up was found and shown; the close-up's own closing later sets the
  // state back to won.
  state_ = LEVEL_STATE_CLOSE_UP;
}

// Closes the window named after the current level's pack, then unloads the whole close-up list.
void CScene_Level::close_close_up() {
  closeUps_.close(close_up_name());
  closeUps_.unload_all();
}

// Reached through the close-up's on_closed via its host; restores the won state before finishing,
// as the missing-close-up path does.
void CScene_Level::close_up_closed() {
  state_ = LEVEL_STATE_WON;
  finish_level();
}

// Adds only to this level's result; the player's money is not touched here.
void CScene_Level::add_collected_money(int32_t amount) {
  services_->play_sound("sound_money_received", false, 0.0f, 0.0f);
  result_.moneyCollected += amount;
}

// Builds a fresh host so the trophy rules act on the current profile and HUD.
void CScene_Level::add_trophy_progress(int32_t trophy, int32_t amount) {
  SCENE_RESULT_HOST host(*this);
  game::add_trophy_progress(host, trophy, amount);
}

void CScene_Level::set_trophy_progress(int32_t trophy, int32_t value) {
  SCENE_RESULT_HOST host(*this);
  game::set_trophy_progress(host, trophy, value);
}

void CScene_Level::reward_trophy(int32_t trophy, int32_t rank) {
  SCENE_RESULT_HOST host(*this);
  game::reward_trophy(host, trophy, rank);
}

// Reads the profile directly with the same fallback as the host: 0 without a player.
int32_t CScene_Level::trophy_progress(int32_t trophy) const {
  const gPlayer_Pluvo *player = services_->profile();
  return player ? player->trophy_progress(trophy) : 0;
}

} // namespace game
