// What the resource manager needs of the sound device: a sound made from Ogg
// Vorbis bytes, and removing it again.
//
// The engine object wires this to the sound device; tests put a recording
// factory in its place, so the manager's own tests need no audio.
#pragma once

#include <cstdint>

#include "platform/xc_sound.hpp"

namespace VEX {

class XC_SOUND_FACTORY {
public:
  virtual ~XC_SOUND_FACTORY() = default;

  // A sound that decodes from the bytes, which the caller keeps alive until
  // the sound is removed; null when they cannot be decoded.
  virtual XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                                 int32_t buffer_count, bool whole) = 0;
  // Asks the sound to let go of the bytes it was made from (a stream reads
  // them again through the reader when it starts): true when the caller may
  // free them now. By default the caller keeps them.
  virtual bool let_go_of_bytes(XC_SOUND *sound, XC_SOUND::BYTES_READER reader) {
    (void)sound;
    (void)reader;
    return false;
  }
  // 1, or -1 when the sound is not a live one.
  virtual int32_t remove_sound(XC_SOUND *sound) = 0;
};

} // namespace VEX
