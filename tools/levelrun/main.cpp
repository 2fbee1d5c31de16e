// levelrun: plays a level headless and logs, every level second, its state,
// its clocks and the tape's pieces (key:type@x, "+" for a bonus piece).
//
//   levelrun --data DIR --level N [--seed S] [--frames F] [--levels DIR]
//
// Frames are 1/64 s; the level starts through the game application as from
// the menus. Exit status 0 when the level ran, 1 on bad arguments or data.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace {

int usage(const char *why) {
  std::fprintf(stderr,
               "levelrun: %s\nusage: levelrun --data DIR --level N "
               "[--seed S] [--frames F] [--levels DIR]\n",
               why);
  return 1;
}

bool read_number(const char *text, long &out) {
  char *end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && end != text;
}

} // namespace

int main(int argc, char **argv) {
  levelrun::HARNESS_OPTIONS options;
  long level = 0, seed = 1, frames = 640;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc)
      return usage("an option lacks its value");
    const char *value = argv[++i];
    long number = 0;
    if (option == "--data")
      options.data = value;
    else if (option == "--levels")
      options.levels = value;
    else if (!read_number(value, number) || number < 0)
      return usage("not a number");
    else if (option == "--level")
      level = number;
    else if (option == "--seed")
      seed = number;
    else if (option == "--frames")
      frames = number;
    else
      return usage("unknown option");
  }
  if (options.data.empty() || level < 1 || level > 45)
    return usage("--data and a --level of 1 to 45 are needed");
  options.seed = uint32_t(seed);

  levelrun::LEVEL_HARNESS harness(options);
  if (!harness.error().empty())
    return usage(harness.error().c_str());
  if (!harness.start_level(int32_t(level)))
    return usage("the level cannot be played");
  int32_t logged = -1;
  for (long f = 0; f < frames; ++f) {
    harness.frame();
    const game::CScene_Level *scene = harness.scene();
    if (!scene)
      break;
    const int32_t second = scene->level_time() / 1000;
    if (second != logged) {
      logged = second;
      std::printf("%s\n", levelrun::describe_second(*scene, second).c_str());
    }
  }
  return 0;
}
