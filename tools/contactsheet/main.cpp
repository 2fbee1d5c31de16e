// contactsheet: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <string>

#include "common/png_encode.hpp"
#include "common/tool_help.hpp"
#include "common/whole_file.hpp"
#include "contactsheet/contact_sheet.hpp"
#include "svgrender/svg_picture.hpp"

// Reads the atlases under RESOURCES, lays them out as SVG, rasterises that with svgrender, encodes
// the result as PNG and writes it whole to SHEET.png. The exit status is 0 on success or --help, 2
// for a wrong argument count, and 1 for any failure, which is reported on stderr.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  if (argc != 3 && argc != 4) {
    std::fputs("usage: contactsheet RESOURCES SHEET.png [WIDTH]\n", stderr);
    return 2;
  }
  try {
    // A non-numeric WIDTH makes stoi throw, and it is reported like any other failure.
    const int width = argc == 4 ? std::stoi(argv[3]) : 1600;
    const std::string svg =
        contactsheet::sheet_svg(contactsheet::read_atlases(argv[1]), width);
    const svgrender::svg_picture sheet =
        svgrender::render_svg_text(svg, "the contact sheet");
    const std::vector<std::uint8_t> png =
        tool_common::encode_png(sheet.width, sheet.height, sheet.rgba);
    // The PNG bytes are handed over as a char view, not copied.
    tool_common::write_whole_file(
        argv[2], {reinterpret_cast<const char *>(png.data()), png.size()});
  } catch (const std::exception &error) {
    std::fprintf(stderr, "contactsheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
