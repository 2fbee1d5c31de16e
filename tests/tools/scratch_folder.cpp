/*
 * Backs the tool tests with a folder made by mkdtemp under the system temporary directory, which
 * is removed with all its contents when the object is destroyed, plus helpers that write, read and
 * list files by name inside it. run_program starts a program directly with posix_spawn, so no
 * shell parses its arguments. It sends the program's standard output to a file and its errors to
 * /dev/null, then waits for it to end.
 */
#include "tools/scratch_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace tool_tests {

scratch_folder::scratch_folder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "flumara-tools-XXXXXX")
          .string();
  // mkdtemp replaces the six X characters in place, which is why the pattern is a mutable string;
  // it returns null when no folder could be made.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

scratch_folder::~scratch_folder() {
  // The error code absorbs failures so the destructor never throws, even when the folder is
  // already gone.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void scratch_folder::write(const std::string &name,
                           const std::string &text) const {
  std::ofstream out(file(name), std::ios::binary);
  out << text;
  // The stream state is checked after writing, so both a failed open and a failed write raise.
  if (!out)
    throw std::runtime_error("cannot write " + name);
}

std::string scratch_folder::read(const std::string &name) const {
  std::ifstream in(file(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

std::vector<std::string> scratch_folder::names() const {
  std::vector<std::string> result;
  // Only bare names are collected, not paths; the result is sorted because directory_iterator
  // gives no fixed order.
  for (const auto &entry : std::filesystem::directory_iterator(path_))
    result.push_back(entry.path().filename().string());
  std::sort(result.begin(), result.end());
  return result;
}

int run_program(const std::string &program,
                const std::vector<std::string> &arguments,
                const std::string &output) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char *> argv;
  // argv points into the strings of words, so words must outlive the spawn and must not change
  // after this loop.
  for (std::string &word : words)
    argv.push_back(word.data());
  // The argument array for a new program ends with a null pointer.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child only, descriptor 1 is opened on the output file, which is created with owner-only
  // permissions and truncated.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // The program is taken as a path and not searched on PATH, and it gets this process's
  // environment; posix_spawn returns an error number rather than setting errno.
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                  argv.data(), environ);
  // The actions are applied in the child at spawn, so they can be destroyed before waiting.
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

} // namespace tool_tests
