// stat.txt in the per-user folder describes the last won level only; it is
// replaced whole at each win and nothing in the game reads it back. The
// player's name is inserted as it stands, never used as a format.
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/profile/statistics_file.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/game_state.hpp"
#include "platform/write_whole_file.hpp"

namespace game {

std::string statistics_text(const std::string &player_name_utf8, int32_t world,
                            int32_t level, int32_t completion_uses,
                            int32_t destruction_uses, int32_t press_uses,
                            int32_t seconds) {
  const int32_t pack = (level + 4) / 5;
  return "\n\nPlayer: " + player_name_utf8 +
         "\nWorld: " + std::to_string(world) +
         "\nPack: " + std::to_string(pack) +
         "\nLevel: " + std::to_string(level) +
         "\nNumber of use of completion bonus: " +
         std::to_string(completion_uses) +
         "\nNumber of use of destruction bonus: " +
         std::to_string(destruction_uses) +
         "\nNumber of use of press: " + std::to_string(press_uses) +
         "\nTime of level completion: " + std::to_string(seconds) +
         " seconds\n";
}

bool write_statistics_file(const std::string &folder, const std::string &text) {
  const std::string path = folder + STATISTICS_FILE_NAME;
  if (!folder.empty() &&
      VEX::write_whole_file(
          path, reinterpret_cast<const uint8_t *>(text.data()), text.size()))
    return true;
  VEX::report_error("The statistics could not be written to \"" + path + "\".");
  return false;
}

void gPlayer_Pluvo::write_statistics(int32_t level, int32_t completion_uses,
                                     int32_t destruction_uses,
                                     int32_t press_uses,
                                     int32_t seconds) const {
  const gPlayer_Pluvo *player = current_profile();
  write_statistics_file(
      get_settings_folder(),
      statistics_text(player ? player->get_name_utf8() : std::string(),
                      gCurrentWorld, level, completion_uses, destruction_uses,
                      press_uses, seconds));
}

} // namespace game
