#include "playthrough/game_process.hpp"

#include "playthrough/user_folder.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <poll.h>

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

GAME_RUN run_game(const GAME_START &start) {
  GAME_RUN run;
  char out_template[] = "/tmp/playthrough_outXXXXXX";
  char err_template[] = "/tmp/playthrough_errXXXXXX";
  const int out = mkstemp(out_template);
  const int err = mkstemp(err_template);
  int watch = -1;
  if (!start.watched_folder.empty() && start.kill_after_writes > 0) {
    watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, start.watched_folder.c_str(),
                      IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO);
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(out, 1);
    dup2(err, 2);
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
  int status = 0;
  if (watch >= 0) {
    status = wait_watching(child, watch, start.kill_after_writes, run.killed);
    close(watch);
  } else {
    waitpid(child, &status, 0);
  }
  if (WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  run.output = file_text(out_template);
  run.errors = file_text(err_template);
  close(out);
  close(err);
  unlink(out_template);
  unlink(err_template);
  return run;
}

bool has_sanitizer_report(const std::string &errors) {
  for (const char *mark : {"AddressSanitizer", "LeakSanitizer",
                           "runtime error:", "UndefinedBehaviorSanitizer"})
    if (errors.find(mark) != std::string::npos)
      return true;
  return false;
}

} // namespace playthrough_tests
