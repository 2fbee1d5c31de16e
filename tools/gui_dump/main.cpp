// gui_dump: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "PRIMITIVES/screen_sizes.hpp"
#include "common/tool_help.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "gui_dump/layout_fit.hpp"
#include "gui_dump/layout_lint.hpp"
#include "gui_dump/widget_tree_text.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "resources/xc_string_table.hpp"

using namespace VEX;

namespace {

// Exit code 2 for bad arguments, apart from the 1 that fail and a fault report give.
int usage() {
  std::fprintf(
      stderr, "usage: gui_dump --data DIR [--width 1024|1366] [--lint] FILE\n");
  return 2;
}

int fail(const std::string &text) {
  std::fprintf(stderr, "gui_dump: %s\n", text.c_str());
  return 1;
}

// The GUI node of the parsed window file (the root itself when it is one).
pugi::xml_node gui_node(const pugi::xml_document &window) {
  const pugi::xml_node root = window.document_element();
  return std::string(root.name()) == "GUI" ? root : root.child("GUI");
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string data, file;
  int32_t width = NARROW_SCREEN_WIDTH;
  bool lint = false;
  for (int i = 1; i < argc; ++i) {
    // A flag with no value after it falls through to the test below, which gives usage because it
    // starts with '-'.
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
      data = argv[++i];
    else if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc)
      width = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--lint") == 0)
      lint = true;
    else if (argv[i][0] == '-' || !file.empty())
      return usage();
    else
      file = argv[i];
  }
  if (data.empty() || file.empty())
    return usage();
  // Messages of the engine (a broken picture, say) go to stderr only.
  set_message_hook([](const std::string &text, const std::string &caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  });

  // Read before the scene, which changes the current folder.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();

  // The reference is kept before the renderer takes ownership, so fit_faults can read the draws it
  // records.
  auto recording = std::make_unique<XC_RECORDING_DEVICE>();
  XC_RECORDING_DEVICE &device = *recording;
  XC_RENDERER renderer(std::move(recording));
  renderer.init(nullptr, 0.1f, 0.0f);
  gui_shot::LAYOUT_SCENE scene(renderer, data, width, file);
  if (!scene.error().empty())
    return fail(scene.error());
  // Without --lint the tool only prints the widget tree and exits 0.
  if (!lint) {
    std::fputs(gui_dump::widget_tree_text(scene.gui().get_root()).c_str(),
               stdout);
    return 0;
  }
  pugi::xml_document window;
  // The file is parsed again from the text read earlier, because lint_layout counts lines in that
  // same text.
  if (!window.load_string(text.str().c_str()))
    return fail(file + ": not XML");
  std::vector<std::string> faults =
      gui_dump::lint_layout(gui_node(window), text.str());
  for (const std::string &f :
       gui_dump::fit_faults(scene.gui().get_root(), renderer, device))
    faults.push_back(f);
  for (const std::string &f : faults)
    std::printf("%s\n", f.c_str());
  // Any fault, from the lint or from the fit, makes the exit code 1.
  return faults.empty() ? 0 : 1;
}
