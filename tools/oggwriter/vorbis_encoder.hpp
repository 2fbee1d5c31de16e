// Encodes samples as an Ogg Vorbis stream in memory (libvorbisenc, VBR).
//
// The output is byte-for-byte repeatable: the stream serial number is derived
// from the title, not drawn at random. Throws std::runtime_error when the
// encoder refuses the rate, channel count or quality.
#pragma once

#include <string>
#include <vector>

#include "oggwriter/pcm_buffer.hpp"

namespace oggwriter {

// quality: -0.1 (smallest) .. 1 (best); 0.4 is a good default for effects.
std::vector<unsigned char> encode_vorbis(const pcm_buffer &pcm, double quality,
                                         const std::string &title);

} // namespace oggwriter
