// The statistics of the last won level, stat.txt beside players.xml: two
// empty lines, then the player, world, pack, level, the uses of the two
// bonuses and the press, and the time in whole seconds.
#pragma once

#include <cstdint>
#include <string>

namespace game {

constexpr const char *STATISTICS_FILE_NAME = "stat.txt";

// The file's bytes; the pack is the level's group of five (1 for levels 1
// to 5).
std::string statistics_text(const std::string &player_name_utf8, int32_t world,
                            int32_t level, int32_t completion_uses,
                            int32_t destruction_uses, int32_t press_uses,
                            int32_t seconds);

// Replaces folder + "stat.txt" whole; a failure is reported (report_error)
// and answers false, the old file unchanged.
bool write_statistics_file(const std::string &folder, const std::string &text);

} // namespace game
