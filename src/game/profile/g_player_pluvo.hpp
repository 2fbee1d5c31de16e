// The game's player profile: the framework's settings (name, volumes,
// cursor, screen mode) plus the player's progress - money, total score,
// bonus stocks, story stage, trophy progress, shop purchases and one record
// per level. A passive holder: the level scene, the shop, the trophies and
// the menus read and change it; it reaches players.xml only when the player
// list is saved.
//
// Money, score, stocks and counters never go below 0 or wrap past the
// largest int (saturating_count.hpp); values read from the file are brought
// into range the same way, stars into 0..3. Queries about a level without a
// record answer 0 or false and never create one. Main thread only.
//
// Sections of the sources: g_player_pluvo.cpp (state and queries),
// g_player_pluvo_file.cpp (the `player` element), statistics_file.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/g_player.hpp"
#include "game/field/shop_items.hpp"
#include "game/field/trophy_ids.hpp"
#include "game/profile/player_level_record.hpp"

namespace game {

class gPlayer_Pluvo : public VEX_GF::gPlayer {
public:
  static constexpr int32_t LEVELS_PER_WORLD = 15;
  static constexpr int32_t LEVEL_COUNT = 45;
  static constexpr int32_t MAX_STARS = 3;
  static constexpr int32_t LAST_STORY_STAGE = 4;

  gPlayer_Pluvo();
  explicit gPlayer_Pluvo(const std::wstring &name);
  // Only the five framework attributes are read; nothing in the game uses it.
  explicit gPlayer_Pluvo(const pugi::xml_node &element);
  // The settings and the plain counts only: the copy has empty shop levels
  // and new-trophy flags and no level records. The options window keeps
  // such a copy to put the settings back on Cancel.
  gPlayer_Pluvo(const gPlayer_Pluvo &other);
  gPlayer_Pluvo &operator=(const gPlayer_Pluvo &) = delete;
  ~gPlayer_Pluvo() override;

  // Fresh progress: levels 1 to 45 with only level 1 open.
  void reset();

  // The whole element (the framework part first).
  void load(const pugi::xml_node &element) override;
  void reserved_hook_one() override {}
  void reserved_hook_two() override {}
  // The whole element; what the player list writes.
  virtual void save_profile(pugi::xml_node &element) const;

  // ---- queries --------------------------------------------------------
  int32_t world_count() const;
  int32_t last_open_level() const;
  bool is_world_open(int32_t world) const;
  bool is_level_locked(int32_t level) const;
  int32_t level_score(int32_t level) const;
  int32_t level_stars(int32_t level) const;
  int32_t total_score() const;
  int32_t total_stars() const;
  int32_t count_two_star_levels() const;
  int32_t count_three_star_levels() const;
  // Won levels, of 1 .. last_open_level, that every win at or above the best
  // score used a bonus (the press) on.
  int32_t count_levels_bonuses_used() const;
  int32_t count_levels_press_used() const;
  int32_t world_stars(int32_t world) const;
  int32_t world_medals(int32_t world) const;
  bool has_new_trophies() const;
  int32_t current_pack() const;
  // True while only level 1 is open and unscored; once true, true for the
  // life of the object.
  bool is_new_game() const;
  PLAYER_LEVEL_RECORD *level_record(int32_t level) const;
  PLAYER_LEVEL_RECORD *current_level_record() const;

  // ---- updates --------------------------------------------------------
  void clear_new_trophies();
  // Plays "sound_get_trophy" and marks trophy n (1 to 18) new; the caller
  // pays the reward.
  void award_trophy(int32_t trophy);
  // A win on the record of gCurrentLevel: its score and stars as given, the
  // usage flags (a win without bonuses or the press clears them for good);
  // opens the next level and answers the new total score. Which win reaches
  // the record, and with how many stars, the level's result decides
  // (compute_result): the profile stores what it is told.
  int32_t store_level_result(int32_t level_score, int32_t level_stars,
                             bool bonuses_used, bool press_used);
  // The stars of gCurrentLevel's record, as given; nothing else changes.
  void set_level_stars(int32_t level_stars);
  // Logs a coin that paid out on gCurrentLevel; nothing reads the log.
  void add_collected_coin(int32_t x, int32_t y);
  // Saturating changes (amount may be negative; the value stays in
  // 0..INT32_MAX).
  void add_money(int64_t amount);
  void add_score(int64_t amount);
  void add_completion_bonuses(int64_t amount);
  void add_destruction_bonuses(int64_t amount);
  // Trophy 1 to 18; others are ignored.
  void add_trophy_progress(int32_t trophy, int64_t amount);
  int32_t trophy_progress(int32_t trophy) const;
  int32_t shop_level(int32_t item) const;
  void set_shop_level(int32_t item, int32_t level);
  bool is_trophy_new(int32_t trophy) const;

  // Writes stat.txt in the per-user folder for the level just won; a
  // failure is reported and the game goes on.
  void write_statistics(int32_t level, int32_t completion_uses,
                        int32_t destruction_uses, int32_t press_uses,
                        int32_t seconds) const;

  int32_t money = 0;
  int32_t score = 0;
  int32_t completion_bonuses = 0;
  int32_t destruction_bonuses = 0;
  // The last comic shown, 0 to 4.
  int32_t lastComicsShowed = 0;
  bool tutorialCompleted = false;
  // Index n - 1 for trophy or item n.
  std::vector<int32_t> trophy_counters;
  std::vector<int32_t> shop_levels;
  std::vector<int32_t> new_trophies;
  std::map<int32_t, std::unique_ptr<PLAYER_LEVEL_RECORD>> levels;

private:
  // A record as a fresh profile has it: locked, but for level 1.
  static std::unique_ptr<PLAYER_LEVEL_RECORD> fresh_level_record(int32_t level);
  // A file with fewer records than the campaign has levels would leave
  // the levels after them out of reach: they get fresh records.
  void complete_level_records();
  // Counts the levels 1 .. last_open_level that pass the test.
  template <typename TEST> int32_t count_open_levels(TEST test) const;

  mutable bool new_game_latch = false;
};

// A fresh profile of that name: the maker the game installs in its player
// list.
std::unique_ptr<gPlayer_Pluvo> make_profile(const std::wstring &name);

// The current player of the game's list, or null.
gPlayer_Pluvo *current_profile();

} // namespace game
