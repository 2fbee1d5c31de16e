// oggwriter: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "common/tool_help.hpp"
#include "oggwriter/description_parser.hpp"
#include "oggwriter/ogg_writer.hpp"

namespace {

// Exit code 2 marks a command-line mistake, apart from 1 for a failed build.
int usage() {
  std::fputs("usage: oggwriter [-o FOLDER] [--list] DESCRIPTION...\n", stderr);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  std::string folder = ".";
  bool list = false;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An "-o" with nothing after it falls through to the dash check below and gives the usage
    // message.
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
    // Sound names must be unique across all inputs, because each name becomes the output file
    // name.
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
      // Each sound is written to FOLDER/NAME.ogg.
      const std::string path = folder + "/" + recipe.name + ".ogg";
      // With --list the paths are only printed; nothing is synthesised or written.
      if (list)
        std::printf("%s\n", path.c_str());
      else
        oggwriter::write_ogg(path, recipe);
    }
  } catch (const std::exception &error) {
    // Any failure, whether in parsing, synthesis or writing, is reported once with the tool's name
    // and exits with 1.
    std::fprintf(stderr, "oggwriter: %s\n", error.what());
    return 1;
  }
  return 0;
}
