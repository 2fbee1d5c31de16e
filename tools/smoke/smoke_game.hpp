// The smoke program's game: an entry registered with the engine like a real
// game's, which fills the ten event slots a game uses (update, render, init,
// key down, key up, pointer move, focus lost, focus regained, after the
// loop, close request), starts the engine and runs its loop.
//
// The loop ends after the requested number of frames, on Escape, or when the
// window is closed. After the loop one line of figures goes to stdout:
//   flumara_smoke: frames=F updates=U seconds=S fps=R ups=R engine_fps=N
//   engine_ups=N cpu_ms_per_frame=C sound=on|off
// S counts from the first update to the end of the loop; cpu_ms_per_frame is
// the process's CPU time over the same span (all its threads, the software
// renderer's included) divided by F.
#pragma once

#include <cstdint>

#include "smoke/smoke_options.hpp"

namespace smoke {

void set_options(const SMOKE_OPTIONS &options);

// The entry the engine's main raises; answers the game's normal end.
int32_t smoke_main(intptr_t, intptr_t);

} // namespace smoke
