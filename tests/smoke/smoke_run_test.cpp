// The smoke program as a whole process, headless: it must draw its frames,
// play its sound and end with status 0, every time, with no crash on the way
// out (the audio thread and static teardown included).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SERVICE/xc_game_service_one.hpp"
#include "smoke/smoke_options.hpp"
#include "tools/scratch_folder.hpp"

namespace {

struct RUN {
  // The exit status, or -1 when the process did not exit by itself.
  int status = -1;
  int signal = 0;
  std::string out, err;
};

std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RUN run_program(const tool_tests::scratch_folder &temp,
                const std::string &program,
                std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program);
  std::vector<char *> argv;
  for (std::string &word : arguments)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out = temp.file("out.txt"), err = temp.file("err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  RUN run;
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                  argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (started == 0 && waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status))
      run.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
      run.signal = WTERMSIG(status);
  }
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

RUN run_smoke(const tool_tests::scratch_folder &temp,
              std::vector<std::string> arguments) {
  return run_program(temp, SMOKE_PROGRAM, std::move(arguments));
}

class SmokeRun : public testing::Test {
protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    unsetenv("FLUMARA_SMOKE_FRAMES");
  }
  tool_tests::scratch_folder temp;
};

TEST_F(SmokeRun, TwentyRunsInARowEndWithStatusZero) {
  for (int i = 0; i < 20; ++i) {
    const RUN run = run_smoke(temp, {"--frames", "20"});
    ASSERT_EQ(run.status, 0) << "run " << i << ", signal " << run.signal << "\n"
                             << run.out << run.err;
    EXPECT_NE(run.out.find("flumara_smoke: frames=20 "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("sound=on"), std::string::npos) << run.out;
  }
}

// The twenty runs above pass the leak check with the blocks the system's
// libraries keep; a block of our own lost beside them fails the run, named
// where it was made.
TEST_F(SmokeRun, ALeakOfOurOwnFailsTheRunBesideTheSystemLibrariesBlocks) {
#ifndef FLUMARA_LEAK_CHECK
  GTEST_SKIP() << "a build without the leak check";
#endif
  const RUN run = run_program(temp, LEAKING_SMOKE_PROGRAM, {});
  EXPECT_NE(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("flumara_smoke: frames=5 "), std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("LeakSanitizer: detected memory leaks"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Direct leak of 48 byte(s) in 1 object(s)"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("leaking_smoke_main.cpp"), std::string::npos)
      << run.err;
  // Nothing else is reported: the system's blocks are all told apart.
  EXPECT_NE(run.err.find("SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1 "
                         "allocation(s)."),
            std::string::npos)
      << run.err;
}

TEST_F(SmokeRun, WithoutADisplayItEndsAtOnceWithAMessageAndAFailure) {
  const char *display = std::getenv("DISPLAY");
  const std::string kept = display ? display : "";
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string kept_wayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // SDL then falls back to a driver without a screen, which the game refuses.
  const RUN run = run_smoke(temp, {"--frames", "30000"});
  if (wayland)
    setenv("WAYLAND_DISPLAY", kept_wayland.c_str(), 1);
  if (display)
    setenv("DISPLAY", kept.c_str(), 1);
  EXPECT_EQ(run.status, VEX::XS_EXIT_NO_WINDOW)
      << "signal " << run.signal << "\n"
      << run.err;
  EXPECT_NE(run.err.find("No window could be opened"), std::string::npos)
      << run.err;
  // The loop never ran: no frame, no report of frames.
  EXPECT_EQ(run.out.find("frames="), std::string::npos) << run.out;
}

TEST_F(SmokeRun, FrameCountFromTheEnvironmentAndLimitsOff) {
  setenv("FLUMARA_SMOKE_FRAMES", "12", 1);
  const RUN run = run_smoke(temp, {"--max-ups", "0", "--max-fps", "0"});
  unsetenv("FLUMARA_SMOKE_FRAMES");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // Without limits every pass updates and draws.
  EXPECT_NE(run.out.find("frames=12 updates=12 "), std::string::npos)
      << run.out;
}

TEST(SmokeOptions, BadArgumentsAreRefused) {
  struct CASE {
    std::vector<const char *> argv;
    const char *variable;
    bool ok;
    int32_t frames;
  };
  const CASE cases[] = {
      {{"smoke"}, nullptr, true, 0},
      {{"smoke"}, "40", true, 40},
      {{"smoke", "--frames", "5"}, "40", true, 5},
      {{"smoke"}, "forty", false, 0},
      {{"smoke", "--frames"}, nullptr, false, 0},
      {{"smoke", "--frames", "-1"}, nullptr, false, 0},
      {{"smoke", "--frames", "7x"}, nullptr, false, 0},
      {{"smoke", "--fast"}, nullptr, false, 0},
  };
  for (const CASE &c : cases) {
    smoke::SMOKE_OPTIONS options;
    std::string error;
    EXPECT_EQ(smoke::parse_options(int(c.argv.size()), c.argv.data(),
                                   c.variable, options, error),
              c.ok)
        << c.argv.size() << " " << (c.variable ? c.variable : "");
    if (c.ok)
      EXPECT_EQ(options.frames, c.frames);
    else
      EXPECT_FALSE(error.empty());
  }
}

} // namespace
