// An older store of player profiles with a file of its own,
// "<application data>/Hollin/Pluvo/Saves/players.xml", and a statistics file
// "Statistics/stat.txt" beside it. The running game keeps its players in
// gPlayer_Pluvo profiles and never builds this store; it is kept whole so
// that files written by it can still be read.
//
// Both files are written whole or not at all. A file whose `player` ids skip
// an index below the count gets default players for the gaps, so every index
// 1 .. count has a record. Without an application-data folder the store
// stays empty and writes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>

namespace game {

struct SAVED_PLAYER_RECORD {
  std::wstring name = L"Player";
  int32_t money = 0;
  int32_t score = 0;
  int32_t completion_bonuses = 0;
  int32_t destruction_bonuses = 0;
  float sound_volume = 0.5f;
  float music_volume = 0.5f;
  bool fullscreen = true;
  bool custom_cursor = true;
  // Trophy 1..18 -> progress.
  std::map<int32_t, int32_t> trophies;
  // Item number -> what is held; only items 1..18 are read and written.
  std::map<int32_t, int32_t> goods;
};

class PLAYER_SAVES {
public:
  static constexpr int32_t MAX_PLAYERS = 8;
  static constexpr int32_t MAX_GOODS = 18;

  PLAYER_SAVES();
  ~PLAYER_SAVES();
  PLAYER_SAVES(const PLAYER_SAVES &) = delete;
  PLAYER_SAVES &operator=(const PLAYER_SAVES &) = delete;

  // Creates the folders and, when there is no file yet, one default player
  // saved at once.
  void init();
  // False when the file could not be written whole.
  bool save();
  void load();
  // Only for an index of at most 8.
  void create_default_player(int32_t index);

  // On the record of gSavedCurrentPlayer; nothing without one.
  void set_trophy(int32_t trophy, int32_t value);
  int32_t get_trophy(int32_t trophy) const;
  void add_money(int32_t amount);
  void add_score(int32_t amount);

  SAVED_PLAYER_RECORD *get_player(int32_t index);
  int32_t get_count() const { return count; }
  const std::string &get_base_folder() const { return base_folder; }
  std::string players_path() const;
  std::string statistics_path() const;
  const pugi::xml_document &get_document() const { return document; }

private:
  SAVED_PLAYER_RECORD *current_record();

  pugi::xml_document document;
  int32_t count = 0;
  std::map<int32_t, SAVED_PLAYER_RECORD> players;
  std::string base_folder;
};

// The index of the store's current player; the game's start sets it to 1.
extern int32_t gSavedCurrentPlayer;
// The live store: set by its constructor, cleared by its destructor.
extern PLAYER_SAVES *gPlayerSaves;

// Replaces the store's Statistics/stat.txt; false when it could not be
// written (nothing is written then).
bool write_saved_statistics(const PLAYER_SAVES &store, int32_t pack,
                            int32_t level, int32_t completion_uses,
                            int32_t destruction_uses, int32_t press_uses,
                            int32_t seconds);

} // namespace game
