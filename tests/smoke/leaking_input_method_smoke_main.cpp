// The smoke program with leaks of its own made inside D-Bus's dispatch: an
// event filter of ours, installed the way the event feed installs its own
// (SDL_SetEventFilter), allocates a block for each text an input method
// sends over D-Bus and drops it. SDL reads the texts while it pumps events,
// and queues each from D-Bus's dispatch, so the frames of D-Bus lie on the
// block's stack when the stack is recorded whole; the leak check must still
// fail the run (smoke_run_test, with the stand-in input method).
//
// It asks to close once its filter has seen every text the input method
// sends, or ends after a bound of frames when they never come.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "input_method_texts.hpp"
#include "leaking_smoke_run.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(smoke::smoke_main);

// Far more than the input method's texts take to arrive.
constexpr int32_t FRAME_BOUND = 600;

int gTexts = 0;
char *gDropped = nullptr;

int drop_a_block_per_text(void *, SDL_Event *event) {
  if (event->type != SDL_TEXTINPUT)
    return 1;
  gDropped = static_cast<char *>(std::malloc(24));
  std::memset(gDropped, 1, 24);
  gDropped = nullptr;
  if (++gTexts == smoke::INPUT_METHOD_TEXTS) {
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
  }
  return 1;
}

} // namespace

int main() {
  SDL_SetEventFilter(drop_a_block_per_text, nullptr);
  const int status = smoke::run_frames(FRAME_BOUND);
  std::printf("leaking_input_method_smoke: texts=%d\n", gTexts);
  return status;
}
