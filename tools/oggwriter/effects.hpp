// Effects laid over a whole rendered mix: echo, a small reverb, and scaling
// to a chosen peak level.
//
// A one-shot sound keeps its effects' tails: the synthesiser leaves room for
// `effect_tail_seconds` after the last part and `apply_effects` ends the tail
// with a short fade, so the sound still ends at zero. A looped sound wraps its
// tails round: `apply_effects_looped` treats the buffer as one period of an
// endless repeat, so its end leads into its start without a jump.
#pragma once

#include "oggwriter/pcm_buffer.hpp"
#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

// How long the echo and reverb of the recipe go on after the dry sound ends
// (0 when it has neither).
double effect_tail_seconds(const sound_recipe &recipe);

void apply_effects(const sound_recipe &recipe, pcm_buffer &mix);
void apply_effects_looped(const sound_recipe &recipe, pcm_buffer &mix);

// Turns a loop round so that it begins at its quietest frame among the last
// `search_seconds`: a loop is still started from silence the first time, and
// this keeps that start from clicking. The order of the frames round the loop
// is kept, so the seam stays as smooth as it was.
void start_loop_quietly(pcm_buffer &loop, double search_seconds);

// Scales the mix so its largest sample lies at `peak_db` dBFS; a silent mix
// stays silent.
void normalize_peak(pcm_buffer &mix, double peak_db);

} // namespace oggwriter
