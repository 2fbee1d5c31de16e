/*
 * Keeps up to MAX_PLAYERS player records in a map keyed 1 .. count and mirrors them to players.xml
 * through a pugixml document. init builds the folder chain under the application-data folder and,
 * when the check on players.xml does not answer 1, writes a file holding one default player. load
 * reads the file back, capping the count and filling gaps with defaults, and save rebuilds the
 * document from the map and writes it whole. The trophy, money and score calls act on the record
 * whose index is gSavedCurrentPlayer, a global that save writes out and load overwrites.
 */
#include "game/profile/player_saves.hpp"

#include <sstream>

#include "PRIMITIVES/text_numbers.hpp"
#include "game/field/trophy_ids.hpp"
#include "game/profile/saturating_count.hpp"
#include "game/profile/statistics_file.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/game_config.hpp"

namespace game {

// Read by current_record and get_trophy to pick the record; save stores it as currentPlayer, and
// load replaces it with the file's value, 0 when the attribute is missing.
int32_t gSavedCurrentPlayer = 1;
PLAYER_SAVES *gPlayerSaves = nullptr;

namespace {

using VEX::XC_FILE_SYSTEM;

// True when exists answers 2 or make_path succeeds; make_path is tried only when exists answers
// anything else.
bool ensure_folder(const std::string &path) {
  return XC_FILE_SYSTEM::exists(path) == 2 || XC_FILE_SYSTEM::make_path(path);
}

// %g keeps six significant digits, so a volume of 0.5 is written as "0.5" and 0.123456789 as
// "0.123457".
std::string float_text(float value) {
  char text[64];
  VEX::format_c(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

bool write_text(const std::string &path, const std::string &bytes) {
  return VEX::write_whole_file(
      path, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

std::string numbered(const char *prefix, int32_t number) {
  return prefix + std::to_string(number);
}

// Writes the scalar fields as attributes, then a trophies child holding every trophy 1 ..
// TROPHY_COUNT (0 for one the map lacks), then a goods child holding only the items 1 .. MAX_GOODS
// that are present; map keys outside those ranges are not written.
void write_player(pugi::xml_node element, int32_t index,
                  const SAVED_PLAYER_RECORD &record) {
  element.append_attribute("id") = index;
  element.append_attribute("name") = pugi::as_utf8(record.name).c_str();
  element.append_attribute("money") =
      std::to_string(static_cast<uint32_t>(record.money)).c_str();
  element.append_attribute("score") = record.score;
  element.append_attribute("completionBonuses") = record.completion_bonuses;
  element.append_attribute("destructionBonuses") = record.destruction_bonuses;
  element.append_attribute("soundVolume") =
      float_text(record.sound_volume).c_str();
  element.append_attribute("musicVolume") =
      float_text(record.music_volume).c_str();
  element.append_attribute("isFullscreen") =
      record.fullscreen ? "true" : "false";
  element.append_attribute("isCustomCursor") =
      record.custom_cursor ? "true" : "false";
  pugi::xml_node trophies = element.append_child("trophies");
  for (int32_t trophy = 1; trophy <= TROPHY_COUNT; ++trophy) {
    const auto found = record.trophies.find(trophy);
    trophies.append_attribute(numbered("trophy", trophy).c_str()) =
        found == record.trophies.end() ? 0 : found->second;
  }
  if (record.goods.empty())
    return;
  pugi::xml_node goods = element.append_child("goods");
  for (int32_t item = 1; item <= PLAYER_SAVES::MAX_GOODS; ++item) {
    const auto found = record.goods.find(item);
    if (found != record.goods.end())
      goods.append_attribute(numbered("item", item).c_str()) = found->second;
  }
}

// Reads back what write_player wrote: a missing numeric attribute reads 0 and a missing flag
// false, an empty name keeps the default "Player", every trophy 1 .. TROPHY_COUNT gets an entry,
// and only goods attributes that exist become entries.
SAVED_PLAYER_RECORD read_player(const pugi::xml_node &element) {
  SAVED_PLAYER_RECORD record;
  const std::wstring name =
      pugi::as_wide(element.attribute("name").as_string());
  if (!name.empty())
    record.name = name;
  // Written unsigned; a value past the largest int keeps that limit.
  record.money = read_count(element.attribute("money"));
  record.score = element.attribute("score").as_int();
  record.completion_bonuses = element.attribute("completionBonuses").as_int();
  record.destruction_bonuses = element.attribute("destructionBonuses").as_int();
  record.sound_volume =
      VEX::text_to_float(element.attribute("soundVolume").as_string());
  record.music_volume =
      VEX::text_to_float(element.attribute("musicVolume").as_string());
  record.fullscreen = element.attribute("isFullscreen").as_bool();
  record.custom_cursor = element.attribute("isCustomCursor").as_bool();
  const pugi::xml_node trophies = element.child("trophies");
  for (int32_t trophy = 1; trophy <= TROPHY_COUNT; ++trophy)
    record.trophies[trophy] =
        trophies.attribute(numbered("trophy", trophy).c_str()).as_int();
  if (const pugi::xml_node goods = element.child("goods"))
    for (int32_t item = 1; item <= PLAYER_SAVES::MAX_GOODS; ++item)
      if (const pugi::xml_attribute held =
              goods.attribute(numbered("item", item).c_str()))
        record.goods[item] = held.as_int();
  return record;
}

// A fresh record with the config's starting bonus stocks and every trophy at 0; save and load use
// it for any index that has no record.
SAVED_PLAYER_RECORD default_player() {
  SAVED_PLAYER_RECORD record;
  const VEX::GAME_CONFIG &config = *VEX::fGetConfig();
  record.completion_bonuses = config.get_int("startingNumberOfCompletionBonus");
  record.destruction_bonuses =
      config.get_int("startingNumberOfDestructionBonus");
  for (int32_t trophy = 1; trophy <= TROPHY_COUNT; ++trophy)
    record.trophies[trophy] = 0;
  return record;
}

} // namespace

PLAYER_SAVES::PLAYER_SAVES() {
  gPlayerSaves = this;
  init();
}

PLAYER_SAVES::~PLAYER_SAVES() {
  // Cleared only while it still points here, so destroying an older store does not unhook a newer
  // one.
  if (gPlayerSaves == this)
    gPlayerSaves = nullptr;
}

std::string PLAYER_SAVES::players_path() const {
  return base_folder + "/Saves/players.xml";
}

std::string PLAYER_SAVES::statistics_path() const {
  return base_folder + "/Statistics/stat.txt";
}

void PLAYER_SAVES::init() {
  const std::string app_data = XC_FILE_SYSTEM::app_data_folder();
  // Without an application-data folder, base_folder stays empty, so save and
  // write_saved_statistics answer false and load reads nothing.
  if (app_data.empty())
    return;
  base_folder = app_data + "/Hollin";
  ensure_folder(base_folder);
  base_folder += "/Pluvo";
  ensure_folder(base_folder);
  for (const char *sub : {"/Saves", "/Statistics"}) {
    ensure_folder(base_folder + sub);
    // Saves of an instance killed mid-way leave their temporaries here.
    VEX::remove_stale_temporaries(base_folder + sub);
  }
  // count is reset first, so the default player lands at index 1 and the written file says
  // numberOfPlayers 1.
  if (XC_FILE_SYSTEM::exists(players_path()) != 1) {
    count = 0;
    create_default_player(1);
    save();
  }
}

void PLAYER_SAVES::create_default_player(int32_t index) {
  if (index > MAX_PLAYERS)
    return;
  players[index] = default_player();
  ++count;
}

bool PLAYER_SAVES::save() {
  document.reset();
  pugi::xml_node root = document.append_child("players");
  root.append_attribute("numberOfPlayers") = count;
  root.append_attribute("currentPlayer") = gSavedCurrentPlayer;
  // Indices 1 .. count are written in order; an index missing from the map is written as a default
  // player, and map entries above count are not written at all.
  for (int32_t index = 1; index <= count; ++index) {
    const auto found = players.find(index);
    write_player(root.append_child("player"), index,
                 found == players.end() ? default_player() : found->second);
  }
  // The document is built before this check, so without a folder it still holds the players, but
  // nothing is written and the answer is false.
  if (base_folder.empty())
    return false;
  std::ostringstream bytes;
  document.save(bytes, "\t", pugi::format_indent, pugi::encoding_utf8);
  return write_text(players_path(), bytes.str());
}

void PLAYER_SAVES::load() {
  players.clear();
  document.reset();
  if (!base_folder.empty())
    document.load_file(players_path().c_str());
  const pugi::xml_node root = document.child("players");
  // Capped at MAX_PLAYERS; a missing file or attribute gives 0. For example, numberOfPlayers 12
  // gives a count of 8.
  count = std::min(root.attribute("numberOfPlayers").as_int(), MAX_PLAYERS);
  gSavedCurrentPlayer = root.attribute("currentPlayer").as_int();
  for (const pugi::xml_node element : root.children("player")) {
    const int32_t id = element.attribute("id").as_int();
    // The first element whose id exceeds count ends the read, so no element after it is looked at;
    // ids below 1 are skipped, and a repeated id keeps the later element.
    if (id > count)
      break;
    if (id >= 1)
      players[id] = read_player(element);
  }
  for (int32_t index = 1; index <= count; ++index)
    if (players.find(index) == players.end())
      players[index] = default_player();
}

SAVED_PLAYER_RECORD *PLAYER_SAVES::get_player(int32_t index) {
  const auto found = players.find(index);
  return found == players.end() ? nullptr : &found->second;
}

SAVED_PLAYER_RECORD *PLAYER_SAVES::current_record() {
  return get_player(gSavedCurrentPlayer);
}

void PLAYER_SAVES::set_trophy(int32_t trophy, int32_t value) {
  if (SAVED_PLAYER_RECORD *record = current_record())
    record->trophies[trophy] = value;
}

// Looks the player up directly because current_record is not const; a missing player or trophy
// reads 0.
int32_t PLAYER_SAVES::get_trophy(int32_t trophy) const {
  const auto player = players.find(gSavedCurrentPlayer);
  if (player == players.end())
    return 0;
  const auto found = player->second.trophies.find(trophy);
  return found == player->second.trophies.end() ? 0 : found->second;
}

void PLAYER_SAVES::add_money(int32_t amount) {
  // saturating_add keeps the sum within 0 .. INT32_MAX, so a negative amount cannot take money
  // below 0.
  if (SAVED_PLAYER_RECORD *record = current_record())
    record->money = saturating_add(record->money, amount);
}

void PLAYER_SAVES::add_score(int32_t amount) {
  if (SAVED_PLAYER_RECORD *record = current_record())
    record->score = saturating_add(record->score, amount);
}

bool write_saved_statistics(const PLAYER_SAVES &store, int32_t pack,
                            int32_t level, int32_t completion_uses,
                            int32_t destruction_uses, int32_t press_uses,
                            int32_t seconds) {
  if (store.get_base_folder().empty())
    return false;
  const std::string text =
      "\n\n" + level_statistics_lines(pack, level, completion_uses,
                                      destruction_uses, press_uses, seconds);
  return write_text(store.statistics_path(), text);
}

} // namespace game
