// The playthrough program run as a child process the way a player starts the
// game: its own per-user folder ($XDG_DATA_HOME), its output kept, its end
// status read. The child can be made unable to write where its permissions
// say so even when the tests run as root, and it can be killed as soon as
// it has touched its per-user folder a given number of times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playthrough_tests {

struct GAME_RUN {
  // The exit status, or -1 when the process did not exit by itself.
  int status = -1;
  bool killed = false;
  std::string output;
  std::string errors;
};

struct GAME_START {
  std::vector<std::string> arguments;
  // Becomes $XDG_DATA_HOME.
  std::string data_home;
  // Root gives up overriding file permissions.
  bool obey_permissions = false;
  // With a folder: SIGKILL once that many files were written or created in
  // it (0: never).
  std::string watched_folder;
  int32_t kill_after_writes = 0;
};

GAME_RUN run_game(const GAME_START &start);

// A game started and not yet waited for (no watched folder).
struct RUNNING_GAME {
  int pid = -1;
  int out = -1;
  int err = -1;
  std::string out_path;
  std::string err_path;
};

RUNNING_GAME start_game(const GAME_START &start);
// Waits for the game's end.
GAME_RUN finish_game(RUNNING_GAME &game);
// Waits until the running game holds the lock on the folder, as the
// kernel's lock table shows it; false when the game ended first.
bool wait_for_folder_lock(const RUNNING_GAME &game, const std::string &folder);

// A sanitizer's report in a run's errors (a memory error, a leak, undefined
// behaviour, or the checker failing), not its verbose log.
bool has_sanitizer_report(const std::string &errors);

} // namespace playthrough_tests
