// menuwalk: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/tool_help.hpp"
#include "game/field/screen_geometry.hpp"
#include "menuwalk/menu_walk.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"

int main(int argc, char **argv) {
  // When help was asked for, the program ends with 0 before any option is parsed.
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string walk_path, data, png_folder;
  int32_t width = game::NARROW_SCREEN_WIDTH;
  // Each value option takes the next argument. An unknown option, or a value option with nothing
  // after it, prints the usage and ends with 2.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--walk") == 0 && i + 1 < argc)
      walk_path = argv[++i];
    else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
      data = argv[++i];
    else if (std::strcmp(argv[i], "--png-dir") == 0 && i + 1 < argc)
      png_folder = argv[++i];
    else if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc)
      width = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: menuwalk --walk FILE [--data DIR] "
                           "[--png-dir DIR] [--width 1024|1366]\n");
      return 2;
    }
  }
  // The walk file is required, and the width must be one is_screen_width accepts. A width atoi
  // could not read arrives as 0 and is judged like any other.
  if (walk_path.empty() || !game::is_screen_width(width)) {
    std::fprintf(stderr, "usage: menuwalk --walk FILE [--data DIR] "
                         "[--png-dir DIR] [--width 1024|1366]\n");
    return 2;
  }
  std::ifstream in(walk_path);
  if (!in) {
    std::fprintf(stderr, "menuwalk: cannot read %s\n", walk_path.c_str());
    return 2;
  }
  // The whole walk file is read into memory because run_walk takes its text.
  std::ostringstream text;
  text << in.rdbuf();
  // The build lays Resources out in its top folder; this program sits two
  // folders below it.
  if (data.empty())
    data = VEX::XC_FILE_SYSTEM::executable_folder() + "/../..";
  // The game makes its data folder the current one: paths must not depend
  // on it.
  if (!png_folder.empty()) {
    std::filesystem::create_directories(png_folder);
    png_folder = std::filesystem::absolute(png_folder).string();
  }
  data = std::filesystem::absolute(data).string();
  // mkdtemp replaces the six X's in place, so the template must be a writable array. The folder it
  // makes becomes the walk's fresh per-user folder.
  char user_template[] = "/tmp/menuwalk-XXXXXX";
  const char *user_folder = mkdtemp(user_template);
  if (!user_folder) {
    std::fprintf(stderr, "menuwalk: no temporary folder\n");
    return 1;
  }
  // Messages the game reports through the hook are printed to stderr as "caption: message".
  VEX::set_message_hook(
      [](const std::string &message, const std::string &caption) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
      });
  const menuwalk::WALK_RESULT result =
      menuwalk::run_walk(text.str(), data, user_folder, png_folder, width);
  // The temporary folder is removed whatever the result. An error from the removal is ignored, so
  // it cannot change the exit code.
  std::error_code ignored;
  std::filesystem::remove_all(user_folder, ignored);
  // A failed walk reports its walk-file line and exits with 1. A passed one prints run_walk's
  // message before the pass line and exits with 0.
  if (!result.passed) {
    std::printf("walk failed at line %d: %s\n", result.line,
                result.message.c_str());
    return 1;
  }
  std::printf("%s\nwalk passed\n", result.message.c_str());
  return 0;
}
