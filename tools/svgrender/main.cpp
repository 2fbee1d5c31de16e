// svgrender: renders SVG files to PNG files, many in one run.
//
//   svgrender SOURCE.svg TARGET.png [SOURCE.svg TARGET.png]...
//
// Each picture is as large as its document's width and height. Every target
// is written whole or not at all; the first fault ends the run with status 1
// (2 for bad usage) and names the file.
#include <cstdio>
#include <exception>
#include <string>

#include "common/png_encode.hpp"
#include "common/whole_file.hpp"
#include "svgrender/svg_picture.hpp"

int main(int argc, char **argv) {
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::fputs("usage: svgrender SOURCE.svg TARGET.png "
               "[SOURCE.svg TARGET.png]...\n",
               stderr);
    return 2;
  }
  try {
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
