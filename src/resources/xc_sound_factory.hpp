// What the resource manager needs of the sound device: a sound made from Ogg
// Vorbis bytes, and removing it again.
//
// The engine object wires this to the sound device; tests put a recording
// factory in its place, so the manager's own tests need no audio.
#pragma once

#include <cstdint>

namespace VEX {

class XC_SOUND;

class XC_SOUND_FACTORY {
public:
  virtual ~XC_SOUND_FACTORY() = default;

  // A sound that decodes from the bytes, which the caller keeps alive until
  // the sound is removed; null when they cannot be decoded.
  virtual XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                                 int32_t buffer_count, bool whole) = 0;
  // Whether the sound still decodes from the bytes it was made from; false
  // lets the caller free them at once. By default the caller keeps them.
  virtual bool reads_its_bytes(const XC_SOUND *sound) {
    (void)sound;
    return true;
  }
  // 1, or -1 when the sound is not a live one.
  virtual int32_t remove_sound(XC_SOUND *sound) = 0;
};

} // namespace VEX
