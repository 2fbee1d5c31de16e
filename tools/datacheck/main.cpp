// datacheck: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <string>

#include "common/tool_help.hpp"
#include "datacheck/resource_check.hpp"
#include "resources/archive_password.hpp"

// Prints each problem found under FOLDER on its own line, then the count, as "1 problem" or "3
// problems". The exit status is 0 for none, 1 for any, and 2 for a wrong argument count.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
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
