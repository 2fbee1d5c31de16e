// playthrough: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SERVICE/xc_game_service_one.hpp"
#include "common/tool_help.hpp"
#include "game/field/game_random.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/menus/game_menu_hooks.hpp"
#include "game/shell/game_entry.hpp"
#include "platform/xc_message_box.hpp"
#include "playthrough/script_runner.hpp"
#include "playthrough/sessions.hpp"

namespace {

// A static object built before main runs, given the game's entry function.
VEX::XC_MAIN_REGISTRAR registrar(game::game_main);

// Returned to the game's random source through fixed_seed. It stays 1 unless --seed changes it, so
// each run of a session repeats the same random choices.
uint32_t gSeed = 1;
uint32_t fixed_seed() {
  return gSeed;
}

int usage(const char *why) {
  std::fprintf(stderr,
               "playthrough: %s\nusage: playthrough --session "
               "first|new-player|start|second|limits "
               "[--png-dir DIR] [--solutions DIR] [--seed S]\n",
               why);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string session, png_folder;
  playthrough::SESSION_OPTIONS options;
  options.solutions = FLUMARA_SOURCE_DIR "/data/levels";
  // Options are read in name/value pairs. i + 1 < argc stops before a trailing name that has no
  // value, and the parity check after the loop catches that case. For example, argc 4 reads one
  // pair and then reports the lacking value. An unknown name returns before that check.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char *value = argv[i + 1];
    if (option == "--session")
      session = value;
    else if (option == "--png-dir")
      png_folder = value;
    else if (option == "--solutions")
      options.solutions = value;
    else if (option == "--seed")
      gSeed = uint32_t(std::strtoul(value, nullptr, 10));
    else
      return usage("unknown option");
  }
  if (argc % 2 == 0)
    return usage("an option lacks its value");

  playthrough::SCRIPT_RUNNER runner(png_folder);
  if (session == "first")
    playthrough::add_first_session(runner, options);
  else if (session == "new-player")
    playthrough::add_new_player_session(runner, options);
  else if (session == "start")
    playthrough::add_start_session(runner);
  else if (session == "second")
    playthrough::add_second_session(runner, options);
  else if (session == "limits")
    playthrough::add_limits_session(runner, options);
  else
    return usage(
        "--session first, new-player, start, second or limits is needed");

  // All of these hooks must be in place before VEX::main enters the game loop, because the loop
  // starts seeding, building scenes and calling the frame observer at once.
  VEX::print_messages_only();
  game::GAME_RANDOM::set_seed_source(fixed_seed);
  game::install_game_menus();
  game::CScene_Level::install_maker();
  runner.install();
  // VEX::main returns when the game stops, either because a failing step cleared running or
  // because the game closed on its own.
  const int status = VEX::exit_status(VEX::main());
  if (runner.failed()) {
    std::printf("playthrough failed: %s\n", runner.failure_text().c_str());
    return 1;
  }
  // The loop can end with steps still waiting, for example when a step closed the window early.
  if (!runner.finished()) {
    std::printf("playthrough failed: the game ended before the script did "
                "(frame %d)\n",
                runner.frame_count());
    return 1;
  }
  std::printf("playthrough passed (%d frames)\n", runner.frame_count());
  return status;
}
