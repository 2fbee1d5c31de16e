/*
 * Starts SDL subsystems; in a leak-check build, leak tracking stays off on this thread during the
 * call.
 */
#include "platform/sdl_subsystems.hpp"

#include <SDL.h>

#ifdef FLUMARA_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace VEX {

bool start_sdl_subsystems(uint32_t flags) {
#ifdef FLUMARA_LEAK_CHECK
  __lsan::ScopedDisabler unchecked;
#endif
  return SDL_InitSubSystem(flags) == 0;
}

} // namespace VEX
