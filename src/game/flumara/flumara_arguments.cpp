/*
 * Walks argv from index 1, setting flags for the two switches and reading the word after --frames.
 * The first bad word stops the walk with its message in error.
 */
#include "game/flumara/flumara_arguments.hpp"

#include <cstdlib>
#include <cstring>

namespace game {

bool parse_flumara_arguments(int argc, const char *const *argv,
                             FLUMARA_ARGUMENTS &arguments, std::string &error) {
  for (int i = 1; i < argc; ++i) {
    const char *word = argv[i];
    if (std::strcmp(word, "--no-dialogs") == 0) {
      arguments.no_dialogs = true;
    } else if (std::strcmp(word, "--figures") == 0) {
      arguments.figures = true;
    } else if (std::strcmp(word, "--frames") == 0) {
      if (i + 1 >= argc) {
        error = "--frames needs a number";
        return false;
      }
      const char *value = argv[++i];
      char *end = nullptr;
      const long frames = std::strtol(value, &end, 10);
      // end == value catches no digits, *end catches trailing text such as 12x, and the range
      // check also rejects strtol's clamped overflow before the narrowing cast.
      if (end == value || *end != '\0' || frames < 1 || frames > 100000000) {
        error = std::string("not a frame count: ") + value;
        return false;
      }
      arguments.frames = static_cast<int32_t>(frames);
    } else {
      error = std::string("unknown argument: ") + word;
      return false;
    }
  }
  return true;
}

} // namespace game
