// Ogg Vorbis test sounds, encoded in memory with libvorbisenc: a sine tone of
// the given length, rate and channel count (every channel the same).
#pragma once

#include <cstdint>
#include <vector>

namespace VEX_TEST {

std::vector<uint8_t> make_ogg_tone(int channels, long rate, double seconds,
                                   double frequency = 440.0,
                                   float amplitude = 0.5f);

} // namespace VEX_TEST
