// Turns a sound description into samples.
//
// Parts are mixed on one timeline: a part without a start time begins where
// the timeline so far ends, one with a start time is laid over what is there.
// Echo and reverb then act on the whole mix, it is scaled to its peak level
// when the recipe asks, and clipped to -1..1. Noise is reproducible: the same
// seed gives the same samples on every run, so data builds are repeatable.
#pragma once

#include "oggwriter/pcm_buffer.hpp"
#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

// Where the parts end: the end of the last-ending part, in seconds.
double timeline_length(const sound_recipe &recipe);

// The length of the written sound in seconds: the loop length of a loop,
// else the end of the parts plus the tail of the echo and reverb.
double sound_length(const sound_recipe &recipe);

pcm_buffer synthesize(const sound_recipe &recipe);

} // namespace oggwriter
