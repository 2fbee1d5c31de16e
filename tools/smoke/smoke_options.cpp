/*
 * Reads the smoke program's frame count and rate limits. It takes the environment value the caller
 * passes in first, then command-line flag pairs, so a --frames argument overrides the variable.
 * Every value goes through read_count, which accepts only a whole decimal number from 0 to
 * kMaxValue.
 */
#include "smoke/smoke_options.hpp"

#include <cstdlib>
#include <cstring>

namespace smoke {
namespace {

constexpr long kMaxValue = 100000000;

bool read_count(const char *text, int32_t &value) {
  if (!text || !*text)
    return false;
  char *end = nullptr;
  const long number = std::strtol(text, &end, 10);
  // strtol stops at the first character that is not a digit, so "12x" leaves end on 'x' and is
  // refused. A leading '-' parses but fails the sign check.
  if (*end != '\0' || number < 0 || number > kMaxValue)
    return false;
  value = static_cast<int32_t>(number);
  return true;
}

} // namespace

bool parse_options(int argc, const char *const *argv,
                   const char *frames_variable, SMOKE_OPTIONS &options,
                   std::string &error) {
  if (frames_variable && *frames_variable &&
      !read_count(frames_variable, options.frames)) {
    error = std::string("FLUMARA_SMOKE_FRAMES is not a frame count: ") +
            frames_variable;
    return false;
  }
  for (int i = 1; i < argc; ++i) {
    const char *name = argv[i];
    int32_t *target = nullptr;
    if (std::strcmp(name, "--frames") == 0)
      target = &options.frames;
    else if (std::strcmp(name, "--max-ups") == 0)
      target = &options.max_ups;
    else if (std::strcmp(name, "--max-fps") == 0)
      target = &options.max_fps;
    if (!target) {
      error = std::string("unknown argument: ") + name;
      return false;
    }
    if (i + 1 >= argc || !read_count(argv[i + 1], *target)) {
      error = std::string(name) + " needs a whole number from 0 to 100000000";
      return false;
    }
    ++i;
  }
  return true;
}

} // namespace smoke
