// The Ogg writer's entry points for programs and tests: synthesise a sound
// and encode it, in memory or to a file. Failures throw std::runtime_error.
//
//   oggwriter::write_ogg_tone(dir + "/beep.ogg", 440.0, 0.5);
//   auto bytes = oggwriter::ogg_tone(440.0, 0.5, 22050, 2);
#pragma once

#include <string>
#include <vector>

#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

std::vector<unsigned char> encode_sound(const sound_recipe &recipe);

// Written whole or not at all.
void write_ogg(const std::string &path, const sound_recipe &recipe);

// A plain sine tone at volume 0.5 with short fades, the usual test fixture.
sound_recipe tone_recipe(double frequency, double seconds, int rate = 44100,
                         int channels = 1);
std::vector<unsigned char> ogg_tone(double frequency, double seconds,
                                    int rate = 44100, int channels = 1);
void write_ogg_tone(const std::string &path, double frequency, double seconds,
                    int rate = 44100, int channels = 1);

} // namespace oggwriter
