// What a session leaves in the per-user folder, read back after the game
// has ended: the players and their records in players.xml, the statistics
// of stat.txt, and any name a whole-or-nothing save would not leave.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playthrough_tests {

// The file's bytes; empty when it cannot be read.
std::string file_text(const std::string &path);

// "<data home>/Vexlund/Flumara".
std::string game_folder(const std::string &data_home);

struct SAVED_PLAYER {
  bool parsed = false;
  std::string name;
  int32_t money = -1;
  int32_t levels_won = 0;
  int32_t bought_item_level = 0;
};

// The current player of players.xml (parsed false when the file is missing
// or does not parse).
SAVED_PLAYER read_current_player(const std::string &folder,
                                 int32_t bought_item);
// The value after "Level: " in stat.txt; 0 without one.
int32_t statistics_level(const std::string &folder);
// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> folder_files(const std::string &folder);
// Names in the folder that are neither a save nor a kept damaged copy.
std::vector<std::string> stray_files(const std::string &folder);

} // namespace playthrough_tests
