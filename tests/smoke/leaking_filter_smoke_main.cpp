// The smoke program with one leak of its own made under SDL: an event filter
// of ours, installed the way the event feed installs its own
// (SDL_SetEventFilter), allocates a block when SDL first calls it and drops
// it. The block's stack runs from our filter through SDL's event code, so a
// suppression matched against any frame of SDL would hide it; the leak check
// must still fail the run (smoke_run_test).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "leaking_smoke_run.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(smoke::smoke_main);

int gCalls = 0;
char *gDropped = nullptr;

// SDL calls it for every event it queues (the window's first showing among
// them), from its own frames.
int keep_every_event(void *, SDL_Event *) {
  if (gCalls++ == 0) {
    gDropped = static_cast<char *>(std::malloc(40));
    std::memset(gDropped, 1, 40);
    gDropped = nullptr;
  }
  return 1;
}

} // namespace

int main() {
  // The events system keeps a filter set before it starts, until it shuts
  // down.
  SDL_SetEventFilter(keep_every_event, nullptr);
  const int status = smoke::run_five_frames();
  std::printf("leaking_filter_smoke: filter calls=%d\n", gCalls);
  return status;
}
