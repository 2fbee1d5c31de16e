// flumara_smoke: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SERVICE/xc_game_service_one.hpp"
#include "common/tool_help.hpp"
#include "platform/xc_message_box.hpp"
#include "smoke/smoke_game.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(smoke::smoke_main);

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  smoke::SMOKE_OPTIONS options;
  std::string error;
  if (!smoke::parse_options(argc, argv, std::getenv("FLUMARA_SMOKE_FRAMES"),
                            options, error)) {
    std::fprintf(stderr,
                 "flumara_smoke: %s\nusage: flumara_smoke [--frames N] "
                 "[--max-ups N] [--max-fps N]\n",
                 error.c_str());
    return 2;
  }
  smoke::set_options(options);
  // Nothing may wait for a click in a headless run.
  VEX::print_messages_only();
  return VEX::exit_status(VEX::main());
}
