// The smoke program as a whole process, headless: it must draw its frames,
// play its sound and end with status 0, every time, with no crash on the way
// out (the audio thread and static teardown included).
#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "SERVICE/xc_game_service_one.hpp"
#include "input_method_texts.hpp"
#include "private_input_method.hpp"
#include "smoke/smoke_options.hpp"
#include "tools/environment_variable.hpp"
#include "tools/scratch_folder.hpp"

namespace {

using smoke_tests::PRIVATE_INPUT_METHOD;

struct RUN {
  // The exit status, or -1 when the process did not exit by itself.
  int status = -1;
  int signal = 0;
  std::string out, err;
};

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
  run.out = temp.read("out.txt");
  run.err = temp.read("err.txt");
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

// The report of one leak: from its heading to the blank line after its stack.
std::string leak_entry(const std::string &report, const std::string &heading) {
  const size_t start = report.find(heading);
  if (start == std::string::npos)
    return "";
  const size_t end = report.find("\n\n", start);
  return report.substr(start, end == std::string::npos ? end : end - start);
}

// The twenty runs above pass the leak check with the blocks the system's
// libraries keep; a block of our own lost beside them fails the run, named
// where it was made, whether our frame called the allocator (in our own code
// or in an event filter SDL calls) or SDL did on our call. In the last two
// the block's stack passes through SDL: each case names the frames its
// report must show, so a plant that no longer lies under SDL is noticed.
TEST_F(SmokeRun, ALeakOfOurOwnFailsTheRunBesideTheSystemLibrariesBlocks) {
#ifndef FLUMARA_LEAK_CHECK
  GTEST_SKIP() << "a build without the leak check";
#endif
  struct LEAK {
    std::string heading;
    std::vector<std::string> frames;
  };
  struct CASE {
    const char *program;
    std::vector<LEAK> leaks;
  };
  const std::string surface_heading = "Direct leak of " +
                                      std::to_string(sizeof(SDL_Surface)) +
                                      " byte(s) in 1 object(s)";
  // The string leaking_icon_smoke copies with SDL_strdup, and its end.
  const size_t title_bytes = sizeof("Flumara - engine smoke program");
  const CASE cases[] = {
      {LEAKING_SMOKE_PROGRAM,
       {{"Direct leak of 48 byte(s) in 1 object(s)",
         {"leaking_smoke_main.cpp"}}}},
      {LEAKING_FILTER_SMOKE_PROGRAM,
       {{"Direct leak of 40 byte(s) in 1 object(s)",
         {"keep_every_event", "leaking_filter_smoke_main.cpp", "libSDL2"}}}},
      {LEAKING_ICON_SMOKE_PROGRAM,
       {{surface_heading, {"libSDL2"}},
        {"Direct leak of " + std::to_string(title_bytes) +
             " byte(s) in 1 object(s)",
         {"libSDL2"}}}},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.program);
    const RUN run = run_program(temp, c.program, {});
    EXPECT_NE(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("flumara_smoke: frames=5 "), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("LeakSanitizer: detected memory leaks"),
              std::string::npos)
        << run.err;
    for (const LEAK &leak : c.leaks) {
      const std::string entry = leak_entry(run.err, leak.heading);
      if (entry.empty()) {
        ADD_FAILURE() << "not reported: " << leak.heading << "\n" << run.err;
        continue;
      }
      for (const std::string &frame : leak.frames)
        EXPECT_NE(entry.find(frame), std::string::npos) << frame << "\n"
                                                        << entry;
    }
    // Nothing else is reported: the system's blocks are all told apart.
    size_t direct = 0;
    for (size_t at = run.err.find("Direct leak of"); at != std::string::npos;
         at = run.err.find("Direct leak of", at + 1))
      ++direct;
    EXPECT_EQ(direct, c.leaks.size()) << run.err;
  }
}

// Every direct leak of a report: the objects its heading counts, and the
// entry itself.
std::vector<std::pair<size_t, std::string>>
direct_leaks(const std::string &report) {
  const std::string heading = "Direct leak of ";
  std::vector<std::pair<size_t, std::string>> leaks;
  for (size_t at = report.find(heading); at != std::string::npos;
       at = report.find(heading, at + 1)) {
    const std::string entry = leak_entry(report.substr(at), heading);
    const size_t in = entry.find(" in ");
    leaks.emplace_back(in == std::string::npos
                           ? 0
                           : std::strtoul(entry.c_str() + in + 4, nullptr, 10),
                       entry);
  }
  return leaks;
}

// On a desktop an input method delivers typed text over D-Bus: SDL reads it
// while it pumps events and queues it from inside D-Bus's dispatch, calling
// our event filter there. A block the filter loses then has D-Bus's frames
// on its stack once the stack is recorded whole (fast_unwind_on_malloc=0),
// and still fails the run, with either unwinder: no entry of the leak
// check's names D-Bus. (Mesa's llvmpipe deadlocks the whole unwinder, so
// that run draws with softpipe.)
TEST_F(SmokeRun,
       ABlockOurFilterLosesInsideDBusDispatchFailsTheRunWithEitherUnwinder) {
#ifndef FLUMARA_LEAK_CHECK
  GTEST_SKIP() << "a build without the leak check";
#endif
  const PRIVATE_INPUT_METHOD input_method(temp, smoke::INPUT_METHOD_TEXTS);
  ASSERT_EQ(input_method.failure(), "");
  tool_tests::ENVIRONMENT_VARIABLE lsan_options("LSAN_OPTIONS");
  tool_tests::ENVIRONMENT_VARIABLE gallium_driver("GALLIUM_DRIVER");
  const std::string options = lsan_options.value_before().value_or("");
  struct UNWINDER {
    const char *name;
    std::string lsan_options;
    // Mesa's driver, when not left as it was.
    const char *gallium_driver;
    // Frames the report of each lost block must show.
    std::vector<std::string> frames;
  };
  const UNWINDER unwinders[] = {
      {"the default unwinder",
       options,
       nullptr,
       {"drop_a_block_per_text", "libSDL2"}},
      {"the whole unwinder",
       options + ":fast_unwind_on_malloc=0",
       "softpipe",
       {"drop_a_block_per_text", "leaking_input_method_smoke_main.cpp",
        "libSDL2", "libdbus-1.so.3"}},
  };
  for (const UNWINDER &unwinder : unwinders) {
    SCOPED_TRACE(unwinder.name);
    lsan_options.set(unwinder.lsan_options);
    if (unwinder.gallium_driver)
      gallium_driver.set(unwinder.gallium_driver);
    else
      gallium_driver.reset();
    const RUN run = run_program(temp, LEAKING_INPUT_METHOD_SMOKE_PROGRAM, {});
    EXPECT_NE(run.out.find("leaking_input_method_smoke: texts=" +
                           std::to_string(smoke::INPUT_METHOD_TEXTS) + "\n"),
              std::string::npos)
        << "the input method's texts did not all reach the filter\n"
        << run.out << run.err;
    EXPECT_NE(run.status, 0) << run.out << run.err;
    // Every block the filter lost is reported, and nothing else.
    size_t lost = 0;
    for (const auto &[objects, entry] : direct_leaks(run.err)) {
      lost += objects;
      for (const std::string &frame : unwinder.frames)
        EXPECT_NE(entry.find(frame), std::string::npos) << frame << "\n"
                                                        << entry;
    }
    EXPECT_EQ(lost, size_t(smoke::INPUT_METHOD_TEXTS)) << run.err;
  }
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
