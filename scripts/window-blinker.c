/* Another program's window opening and closing on the display, as a busy
 * desktop or a test beside the suite does: shown for a quarter of a second,
 * gone for a quarter, again and again until terminated. Without a window
 * manager each window takes the keyboard focus when shown and covers what
 * lies under it. scripts/loaded-tests builds and runs it. */
#include <SDL.h>
#include <stdio.h>

/* Answers the window system for `ms` milliseconds; 0 once asked to quit
 * (SDL turns the SIGTERM that loaded-tests sends at its end into a quit). */
static int pump_for(Uint32 ms) {
  const Uint32 end = SDL_GetTicks() + ms;
  while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT)
        return 0;
    SDL_Delay(10);
  }
  return 1;
}

int main(void) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "window-blinker: %s\n", SDL_GetError());
    return 1;
  }
  for (;;) {
    SDL_Window *window = SDL_CreateWindow("window-blinker", 200, 150, 640, 400,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
      fprintf(stderr, "window-blinker: %s\n", SDL_GetError());
      return 1;
    }
    const int shown = pump_for(250);
    SDL_DestroyWindow(window);
    if (!shown || !pump_for(250))
      break;
  }
  SDL_Quit();
  return 0;
}
