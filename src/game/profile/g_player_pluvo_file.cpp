// The profile's `player` element of players.xml: after the framework's five
// attributes come the counts, the story stage and two flags, then the
// children `trophies`, `shop` and `levels`.
//
// Kept as the file has always been: tutorialCompleted is saved "false"
// whatever it holds (the tutorial is offered again after a restart), and
// only whether any trophy is new is stored, so a load marks trophy 1 new.
// A `level` element's position, not its id, names its level.
#include <algorithm>
#include <pugixml.hpp>
#include <string>

#include "game/profile/g_player_pluvo.hpp"
#include "game/profile/saturating_count.hpp"

namespace game {
namespace {

// Reads prefix1, prefix2, ... up to the vector's size and brings each into 0..high. The caller's
// assign fixes how many attributes are looked for, and any beyond that are ignored.
void read_numbered(const pugi::xml_node &element, const char *prefix,
                   std::vector<int32_t> &values, int32_t high) {
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = read_bounded(
        element.attribute((prefix + std::to_string(i + 1)).c_str()), 0, high);
}

void write_numbered(pugi::xml_node element, const char *prefix,
                    const std::vector<int32_t> &values, size_t count) {
  // Always writes count attributes and pads with 0 past the vector's end: a copied profile with
  // empty shop levels writes every item as 0.
  for (size_t i = 0; i < count; ++i)
    element.append_attribute((prefix + std::to_string(i + 1)).c_str()) =
        i < values.size() ? values[i] : 0;
}

// Writes the text that as_bool reads back on load.
const char *bool_text(bool value) {
  return value ? "true" : "false";
}

std::unique_ptr<PLAYER_LEVEL_RECORD> read_level(const pugi::xml_node &element) {
  auto record = std::make_unique<PLAYER_LEVEL_RECORD>();
  record->id = element.attribute("id").as_int();
  // pugixml's as_bool answers false for a missing attribute. A level without lock therefore reads
  // as open, and one without usage flags reads them as cleared, unlike the true a fresh record
  // starts with.
  record->lock = element.attribute("lock").as_bool();
  record->score = read_count(element.attribute("score"));
  record->stars =
      read_bounded(element.attribute("stars"), 0, gPlayer_Pluvo::MAX_STARS);
  record->bonusesUsed = element.attribute("bonusesUsed").as_bool();
  record->pressUsed = element.attribute("pressUsed").as_bool();
  // Coins are renumbered 1, 2, ... in document order. write_level stores no numbers, only the
  // order, which is ascending running number and so collection order.
  int32_t number = 0;
  for (const pugi::xml_node coin : element.children("coin"))
    record->coins[++number] =
        COIN_RECORD{coin.attribute("x").as_int(), coin.attribute("y").as_int()};
  return record;
}

void write_level(pugi::xml_node element, const PLAYER_LEVEL_RECORD &record) {
  element.append_attribute("id") = record.id;
  element.append_attribute("lock") = bool_text(record.lock);
  element.append_attribute("score") = record.score;
  element.append_attribute("stars") = record.stars;
  element.append_attribute("bonusesUsed") = bool_text(record.bonusesUsed);
  element.append_attribute("pressUsed") = bool_text(record.pressUsed);
  for (const auto &[number, coin] : record.coins) {
    pugi::xml_node child = element.append_child("coin");
    child.append_attribute("x") = coin.x;
    child.append_attribute("y") = coin.y;
  }
}

} // namespace

void gPlayer_Pluvo::load(const pugi::xml_node &element) {
  // The framework part comes first, in the same order save_profile writes it.
  gPlayer::load(element);
  money = read_count(element.attribute("money"));
  score = read_count(element.attribute("score"));
  completion_bonuses = read_count(element.attribute("completionBonuses"));
  destruction_bonuses = read_count(element.attribute("destructionBonuses"));
  lastComicsShowed =
      read_bounded(element.attribute("lastComicsShowed"), 0, LAST_STORY_STAGE);
  tutorialCompleted = element.attribute("tutorialCompleted").as_bool();
  new_trophies.assign(TROPHY_COUNT, 0);
  if (element.attribute("isHadNewAchivements").as_bool())
    new_trophies[0] = 1;
  // Sizing each vector before reading fixes how many numbered attributes read_numbered looks for.
  trophy_counters.assign(TROPHY_COUNT, 0);
  read_numbered(element.child("trophies"), "trophy", trophy_counters,
                COUNT_LIMIT);
  shop_levels.assign(SHOP_ITEM_COUNT, 0);
  read_numbered(element.child("shop"), "item", shop_levels, SHOP_LEVEL_LIMIT);
  // The old records are cleared first, so positions restart at 1 and complete_level_records fills
  // in after the count read.
  levels.clear();
  int32_t level = 0;
  for (const pugi::xml_node child : element.child("levels").children("level"))
    levels[++level] = read_level(child);
  complete_level_records();
}

void gPlayer_Pluvo::save_profile(pugi::xml_node &element) const {
  gPlayer::save(element);
  element.append_attribute("money") = money;
  element.append_attribute("score") = score;
  element.append_attribute("completionBonuses") = completion_bonuses;
  element.append_attribute("destructionBonuses") = destruction_bonuses;
  element.append_attribute("lastComicsShowed") = lastComicsShowed;
  element.append_attribute("tutorialCompleted") = "false";
  element.append_attribute("isHadNewAchivements") =
      bool_text(has_new_trophies());
  write_numbered(element.append_child("trophies"), "trophy", trophy_counters,
                 TROPHY_COUNT);
  write_numbered(element.append_child("shop"), "item", shop_levels,
                 SHOP_ITEM_COUNT);
  pugi::xml_node list = element.append_child("levels");
  const int32_t records = static_cast<int32_t>(levels.size());
  // Writes records 1 .. count by key; a copied profile has none and writes an empty levels
  // element.
  for (int32_t level = 1; level <= records; ++level)
    if (const PLAYER_LEVEL_RECORD *record = level_record(level))
      write_level(list.append_child("level"), *record);
}

} // namespace game
