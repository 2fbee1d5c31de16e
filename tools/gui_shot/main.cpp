// gui_shot: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PRIMITIVES/screen_sizes.hpp"
#include "common/tool_help.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"

using namespace VEX;

namespace {

// Exit status 2 marks a misuse of the command line, kept apart from the status 1 that fail() gives
// when the window, the renderer, the layout or the picture fails.
int usage() {
  std::fprintf(stderr, "usage: gui_shot --data DIR [--width 1024|1366] "
                       "[--at X Y] [--move X Y | --press | --release]... "
                       "FILE OUT.png\n");
  return 2;
}

// One --move, --press or --release of the command line, kept in the order given and replayed once
// the layout is built; x and y are read only for a move.
struct INPUT_STEP {
  char kind; // m move, p press, r release
  int32_t x = 0, y = 0;
};

int fail(const std::string &text) {
  std::fprintf(stderr, "gui_shot: %s\n", text.c_str());
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string data, file, output;
  int32_t width = NARROW_SCREEN_WIDTH;
  int32_t origin_x = 0, origin_y = 0;
  std::vector<INPUT_STEP> steps;
  // An option takes its values only when enough words follow it; otherwise the word falls through
  // to the bare arguments. The first bare word is the window file, the second the output picture,
  // and a third is a usage error. atoi reads a word that is no number as 0.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
      data = argv[++i];
    else if (std::strcmp(argv[i], "--move") == 0 && i + 2 < argc) {
      steps.push_back({'m', std::atoi(argv[i + 1]), std::atoi(argv[i + 2])});
      i += 2;
    } else if (std::strcmp(argv[i], "--at") == 0 && i + 2 < argc) {
      origin_x = std::atoi(argv[i + 1]);
      origin_y = std::atoi(argv[i + 2]);
      i += 2;
    } else if (std::strcmp(argv[i], "--press") == 0)
      steps.push_back({'p'});
    else if (std::strcmp(argv[i], "--release") == 0)
      steps.push_back({'r'});
    else if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc)
      width = std::atoi(argv[++i]);
    else if (file.empty())
      file = argv[i];
    else if (output.empty())
      output = argv[i];
    else
      return usage();
  }
  // A width that is_screen_width refuses is treated like a missing argument.
  if (data.empty() || file.empty() || output.empty() || !is_screen_width(width))
    return usage();
  // Messages the platform would show in a box are printed to stderr instead, as "caption: text".
  set_message_hook([](const std::string &text, const std::string &caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  });

  XC_MAIN_WINDOW window;
  window.client_width = width;
  window.client_height = SCREEN_HEIGHT;
  if (window.create("Flumara gui_shot") != 1)
    return fail("no window (is there a display?)");
  XC_RENDERER renderer;
  if (renderer.init(&window, 0.1f, 0.0f) != 1)
    return fail("no renderer");
  renderer.set_mode(width, SCREEN_HEIGHT, false, false);
  renderer.clear_color = XS_COLOR(0xFF20242Cu);

  gui_shot::LAYOUT_SCENE scene(renderer, data, width, file);
  if (!scene.error().empty())
    return fail(scene.error());
  // --at moves the whole tree by its root. This happens before the input steps, so their pointer
  // positions meet the widgets where they are drawn.
  scene.gui().get_root().set_position(float(origin_x), float(origin_y), 0.0f);
  for (const INPUT_STEP &step : steps) {
    if (step.kind == 'm')
      scene.move_pointer(step.x, step.y);
    else if (step.kind == 'p')
      scene.press();
    else
      scene.release();
  }

  // The driver takes a changed window size at the first presentation.
  renderer.begin_frame();
  // This empty frame only lets the driver take the window size. The picture comes from the second
  // frame.
  renderer.end_frame();
  if (renderer.begin_frame() != 1)
    return fail("the frame did not begin");
  // In the second frame the widgets queue their quads and flush draws them. The target is read
  // back before end_frame.
  scene.draw();
  renderer.flush();
  XS_IMAGE shot;
  const bool read = renderer.read_target(shot);
  const XS_FRAME_COUNTS counts = renderer.counts;
  renderer.end_frame();
  // A failed read and a failed write give the same message.
  if (!read || !write_png(output, shot))
    return fail("could not write " + output);
  std::printf("%s: %dx%d, %d draw requests in %d draw calls\n", output.c_str(),
              shot.width, shot.height, counts.draw_requests, counts.flushes);
  return 0;
}
