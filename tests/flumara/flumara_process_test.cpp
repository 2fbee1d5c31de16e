// The game program as a whole process, headless, with a fresh per-user
// folder: a run of 600 frames and a run ended by SIGTERM both end with
// status 0 and leave players.xml; without game.xml the program says so,
// ends with a failure and writes nothing; without a display it says only
// that no window could be opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SERVICE/xc_game_service_one.hpp"
#include "game/flumara/flumara_arguments.hpp"
#include "tools/scratch_folder.hpp"

namespace {

struct RUN {
  // The exit status, or -1 when the process did not exit by itself.
  int status = -1;
  std::string err;
};

std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool exists(const std::string &path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

class FlumaraProcess : public testing::Test {
protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("XDG_DATA_HOME", temp.file("xdg").c_str(), 1);
  }

  // The program started with the test's environment, or with `environment`
  // ("NAME=value" entries) when one is given.
  pid_t start(const std::string &program, std::vector<std::string> arguments,
              std::vector<std::string> environment = {}) {
    arguments.insert(arguments.begin(), program);
    const std::vector<char *> argv = pointers_to(arguments);
    const std::vector<char *> envp = pointers_to(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, temp.file("err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(),
                    environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0);
    return started == 0 ? child : -1;
  }
  static std::vector<char *> pointers_to(std::vector<std::string> &words) {
    std::vector<char *> pointers;
    for (std::string &word : words)
      pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
  }
  RUN finish(pid_t child) {
    RUN run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
      run.status = WEXITSTATUS(status);
    run.err = slurp(temp.file("err.txt"));
    return run;
  }
  std::string user_file(const std::string &name) const {
    return temp.file("xdg/Vexlund/Flumara/" + name);
  }
  void expect_players_file() {
    const std::string players = slurp(user_file("players.xml"));
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark";
    pugi_root_is_players(players);
  }
  static void pugi_root_is_players(const std::string &text) {
    const size_t root = text.find('<', text.find("?>"));
    EXPECT_EQ(text.compare(root, 8, "<Players"), 0) << text;
  }

  tool_tests::scratch_folder temp;
};

TEST_F(FlumaraProcess, SixHundredFramesEndWithStatusZeroAndThePlayers) {
  const RUN run = finish(start(FLUMARA_PROGRAM, {"--frames", "600"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(exists(user_file("Settings.xml")));
  expect_players_file();
}

TEST_F(FlumaraProcess, SigtermEndsTheGameNormally) {
  const pid_t child = start(FLUMARA_PROGRAM, {"--no-dialogs"});
  ASSERT_GT(child, 0);
  // Settings.xml is read (and copied) during the start, after the window
  // exists; the wait ends on the file, however long the machine takes.
  while (!exists(user_file("Settings.xml"))) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0)
        << slurp(temp.file("err.txt"));
    usleep(20000);
  }
  ASSERT_EQ(kill(child, SIGTERM), 0);
  const RUN run = finish(child);
  ASSERT_EQ(run.status, 0) << run.err;
  expect_players_file();
}

TEST_F(FlumaraProcess, WithoutGameXmlItFailsAndWritesNothing) {
  // The program finds its data beside itself: a copy over an empty folder.
  const std::string program = temp.file("bin/flumara");
  std::filesystem::create_directories(temp.file("bin/Resources/xml"));
  std::filesystem::copy_file(FLUMARA_PROGRAM, program);
  const RUN run = finish(start(program, {"--frames", "600"}));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.status, -1) << "it exits by itself";
  EXPECT_NE(run.err.find("game.xml"), std::string::npos) << run.err;
  EXPECT_FALSE(exists(temp.file("xdg"))) << "nothing written";
}

// Started where no display answers (over a remote shell without a session,
// or with a wrong DISPLAY), with the video driver left to SDL or named: the
// window that cannot open is the one thing said, before any file is loaded
// that could be blamed instead.
TEST_F(FlumaraProcess, WithoutADisplayTheWindowIsTheOnlyMessage) {
  int display = 400;
  while (exists("/tmp/.X11-unix/X" + std::to_string(display)))
    ++display;
  const auto replaced = [](const std::string &variable) {
    for (const char *name : {"DISPLAY=", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=",
                             "XDG_RUNTIME_DIR=", "SDL_VIDEODRIVER="})
      if (variable.rfind(name, 0) == 0)
        return true;
    return false;
  };
  for (const char *driver : {"", "SDL_VIDEODRIVER=x11"}) {
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry)
      if (!replaced(*entry))
        environment.push_back(*entry);
    environment.push_back("DISPLAY=:" + std::to_string(display));
    if (*driver)
      environment.push_back(driver);
    const RUN run =
        finish(start(FLUMARA_PROGRAM, {"--frames", "1"}, environment));
    EXPECT_EQ(run.status, VEX::XS_EXIT_NO_WINDOW) << driver << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
        << driver << "\n"
        << run.err;
    EXPECT_NE(run.err.find("No window could be opened"), std::string::npos)
        << driver << "\n"
        << run.err;
  }
}

// Through ALSA as a player's machine plays (on a machine without a sound
// card, as CI's): the sound libraries' own lines stay quiet, and the game
// says in one line at most that it runs without sound.
TEST_F(FlumaraProcess, WithoutASoundCardOneLineTellsOfTheSound) {
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  unsetenv("ALSOFT_LOGLEVEL");
  const RUN run = finish(start(FLUMARA_PROGRAM, {"--frames", "30"}));
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.err);
  std::string line;
  int sound_lines = 0;
  while (std::getline(lines, line)) {
    EXPECT_NE(line.rfind("ALSA lib", 0), 0u) << run.err;
    EXPECT_NE(line.rfind("AL lib", 0), 0u) << run.err;
    if (line.find("sound") != std::string::npos)
      ++sound_lines;
  }
  EXPECT_LE(sound_lines, 1) << run.err;
}

TEST(FlumaraArguments, FramesAndDialogs) {
  const struct {
    std::vector<const char *> argv;
    bool ok;
    int32_t frames;
    bool no_dialogs;
  } cases[] = {
      {{"flumara"}, true, 0, false},
      {{"flumara", "--frames", "600"}, true, 600, false},
      {{"flumara", "--no-dialogs", "--frames", "1"}, true, 1, true},
      {{"flumara", "--figures"}, true, 0, false},
      {{"flumara", "--frames"}, false, 0, false},
      {{"flumara", "--frames", "0"}, false, 0, false},
      {{"flumara", "--frames", "12x"}, false, 0, false},
      {{"flumara", "--fast"}, false, 0, false},
  };
  for (const auto &c : cases) {
    game::FLUMARA_ARGUMENTS arguments;
    std::string error;
    EXPECT_EQ(game::parse_flumara_arguments(int(c.argv.size()), c.argv.data(),
                                            arguments, error),
              c.ok)
        << c.argv.size();
    if (c.ok) {
      EXPECT_EQ(arguments.frames, c.frames);
      EXPECT_EQ(arguments.no_dialogs, c.no_dialogs);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

} // namespace
