// svgrender: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <string>

#include "common/png_encode.hpp"
#include "common/tool_help.hpp"
#include "common/whole_file.hpp"
#include "svgrender/svg_picture.hpp"

// Takes source and target paths in pairs. At least one pair is needed, and an odd number of paths
// gives the usage line and code 2.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::fputs("usage: svgrender SOURCE.svg TARGET.png "
               "[SOURCE.svg TARGET.png]...\n",
               stderr);
    return 2;
  }
  try {
    // Each pair is rendered and written before the next source is read. A failure stops the run
    // with code 1, and the targets already written stay on disk.
    for (int i = 1; i + 1 < argc; i += 2) {
      const svgrender::svg_picture picture =
          svgrender::render_svg_file(argv[i]);
      const std::vector<std::uint8_t> png =
          tool_common::encode_png(picture.width, picture.height, picture.rgba);
      tool_common::write_whole_file(
          argv[i + 1],
          {reinterpret_cast<const char *>(png.data()), png.size()});
    }
  } catch (const std::exception &error) {
    std::fprintf(stderr, "svgrender: %s\n", error.what());
    return 1;
  }
  return 0;
}
