// What the leaking copies of the smoke program share with it: the engine
// runs the smoke game for a number of frames (the run the test expects to see
// reported), with messages only printed.
#pragma once

#include <cstdint>

#include "SERVICE/xc_game_service_one.hpp"
#include "platform/xc_message_box.hpp"
#include "smoke/smoke_game.hpp"
#include "smoke/smoke_options.hpp"

namespace smoke {

// The engine's exit status.
inline int run_frames(int32_t frames) {
  SMOKE_OPTIONS options;
  options.frames = frames;
  set_options(options);
  VEX::print_messages_only();
  return VEX::exit_status(VEX::main());
}

inline int run_five_frames() {
  return run_frames(5);
}

} // namespace smoke
