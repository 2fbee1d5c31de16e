// Ogg Vorbis test sounds, encoded in memory with libvorbisenc: a sine tone of
// the given length, rate and channel count (every channel the same).
#pragma once

#include <cstdint>
#include <vector>

namespace VEX_TEST {

// `serial` names the logical stream, so that tones can be chained.
std::vector<uint8_t> make_ogg_tone(int channels, long rate, double seconds,
                                   double frequency = 440.0,
                                   float amplitude = 0.5f, int serial = 1);

// A valid-page damaged file: two chained stereo tones, the first `seconds`
// long, whose second link has one bit of its set-up header flipped (the
// page's checksum set anew). It opens, every link says two channels, and
// decoding fails for good where the second link starts: vorbisfile answers
// a hard error, not a hole, and asking it again divides by zero inside.
std::vector<uint8_t> make_ogg_failing_chain(double seconds);

} // namespace VEX_TEST
