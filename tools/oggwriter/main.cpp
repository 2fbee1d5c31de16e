// oggwriter: synthesises the sounds of description files into Ogg Vorbis
// files, one file NAME.ogg per sound, in the output folder.
//
//   oggwriter [-o FOLDER] [--list] DESCRIPTION...
//
// --list prints the names of the files it would write, one a line, and
// writes nothing (for a data build that wants to know its outputs). Exits 0
// on success, 1 on any fault (after saying which file and line), 2 on a usage
// error.
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "oggwriter/description_parser.hpp"
#include "oggwriter/ogg_writer.hpp"

namespace {

int usage() {
  std::fputs("usage: oggwriter [-o FOLDER] [--list] DESCRIPTION...\n", stderr);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  std::string folder = ".";
  bool list = false;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc)
      folder = argv[++i];
    else if (arg == "--list")
      list = true;
    else if (arg == "-h" || arg == "--help" || arg.empty() || arg[0] == '-')
      return usage();
    else
      inputs.push_back(arg);
  }
  if (inputs.empty())
    return usage();

  try {
    // Read everything first: a fault in the last file writes nothing.
    std::vector<oggwriter::sound_recipe> sounds;
    std::set<std::string> names;
    for (const std::string &input : inputs) {
      for (auto &recipe : oggwriter::read_description_file(input)) {
        if (!names.insert(recipe.name).second)
          throw oggwriter::description_error(
              input + ": sound '" + recipe.name +
              "' is also defined in an earlier file");
        sounds.push_back(std::move(recipe));
      }
    }
    for (const auto &recipe : sounds) {
      const std::string path = folder + "/" + recipe.name + ".ogg";
      if (list)
        std::printf("%s\n", path.c_str());
      else
        oggwriter::write_ogg(path, recipe);
    }
  } catch (const std::exception &error) {
    std::fprintf(stderr, "oggwriter: %s\n", error.what());
    return 1;
  }
  return 0;
}
