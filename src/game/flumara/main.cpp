// flumara: the game. Its entry is registered with the engine here; see
// game/shell/game_entry.hpp for the start and the end, and
// flumara_arguments.hpp for the arguments.
#include <cstdio>
#include <string>

#include "SERVICE/xc_game_service_one.hpp"
#include "game/flumara/flumara_arguments.hpp"
#include "game/flumara/frame_figures.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/game_test_hooks.hpp"
#include "platform/xc_message_box.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(game::game_main);

} // namespace

int main(int argc, char **argv) {
  game::FRAME_FIGURES figures;
  game::FLUMARA_ARGUMENTS arguments;
  std::string error;
  if (!game::parse_flumara_arguments(argc, argv, arguments, error)) {
    std::fprintf(
        stderr,
        "flumara: %s\nusage: flumara [--frames N] [--no-dialogs] [--figures]\n",
        error.c_str());
    return 2;
  }
  if (arguments.frames > 0 || arguments.no_dialogs)
    VEX::print_messages_only();
  game::set_frame_limit(arguments.frames);
  game::install_game_menus();
  game::CScene_Level::install_maker();
  if (arguments.figures)
    game::add_frame_observer(
        [&figures](bool game_phase) { figures.frame_drawn(game_phase); });
  const int status = VEX::exit_status(VEX::main());
  if (arguments.figures)
    figures.print();
  return status;
}
