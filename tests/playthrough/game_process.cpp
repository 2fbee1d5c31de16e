#include "playthrough/game_process.hpp"

#include "playthrough/user_folder.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <poll.h>
#include <regex>
#include <sstream>

namespace playthrough_tests {

namespace {

// Root reads and writes whatever it likes unless these are gone.
void give_up_permission_override() {
  for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}

// Waits for the child, killing it after `writes` finished writes or new
// names in the watched folder.
int wait_watching(pid_t child, int watch, int32_t writes, bool &killed) {
  int status = 0;
  int32_t seen = 0;
  while (true) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child)
      return status;
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 20) <= 0)
      continue;
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
      const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
      at += ssize_t(sizeof(inotify_event) + event->len);
      if (++seen == writes && !killed) {
        kill(child, SIGKILL);
        killed = true;
      }
    }
  }
}

} // namespace

RUNNING_GAME start_game(const GAME_START &start) {
  RUNNING_GAME game;
  char out_template[] = "/tmp/playthrough_outXXXXXX";
  char err_template[] = "/tmp/playthrough_errXXXXXX";
  game.out = mkstemp(out_template);
  game.err = mkstemp(err_template);
  game.out_path = out_template;
  game.err_path = err_template;
  const pid_t child = fork();
  if (child == 0) {
    dup2(game.out, 1);
    dup2(game.err, 2);
    setenv("XDG_DATA_HOME", start.data_home.c_str(), 1);
    if (start.obey_permissions)
      give_up_permission_override();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(FLUMARA_PLAYTHROUGH));
    for (const std::string &argument : start.arguments)
      argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execv(FLUMARA_PLAYTHROUGH, argv.data());
    _exit(127);
  }
  game.pid = child;
  return game;
}

namespace {

GAME_RUN collect(RUNNING_GAME &game, int status, bool killed) {
  GAME_RUN run;
  run.killed = killed;
  if (WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  run.output = file_text(game.out_path);
  run.errors = file_text(game.err_path);
  close(game.out);
  close(game.err);
  unlink(game.out_path.c_str());
  unlink(game.err_path.c_str());
  game = RUNNING_GAME();
  return run;
}

} // namespace

GAME_RUN finish_game(RUNNING_GAME &game) {
  int status = 0;
  waitpid(game.pid, &status, 0);
  return collect(game, status, false);
}

GAME_RUN run_game(const GAME_START &start) {
  int watch = -1;
  if (!start.watched_folder.empty() && start.kill_after_writes > 0) {
    watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, start.watched_folder.c_str(),
                      IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO);
  }
  RUNNING_GAME game = start_game(start);
  if (watch < 0)
    return finish_game(game);
  bool killed = false;
  const int status =
      wait_watching(game.pid, watch, start.kill_after_writes, killed);
  close(watch);
  return collect(game, status, killed);
}

bool wait_for_folder_lock(const RUNNING_GAME &game, const std::string &folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0)
    return false;
  // Lines of /proc/locks: "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF".
  const std::string owner = " " + std::to_string(game.pid) + " ";
  const std::string inode = ":" + std::to_string(status.st_ino) + " ";
  while (true) {
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(game.pid), &ended,
               WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0)
      return false;
    std::istringstream locks(file_text("/proc/locks"));
    std::string line;
    while (std::getline(locks, line))
      if (line.find("FLOCK") != std::string::npos &&
          line.find(owner) != std::string::npos &&
          line.find(inode) != std::string::npos)
        return true;
    poll(nullptr, 0, 20);
  }
}

// The lines only a report prints: the heading and the summary of an
// AddressSanitizer or LeakSanitizer report ("==42==ERROR: LeakSanitizer:
// detected memory leaks", "SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1
// allocation(s)."), UndefinedBehaviorSanitizer's "runtime error:", and the
// checker's own failures. The runtime's verbose log (verbosity=1) names the
// sanitizer on lines of its own ("==42==AddressSanitizer Init done") and is
// no report.
bool has_sanitizer_report(const std::string &errors) {
  static const std::regex report(
      "(ERROR|SUMMARY): [A-Za-z]+Sanitizer|runtime error:|Sanitizer has "
      "encountered a fatal error|Sanitizer: CHECK failed:|Tracer caught "
      "signal");
  return std::regex_search(errors, report);
}

} // namespace playthrough_tests
