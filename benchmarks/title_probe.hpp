// When the title is up, for the whole-game benchmark: in the game of a
// benchmark build only (-DFLUMARA_BUILD_BENCHMARKS=ON), and only when the
// environment has FLUMARA_TITLE_PROBE=1, the game prints once on stdout
//
//   flumara: title_drawn_ms=D title_opened_ms=O
//
// D: the first frame that draws the "Title" window; O: the first frame that
// draws it fully open. Both count from the process's start (its start time
// in /proc, so loading the program counts too).
#pragma once

#include "game/shell/game_entry.hpp"

namespace flumara_bench {

// The frame observer to install: `next` (which may be empty) followed by
// the probe; `next` alone when the probe is not asked for.
game::XF_FRAME_OBSERVER with_title_probe(game::XF_FRAME_OBSERVER next);

} // namespace flumara_bench
