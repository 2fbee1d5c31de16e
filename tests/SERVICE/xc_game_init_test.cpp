// The engine's start on a real window (headless under Xvfb) and sound device
// (OpenAL Soft's null backend), then its shutdown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/engine_start_fixture.hpp"
#include "SERVICE/xc_game_service_one.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/time_ms.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_timer.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

// The fake clock's reading in milliseconds. Each test sets it, init_game moves it on, and
// fake_clock hands it to the engine once SetUp installs it with set_clock.
uint32_t g_now = 0;
uint32_t fake_clock() {
  return g_now;
}

// What the init callback found made when it ran.
bool g_all_made = false;

// Stands in as the game's init callback. It checks that every service global is already set when
// service_init reaches it, then moves the clock on by 250 ms. It answers 7, which service_init
// passes back as its own result, so 7 proves the callback ran.
int32_t init_game(intptr_t, intptr_t) {
  g_all_made = xcINPUT && xcWINDOW && xcRENDERER && xcTIMER && xcRANDOM &&
               xcSOUND_DEVICE && xcRESOURCE_MANAGER && xcON_FRAME &&
               xcON_RELEASE_RESOURCE;
  // Loading the game's data takes a while.
  g_now += 250;
  return 7;
}

// Installs the fake clock and the init record after the base fixture is set up. TearDown undoes
// these steps in the reverse order.
class EngineStart : public EngineStartFixture {
protected:
  void SetUp() override {
    EngineStartFixture::SetUp();
    previous_clock = set_clock(fake_clock);
    xcON_INIT = &init_record;
  }
  void TearDown() override {
    EngineStartFixture::TearDown();
    xcON_INIT = nullptr;
    set_clock(previous_clock);
  }

  // The record that xcON_INIT points at, so that service_init calls init_game.
  XS_CALLBACK init_record{init_game, "init", nullptr};
  // Whatever clock set_clock replaced. TearDown puts it back so later tests do not read g_now.
  XF_CLOCK previous_clock = nullptr;
};

TEST_F(EngineStart, MakesEveryServiceBeforeTheGamesInitAndShutsThemDown) {
  // The frame timer is made at 1000 ms, and init_game then moves the clock to 1250.
  g_now = 1000;
  game.resolution = XS_POINT(800, 600);
  ASSERT_EQ(service_init(&game, "Engine start test"), 7);
  EXPECT_TRUE(g_all_made);
  // A successful start reports no messages.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(game.game_name, "Engine start test");
  EXPECT_EQ(game.desktop_size, get_desktop_size());
  EXPECT_GT(game.desktop_size.x, 0);
  ASSERT_NE(xcWINDOW->get_handle(), nullptr);
  EXPECT_EQ(xcWINDOW->client_width, 800);
  EXPECT_TRUE(xcRENDERER->has_device());
  EXPECT_EQ(xcRENDERER->get_target_width(), 800);
  EXPECT_EQ(xcTIMER->output, &xcFRAME_DELTA);
  EXPECT_EQ(XS_RANDOM::current, xcRANDOM);
  // The engine's generator becomes the current one and reads state 0 right after the start.
  EXPECT_EQ(xcRANDOM->state(), 0u);
  EXPECT_TRUE(xcSOUND_DEVICE->is_open());
  EXPECT_EQ(xcFILE_SYSTEM, &file_system);

  // The first update's frame time holds everything since the frame timer
  // was made, the game's init included.
  xcGAME = &game;
  // The frame callback needs xcGAME and a running game, or the pass would not update.
  game.running = true;
  // 1260 - 1000 = 260 ms since the timer was made, so the frame time is 0.26 s. The 250 ms spent
  // in init are part of it.
  g_now = 1260;
  EXPECT_EQ(invoke_callback(xcON_FRAME, 0), XR_FRAME_DONE);
  EXPECT_FLOAT_EQ(xcFRAME_DELTA, 0.26f);
  EXPECT_EQ(game.frame_count, 1);

  // The shutdown answers 1 and leaves every service global null.
  EXPECT_EQ(service_shutdown(), 1);
  EXPECT_FALSE(xcINPUT || xcWINDOW || xcRENDERER || xcTIMER || xcRANDOM ||
               xcSOUND_DEVICE || xcRESOURCE_MANAGER || xcON_FRAME ||
               xcON_RELEASE_RESOURCE);
  // The shutdown also clears the generator that random draws go through.
  EXPECT_EQ(XS_RANDOM::current, nullptr);
}

TEST_F(EngineStart, WindowOpensInTheModeTheRendererIsGiven) {
  game.fullscreen = true;
  game.letterbox = true;
  ASSERT_EQ(service_init(&game, "full screen"), 7);
  EXPECT_TRUE(xcWINDOW->fullscreen);
  EXPECT_TRUE(xcWINDOW->letterbox);
  // The 1024 x 768 screen inside the wider desktop has bars.
  if (game.desktop_size.x * 3 != game.desktop_size.y * 4) {
    EXPECT_FALSE(xcWINDOW->get_letterbox().identity);
  }
}

// The system libraries may print their own warnings (SDL about an unusable
// XDG_RUNTIME_DIR, for one); only the engine's lines about the icon count.
std::string lines_about_the_icon(const std::string &captured) {
  // Splits the captured text at each '\n'. A last line without a newline is kept whole. Empty
  // input gives an empty result.
  std::string kept;
  std::size_t start = 0;
  while (start < captured.size()) {
    std::size_t end = captured.find('\n', start);
    // Stepping past the newline keeps it in the line, so the result compares equal to the expected
    // messages that end in "\n".
    end = end == std::string::npos ? captured.size() : end + 1;
    const std::string line = captured.substr(start, end - start);
    if (line.find("icon") != std::string::npos)
      kept += line;
    start = end;
  }
  return kept;
}

TEST_F(EngineStart, TheWindowIsKnownAsFlumaraAndShowsTheDataFoldersIcon) {
  // A 16 x 16 RGBA picture with every byte 0xC0, saved where the engine looks for
  // graphics/icon.png.
  XS_IMAGE icon;
  icon.width = icon.height = 16;
  icon.pixels.assign(16 * 16 * 4, 0xC0);
  std::filesystem::create_directories(temp.file("Resources/graphics"));
  ASSERT_TRUE(write_png(temp.file("Resources/graphics/icon.png"), icon));
  // The window is found by its title, unique to this process.
  const std::string title = "Engine identity " + std::to_string(getpid());
  // A readable icon must produce no line about the icon on stderr.
  testing::internal::CaptureStderr();
  ASSERT_EQ(service_init(&game, title), 7);
  EXPECT_EQ(lines_about_the_icon(testing::internal::GetCapturedStderr()), "");
  ASSERT_NE(xcWINDOW->get_handle(), nullptr);

  const std::string found = temp.file("xprop.txt");
  // xprop finds the window by the title made above and writes WM_CLASS and _NET_WM_ICON to a file.
  // Its exit code must be 0.
  ASSERT_EQ(tool_tests::run_program(
                "/usr/bin/xprop", {"-name", title, "WM_CLASS", "_NET_WM_ICON"},
                found),
            0);
  const auto bytes = file_fixtures::read_file(found);
  const std::string properties(bytes.begin(), bytes.end());
  // Both the instance and the class name read flumara, whatever the window's title.
  EXPECT_NE(properties.find("WM_CLASS(STRING) = \"flumara\", \"flumara\""),
            std::string::npos)
      << properties;
  EXPECT_NE(properties.find("Icon (16 x 16)"), std::string::npos) << properties;
}

TEST_F(EngineStart, AMissingOrBrokenIconIsSkippedWithOneMessage) {
  const struct {
    const char *content; // null: no file
    const char *message;
  } cases[] = {
      {nullptr,
       "The window has no icon: graphics/icon.png: it is not there.\n"},
      {"not a picture",
       "The window has no icon: graphics/icon.png: not a PNG image.\n"},
  };
  // The order of the cases matters. The first runs before any icon file exists, and only the
  // second writes one.
  for (const auto &c : cases) {
    if (c.content)
      file_fixtures::write_file(temp.file("Resources/graphics/icon.png"),
                                c.content);
    testing::internal::CaptureStderr();
    ASSERT_EQ(service_init(&game, "no icon"), 7);
    EXPECT_EQ(lines_about_the_icon(testing::internal::GetCapturedStderr()),
              c.message);
    // The window still opens without an icon. If it does not, the reason from open_failure is
    // printed.
    EXPECT_NE(xcWINDOW->get_handle(), nullptr) << xcWINDOW->open_failure();
    EXPECT_TRUE(xcRENDERER->has_device());
    // Each case shuts down so that the next service_init starts with no services.
    service_shutdown();
  }
}

TEST_F(EngineStart, WithoutAnEngineObjectNothingStarts) {
  // A null engine object answers -1 with a single message and makes no service. service_run then
  // answers 0 on a null game as well.
  EXPECT_EQ(service_init(nullptr, "no engine"), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SERVICE/XC_GAME_SERVICE_ONE: XC_GAME not exist. "
                         "Need do some xcGAME = XC_GAME::fGetGame();");
  EXPECT_EQ(xcINPUT, nullptr);
  EXPECT_EQ(xcWINDOW, nullptr);
  EXPECT_EQ(service_run(nullptr), 0);
}

} // namespace
} // namespace VEX
