#include "platform/sound_library_logs.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace VEX {
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler. The game
// does not link ALSA (OpenAL Soft loads it itself); the handler is set in
// the same loaded library.
using ALSA_HANDLER = void (*)(const char *file, int line, const char *function,
                              int error, const char *format, ...);
using ALSA_SET_HANDLER = int (*)(ALSA_HANDLER handler);

std::string last_error;

void keep_last_error(const char *, int, const char *, int, const char *format,
                     ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  last_error = text;
}

ALSA_SET_HANDLER set_handler(void *alsa) {
  return alsa ? reinterpret_cast<ALSA_SET_HANDLER>(
                    dlsym(alsa, "snd_lib_error_set_handler"))
              : nullptr;
}

} // namespace

QUIET_SOUND_OPENING::QUIET_SOUND_OPENING() {
  // Read once, when OpenAL Soft starts; a level the user set stays.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  last_error.clear();
  alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (ALSA_SET_HANDLER set = set_handler(alsa))
    set(keep_last_error);
}

QUIET_SOUND_OPENING::~QUIET_SOUND_OPENING() {
  if (ALSA_SET_HANDLER set = set_handler(alsa))
    set(nullptr);
  if (alsa)
    dlclose(alsa);
}

std::string QUIET_SOUND_OPENING::last_alsa_error() const {
  return last_error;
}

} // namespace VEX
