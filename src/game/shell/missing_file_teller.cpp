/*
 * Shows a message box naming the file that could not be loaded, titled with the game's name.
 */
#include "game/shell/missing_file_teller.hpp"

#include "platform/xc_message_box.hpp"

namespace game {

void tell_missing_file(const std::string &name) {
  VEX::message_box("The game could not load its file \"" + name +
                       "\" and goes on without it.",
                   "Flumara");
}

} // namespace game
