/*
 * Keeps the hooks' state in file-local variables: a frame count against an optional limit, the
 * observer list and the replaceable URL opener. The render path calls frame_drawn and the exit
 * path calls open_web_page; the setters only swap the stored values.
 */
#include "game/shell/game_test_hooks.hpp"

#include <utility>
#include <vector>

#include "PRIMITIVES/xs_callback.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/system_info.hpp"

namespace game {
namespace {

int32_t frame_limit = 0;
int32_t frames_drawn = 0;

// Functions' statics, so that observers added by static initializers find
// them made.
std::vector<XF_FRAME_OBSERVER> &frame_observers() {
  static std::vector<XF_FRAME_OBSERVER> observers;
  return observers;
}

XF_URL_OPENER &installed_opener() {
  static XF_URL_OPENER opener;
  return opener;
}

} // namespace

void set_frame_limit(int32_t frames) {
  frame_limit = frames;
  frames_drawn = 0;
}

void add_frame_observer(XF_FRAME_OBSERVER observer) {
  if (observer)
    frame_observers().push_back(std::move(observer));
}

XF_URL_OPENER set_url_opener(XF_URL_OPENER opener) {
  XF_URL_OPENER previous = std::move(installed_opener());
  installed_opener() = std::move(opener);
  return previous;
}

void frame_drawn(bool game_phase) {
  for (const XF_FRAME_OBSERVER &observer : frame_observers())
    observer(game_phase);
  // With a limit of 3, the third frame raises close; after that the count passes 3 and never
  // raises it again until set_frame_limit resets the count.
  if (frame_limit > 0 && ++frames_drawn == frame_limit)
    VEX::invoke_callback(VEX::xcON_CLOSE, 0);
}

void open_web_page(const std::string &url) {
  if (installed_opener())
    installed_opener()(url);
  else
    VEX::shell_open(url);
}

} // namespace game
