// Helpers shared by the file tests: a temporary folder that removes itself,
// whole-file reads and writes, and running a program with its output caught.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes. The process's current folder is put back too,
// since the file system under test changes it.
class TEMP_FOLDER {
public:
  TEMP_FOLDER() : previous(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "flumara-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TEMP_FOLDER() {
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    if (!path.empty())
      std::filesystem::remove_all(path, ignored);
  }
  TEMP_FOLDER(const TEMP_FOLDER &) = delete;
  TEMP_FOLDER &operator=(const TEMP_FOLDER &) = delete;

  std::string operator/(const std::string &name) const {
    return path + "/" + name;
  }

  std::string path;

private:
  std::filesystem::path previous;
};

inline std::vector<uint8_t> bytes_of(const std::string &text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

inline void write_file(const std::string &path,
                       const std::vector<uint8_t> &data) {
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data.data()),
            static_cast<std::streamsize>(data.size()));
}

inline void write_file(const std::string &path, const std::string &text) {
  write_file(path, bytes_of(text));
}

inline std::vector<uint8_t> read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                              std::istreambuf_iterator<char>());
}

struct RUN_RESULT {
  int exit_code = -1;
  std::string output;
};

// Runs a program found on PATH with the given arguments (no shell) and
// catches its standard output; its errors go to the test's own.
inline RUN_RESULT run_program(const std::vector<std::string> &arguments) {
  RUN_RESULT result;
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0)
    return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char *> argv;
  for (const std::string &a : arguments)
    argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  char chunk[4096];
  ssize_t got;
  while ((got = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0)
    result.output.append(chunk, static_cast<size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(child, &status, 0) == child &&
      WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  return result;
}

} // namespace test_support
