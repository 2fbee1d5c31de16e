// levelcheck lint LEVEL | replay LEVEL SOLUTION | all DIR
//
// "all" checks every level_<n>.xml in the folder: with a level_<n>.solution
// beside it by replaying it, else by lint alone. Exit status 0 when every
// check passes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "levelcheck/level_check.hpp"

namespace {

int report(const std::string &name, const std::string &error) {
  if (error.empty()) {
    std::printf("%s: ok\n", name.c_str());
    return 0;
  }
  std::printf("%s: FAILED %s\n", name.c_str(), error.c_str());
  return 1;
}

int check_all(const std::string &folder) {
  namespace fs = std::filesystem;
  std::error_code failed;
  std::vector<fs::path> levels;
  for (const auto &entry : fs::directory_iterator(folder, failed)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("level_", 0) == 0 && entry.path().extension() == ".xml")
      levels.push_back(entry.path());
  }
  if (failed) {
    std::printf("cannot list \"%s\": %s\n", folder.c_str(),
                failed.message().c_str());
    return 2;
  }
  std::sort(levels.begin(), levels.end());
  int32_t passed = 0, failures = 0;
  for (const fs::path &level : levels) {
    fs::path solution = level;
    solution.replace_extension(".solution");
    const std::string error =
        fs::exists(solution)
            ? levelcheck::replay(level.string(), solution.string())
            : levelcheck::lint(level.string());
    if (report(level.filename().string(), error) == 0)
      ++passed;
    else
      ++failures;
  }
  std::printf("%d passed, %d failed\n", int(passed), int(failures));
  return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "lint")
    return report(args[1], levelcheck::lint(args[1]));
  if (args.size() == 3 && args[0] == "replay")
    return report(args[1], levelcheck::replay(args[1], args[2]));
  if (args.size() == 2 && args[0] == "all")
    return check_all(args[1]);
  std::fprintf(stderr, "usage: levelcheck lint LEVEL | replay LEVEL "
                       "SOLUTION | all DIR\n");
  return 2;
}
