#include "bots/screen_size.hpp"

namespace VEX {
namespace {

XS_POINT screen{1024, 768};

} // namespace

XS_POINT logical_screen_size() {
  return screen;
}

void set_logical_screen_size(int32_t width, int32_t height) {
  screen.set(width, height);
}

} // namespace VEX
