// The drum voices a `beat` line plays: each hit is a few ordinary parts
// (a falling sine for the kick, filtered noise for snare and hi-hat), so
// drums mix, pan and repeat like any other part.
#pragma once

#include <string>
#include <vector>

#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

// The parts of one hit of the named voice ("kick", "snare", "hat", "shaker",
// "tom") starting at `start` seconds; empty when there is no such voice.
// `seed` varies the noise from hit to hit.
std::vector<sound_part> drum_hit(const std::string &voice, double start,
                                 double volume, double pan, unsigned seed);

// The voice names, for messages.
const char *drum_voice_names();

} // namespace oggwriter
