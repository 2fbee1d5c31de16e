// The smoke program with one leak of its own: a block made before the
// engine starts and dropped after it has ended. The leak check at exit must
// tell it from the blocks the display, GL and sound libraries keep, and fail
// the run (smoke_run_test).
#include <cstring>

#include "leaking_smoke_run.hpp"

namespace {

VEX::XC_MAIN_REGISTRAR registrar(smoke::smoke_main);

char *gDropped = nullptr;

// Out of line, so that no copy of the address outlives them on the stack.
__attribute__((noinline)) void make_block() {
  gDropped = new char[48];
  std::memset(gDropped, 1, 48);
}
__attribute__((noinline)) void drop_block() {
  gDropped = nullptr;
}

} // namespace

int main() {
  make_block();
  const int status = smoke::run_five_frames();
  drop_block();
  return status;
}
