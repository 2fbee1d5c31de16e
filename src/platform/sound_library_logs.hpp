// Without a sound card, OpenAL Soft and the ALSA library it plays through
// print some ten lines of their own before the game says in one line that
// it runs without sound. Both libraries are quieted through their own
// settings while the device opens: OpenAL Soft's log level (ALSOFT_LOGLEVEL,
// only when the user has not set it) and ALSA's error handler, which here
// keeps the last message so the game's one line can give the reason. ALSA's
// own handler is back once the device is open, so errors while the game
// plays still show.
#pragma once

#include <string>

namespace VEX {

class QUIET_SOUND_OPENING {
public:
  QUIET_SOUND_OPENING();
  ~QUIET_SOUND_OPENING();
  QUIET_SOUND_OPENING(const QUIET_SOUND_OPENING &) = delete;
  QUIET_SOUND_OPENING &operator=(const QUIET_SOUND_OPENING &) = delete;

  // ALSA's last error while the device opened; empty when there was none.
  std::string last_alsa_error() const;

private:
  void *alsa = nullptr;
};

} // namespace VEX
