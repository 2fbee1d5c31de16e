// Events pushed into SDL's queue as the window system would send them (the
// events subsystem only, no display needed).
#pragma once

#include <SDL.h>

#include <cstring>

namespace test_support {

inline void push_key(Uint32 type, SDL_Keycode sym,
                     SDL_Scancode place = SDL_SCANCODE_UNKNOWN,
                     Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = place;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

inline void push_text(const char *utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

} // namespace test_support
