/*
 * Sends every message through one hook held in a function-local static, so the hook exists on
 * first use. `message_box` calls whichever hook is in force, and `set_message_hook` swaps it and
 * hands back the old one.
 */
#include "platform/xc_message_box.hpp"

#include <SDL.h>

#include <cstdio>

namespace VEX {
namespace {

void default_hook(const std::string &text, const std::string &caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  // Without a video subsystem there is no display to show a box on.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(),
                             text.c_str(), nullptr);
}

XF_MESSAGE_HOOK &hook_in_force() {
  static XF_MESSAGE_HOOK hook = default_hook;
  return hook;
}

} // namespace

void message_box(const std::string &text, const std::string &caption) {
  hook_in_force()(text, caption);
}

void print_messages_only() {
  set_message_hook([](const std::string &text, const std::string &caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  });
}

// The old hook is copied out before the swap so a caller can put it back later. An empty hook is
// replaced by `default_hook`, so `message_box` never calls an empty `std::function`.
XF_MESSAGE_HOOK set_message_hook(XF_MESSAGE_HOOK hook) {
  XF_MESSAGE_HOOK previous = hook_in_force();
  hook_in_force() = hook ? std::move(hook) : XF_MESSAGE_HOOK(default_hook);
  return previous;
}

} // namespace VEX
