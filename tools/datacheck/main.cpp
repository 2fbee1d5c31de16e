// datacheck: proves a built Resources folder complete for the game (see
// resource_check.hpp), with the archive password the game was built with.
//
//   datacheck FOLDER
//
// FOLDER holds Resources (the build folder). Prints one line per problem,
// each naming its culprit. Exit status: 0 complete, 1 problems, 2 bad usage.
#include <cstdio>
#include <string>

#include "datacheck/resource_check.hpp"
#include "resources/archive_password.hpp"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fputs("usage: datacheck FOLDER\n", stderr);
    return 2;
  }
  const std::vector<std::string> problems =
      datacheck::check_resources(argv[1], VEX::archive_password());
  for (const std::string &problem : problems)
    std::printf("%s\n", problem.c_str());
  std::printf("%zu problem%s\n", problems.size(),
              problems.size() == 1 ? "" : "s");
  return problems.empty() ? 0 : 1;
}
