// contactsheet: every atlas id of a built Resources folder, drawn with its
// name and size, on one PNG for review.
//
//   contactsheet RESOURCES SHEET.png [WIDTH]
//
// The data build runs it as the target "contact_sheet", which writes
// contact_sheet.png in the build folder. Exit status: 0 done, 1 a fault,
// 2 bad usage.
#include <cstdio>
#include <exception>
#include <string>

#include "common/png_encode.hpp"
#include "common/whole_file.hpp"
#include "contactsheet/contact_sheet.hpp"
#include "svgrender/svg_picture.hpp"

int main(int argc, char **argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: contactsheet RESOURCES SHEET.png [WIDTH]\n", stderr);
    return 2;
  }
  try {
    const int width = argc == 4 ? std::stoi(argv[3]) : 1600;
    const std::string svg =
        contactsheet::sheet_svg(contactsheet::read_atlases(argv[1]), width);
    const svgrender::svg_picture sheet =
        svgrender::render_svg_text(svg, "the contact sheet");
    const std::vector<std::uint8_t> png =
        tool_common::encode_png(sheet.width, sheet.height, sheet.rgba);
    tool_common::write_whole_file(
        argv[2], {reinterpret_cast<const char *>(png.data()), png.size()});
  } catch (const std::exception &error) {
    std::fprintf(stderr, "contactsheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
