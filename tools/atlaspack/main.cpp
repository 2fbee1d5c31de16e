// atlaspack: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlaspack/atlas_image.hpp"
#include "atlaspack/atlas_layout.hpp"
#include "common/png_encode.hpp"
#include "common/tool_help.hpp"
#include "common/whole_file.hpp"

namespace {

// Prints the reason and the usage line to standard error; status 2 separates usage faults from
// runtime faults, which return 1.
int usage(const std::string &why) {
  std::fprintf(stderr,
               "atlaspack: %s\nusage: atlaspack --png ATLAS.png --xml "
               "ATLAS.xml [--padding PX] PICTURE.svg...\n",
               why.c_str());
  return 2;
}

std::string id_of(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0)
    name.resize(name.size() - 4);
  return name;
}

} // namespace

int main(int argc, char **argv) {
  // Returns 0 at once when asked_for_help reports true, before any other argument is parsed.
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string png_path, xml_path;
  int padding = 2;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given as the last argument has no value, so it falls through to the unknown-option
    // branch.
    const bool has_value = i + 1 < argc;
    if (arg == "--png" && has_value) {
      png_path = argv[++i];
    } else if (arg == "--xml" && has_value) {
      xml_path = argv[++i];
    } else if (arg == "--padding" && has_value) {
      try {
        // stoi reads leading digits, so 4px gives 4; a non-number or an overflow throws and
        // becomes a usage fault.
        padding = std::stoi(argv[++i]);
      } catch (const std::exception &) {
        return usage("bad padding");
      }
      if (padding < 2 || padding > 64)
        return usage("the padding must be 2 to 64 pixels");
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else {
      sources.push_back(arg);
    }
  }
  if (png_path.empty() || xml_path.empty() || sources.empty())
    return usage("--png, --xml and at least one picture are required");

  try {
    std::vector<atlaspack::rgba_picture> pictures;
    std::vector<atlaspack::cell_request> requests;
    std::set<std::string> ids;
    for (const std::string &source : sources) {
      const std::string id = id_of(source);
      // Files with the same base name in different folders would share an id in the XML, so the
      // second one is rejected.
      if (!ids.insert(id).second)
        throw std::runtime_error(source + ": the id " + id + " is given twice");
      pictures.push_back(svgrender::render_svg_file(source));
      // Each request takes the rendered size, so every cell matches its picture.
      requests.push_back({id, pictures.back().width, pictures.back().height});
    }
    const atlaspack::atlas_layout layout =
        atlaspack::lay_out_atlas(requests, padding);
    // The pointers stay valid because pictures no longer changes, and their order matches the
    // requests.
    std::vector<const atlaspack::rgba_picture *> cells;
    for (const atlaspack::rgba_picture &picture : pictures)
      cells.push_back(&picture);
    const atlaspack::rgba_picture atlas =
        atlaspack::compose_atlas(layout, cells, padding);
    const std::vector<std::uint8_t> png =
        tool_common::encode_png(atlas.width, atlas.height, atlas.rgba);
    tool_common::write_whole_file(
        png_path, {reinterpret_cast<const char *>(png.data()), png.size()});
    // The PNG is written first, so a failure writing the XML leaves the PNG in place.
    tool_common::write_whole_file(xml_path,
                                  atlaspack::atlas_description(layout));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "atlaspack: %s\n", error.what());
    return 1;
  }
  return 0;
}
