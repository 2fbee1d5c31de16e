// The smoke program with two leaks of its own that SDL allocates on our call:
// a window icon's surface made the way the main window makes its icon
// (SDL_CreateRGBSurfaceWithFormatFrom) and a string of SDL_strdup, both
// dropped. Every frame that called the allocator is SDL's; the leak check
// must still fail the run (smoke_run_test).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "leaking_smoke_run.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(smoke::smoke_main);

SDL_Surface *gIcon = nullptr;
char *gTitle = nullptr;

// Out of line, so that no copy of the addresses outlives them on the stack.
__attribute__((noinline)) void
make_icon_and_title(std::vector<uint8_t> &pixels) {
  // SDL copies the pixels: the surface only lends them.
  gIcon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 64, 64, 32, 64 * 4,
                                             SDL_PIXELFORMAT_RGBA32);
  gTitle = SDL_strdup("Flumara - engine smoke program");
}
__attribute__((noinline)) void drop_icon_and_title() {
  gIcon = nullptr;
  gTitle = nullptr;
}

} // namespace

int main() {
  std::vector<uint8_t> pixels(64 * 64 * 4, 0xFF);
  make_icon_and_title(pixels);
  if (!gIcon || !gTitle)
    return 4;
  const int status = smoke::run_five_frames();
  drop_icon_and_title();
  return status;
}
