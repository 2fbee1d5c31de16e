// Holds the audio lock for one scope. Every piece of sound code that touches
// OpenAL, the decoder or the list of live sounds runs inside one of these; the
// lock is re-entrant, so a sound operation may call another while it holds it.
#pragma once

#include <mutex>

namespace VEX {

class XC_SOUND_LOCK {
public:
  XC_SOUND_LOCK() { mutex().lock(); }
  ~XC_SOUND_LOCK() { mutex().unlock(); }
  XC_SOUND_LOCK(const XC_SOUND_LOCK &) = delete;
  XC_SOUND_LOCK &operator=(const XC_SOUND_LOCK &) = delete;

private:
  static std::recursive_mutex &mutex() {
    static std::recursive_mutex lock;
    return lock;
  }
};

} // namespace VEX
