/*
 * Starts a private D-Bus daemon and then the input method program on that bus, each through
 * start_and_read_line, which waits for the first line the child writes to a pipe: the bus address
 * from the daemon, "ready" from the input method. Only when both lines arrive does the constructor
 * point the two environment variables at the new bus and address file. Otherwise failure_ records
 * what did not start, followed by that child's error file. The pids stay in bus_ and
 * input_method_, so the destructor can stop both, the input method first, even after a partial
 * start.
 */
#include "private_input_method.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace smoke_tests {
namespace {

// Starts `argv` (looked up on PATH) with its standard output on a pipe and
// its errors in the file `errors`, and answers the first line it writes
// there: empty when it ended or closed its output first, or could not be
// started.
std::string start_and_read_line(std::vector<std::string> argv,
                                const std::string &errors, pid_t &child) {
  int ends[2];
  // O_CLOEXEC keeps both pipe ends out of the child; the dup2 action below gives it a copy on
  // descriptor 1, and that copy does not carry the flag.
  if (pipe2(ends, O_CLOEXEC) != 0)
    return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char *> words;
  for (std::string &word : argv)
    words.push_back(word.data());
  words.push_back(nullptr);
  if (posix_spawnp(&child, words[0], &actions, nullptr, words.data(),
                   environ) != 0)
    child = -1;
  posix_spawn_file_actions_destroy(&actions);
  // Closing the parent's write end lets read see end of file once the child exits or closes its
  // output; otherwise the loop could wait forever.
  close(ends[1]);
  std::string line;
  char c = 0;
  while (child > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
    line += c;
  close(ends[0]);
  // A line cut off by end of file, or a failed spawn (c is still 0), answers empty.
  return c == '\n' ? line : "";
}

void end(pid_t child) {
  if (child <= 0)
    return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

} // namespace

PRIVATE_INPUT_METHOD::PRIVATE_INPUT_METHOD(
    const tool_tests::scratch_folder &folder, int texts) {
  const std::string bus_errors = "bus-errors.txt";
  const std::string address = start_and_read_line(
      {"dbus-daemon", "--session", "--nofork", "--nopidfile",
       "--address=unix:path=" + folder.file("bus"), "--print-address=1"},
      folder.file(bus_errors), bus_);
  if (address.empty()) {
    failure_ = "dbus-daemon did not start a bus\n" + folder.read(bus_errors);
    return;
  }
  const std::string address_file = folder.file("input-method-address");
  const std::string input_method_errors = "input-method-errors.txt";
  if (start_and_read_line(
          {STAND_IN_INPUT_METHOD, address, address_file, std::to_string(texts)},
          folder.file(input_method_errors), input_method_) != "ready") {
    failure_ = "the stand-in input method did not start on " + address + "\n" +
               folder.read(input_method_errors);
    return;
  }
  // The environment changes only after both processes answered, so a failed start leaves it as it
  // was.
  session_bus_.set(address);
  address_file_.set(address_file);
}

PRIVATE_INPUT_METHOD::~PRIVATE_INPUT_METHOD() {
  end(input_method_);
  end(bus_);
}

} // namespace smoke_tests
