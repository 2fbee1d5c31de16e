// Turns a sound description into samples.
//
// Parts are mixed on one timeline: a part without a start time begins where
// the timeline so far ends, one with a start time is laid over what is there.
// The mix is clipped to -1..1. Noise is reproducible: the same seed gives the
// same samples on every run, so data builds are repeatable.
#pragma once

#include "oggwriter/pcm_buffer.hpp"
#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

// The length of the sound in seconds: the end of its last-ending part.
double sound_length(const sound_recipe &recipe);

pcm_buffer synthesize(const sound_recipe &recipe);

} // namespace oggwriter
