#include "playthrough/private_display.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace playthrough_tests {

namespace {

const ::testing::Environment *const gDisplay =
    ::testing::AddGlobalTestEnvironment(new PRIVATE_DISPLAY);

} // namespace

void PRIVATE_DISPLAY::SetUp() {
  int answer[2];
  ASSERT_EQ(pipe2(answer, O_CLOEXEC), 0);
  server = fork();
  ASSERT_GE(server, 0);
  if (server == 0) {
    // The write end goes to the server; it picks a free display itself.
    // The sessions run one after another: a server that reset once the last
    // one left would refuse the next one's window while it resets.
    fcntl(answer[1], F_SETFD, 0);
    const std::string fd = std::to_string(answer[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
           "1366x768x24", "-nolisten", "tcp", "-noreset",
           static_cast<char *>(nullptr));
    _exit(127);
  }
  close(answer[1]);
  // The server keeps the pipe open: read up to the display's line end.
  std::string number;
  char c;
  while (read(answer[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(answer[0]);
  ASSERT_FALSE(number.empty())
      << "no virtual display: Xvfb did not start (is it installed?)";
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

void PRIVATE_DISPLAY::TearDown() {
  if (server <= 0)
    return;
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  server = -1;
}

} // namespace playthrough_tests
