// The engine's start when no window can be opened: SDL's dummy video driver
// starts but offers no OpenGL, so the window cannot be made and the renderer
// has no device. The start stops right there, before the game's init
// callback could load files that cannot become pictures: the process ends
// with the window's message as its only line and XS_EXIT_NO_WINDOW. A
// renderer on such a window has nothing to draw with: its init fails, no
// frame begins, the game's render callback never runs and a draw is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "PRIMITIVES/xs_random.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "SERVICE/engine_start_fixture.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_render_state.hpp"

namespace VEX {
namespace {

int32_t g_renders = 0;
int32_t count_render(intptr_t, intptr_t) {
  ++g_renders;
  return 0;
}

// The game's init loads its files; here it only leaves a line on stderr.
int32_t say_init_ran(intptr_t, intptr_t) {
  std::fprintf(stderr, "the game's init ran\n");
  return 0;
}

class EngineWithoutWindow : public EngineStartFixture {
protected:
  void SetUp() override {
    EngineStartFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    g_renders = 0;
    xcON_RENDER = &render_record;
    xcON_INIT = &init_record;
  }
  void TearDown() override {
    EngineStartFixture::TearDown();
    xcON_RENDER = nullptr;
    xcON_INIT = nullptr;
    unsetenv("SDL_VIDEODRIVER");
  }

  // What service_init makes up to the renderer, for the loop to meet.
  void make_window_and_renderer() {
    xcINPUT = new XC_INPUT();
    xcWINDOW = new XC_MAIN_WINDOW();
    xcWINDOW->create("no window");
    xcRENDERER = new XC_RENDERER();
    xcRENDERER->init(xcWINDOW, 0.1f, 0.0f);
    xcRANDOM = new XS_RANDOM(0);
    xcGAME = &game;
  }

  XS_CALLBACK render_record{count_render, "render", nullptr};
  XS_CALLBACK init_record{say_init_ran, "init", nullptr};
};

void print_messages() {
  set_message_hook([](const std::string &text, const std::string &) {
    std::fprintf(stderr, "%s\n", text.c_str());
  });
}

TEST_F(EngineWithoutWindow, TheStartEndsWithTheWindowsMessageAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        print_messages();
        service_init(&game, "no window");
        std::fprintf(stderr, "the start went on\n");
        std::exit(0);
      },
      testing::ExitedWithCode(XS_EXIT_NO_WINDOW),
      testing::MatchesRegex("No window could be opened \\([^\n]+\\): the "
                            "game cannot run without one\\.\n"));
}

TEST_F(EngineWithoutWindow, ARendererOnTheFailedWindowDrawsNothing) {
  make_window_and_renderer();
  EXPECT_EQ(xcWINDOW->get_handle(), nullptr);
  EXPECT_FALSE(xcWINDOW->open_failure().empty());
  EXPECT_FALSE(xcRENDERER->has_device());
  EXPECT_EQ(xcRENDERER->get_device(), nullptr);
  XC_RENDERER another;
  EXPECT_EQ(another.init(xcWINDOW, 0.1f, 0.0f), -1);
  EXPECT_EQ(another.get_device(), nullptr);

  game.running = true;
  for (int pass = 0; pass < 5; ++pass)
    EXPECT_EQ(service_frame(), XR_FRAME_DONE);
  EXPECT_EQ(g_renders, 0);
  EXPECT_EQ(game.frame_count, 0);

  // A draw outside a frame has nowhere to go: refused, nothing queued.
  XS_VERTEX quad[4];
  const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  const XS_RENDER_STATE state;
  EXPECT_EQ(xcRENDERER->draw(quad, nullptr, &state, 4, indices, 6), -1);
  EXPECT_EQ(xcRENDERER->pending_vertices(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EngineWithoutWindow, TheLoopDoesNotStartAndTheProcessEnds) {
  make_window_and_renderer();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        print_messages();
        service_run(&game);
      },
      testing::ExitedWithCode(XS_EXIT_NO_WINDOW),
      "No window could be opened \\(.+\\): the game cannot run without one\\.");
}

} // namespace
} // namespace VEX
