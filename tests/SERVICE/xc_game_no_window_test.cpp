// The engine's start when no window can be opened: SDL's dummy video driver
// starts but offers no OpenGL, so the window cannot be made. The renderer then
// has no device at all (nothing draws, nothing records), its init fails, no
// frame begins and the game's render callback never runs; the loop does not
// start and the process ends with a message and a non-zero status.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "PRIMITIVES/xs_vertex.hpp"
#include "SERVICE/engine_start_fixture.hpp"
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

class EngineWithoutWindow : public EngineStartFixture {
protected:
  void SetUp() override {
    EngineStartFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    g_renders = 0;
    xcON_RENDER = &render_record;
    ASSERT_EQ(service_init(&game, "no window"), -108); // no init callback
    xcGAME = &game;
  }
  void TearDown() override {
    EngineStartFixture::TearDown();
    xcON_RENDER = nullptr;
    unsetenv("SDL_VIDEODRIVER");
  }

  XS_CALLBACK render_record{count_render, "render", nullptr};
};

TEST_F(EngineWithoutWindow, TheRendererHasNoDeviceAndNoFrameIsDrawn) {
  ASSERT_NE(xcWINDOW, nullptr);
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
  // Without a window there is no icon to give and nothing to say about it.
  EXPECT_TRUE(messages.empty());
}

TEST_F(EngineWithoutWindow, TheLoopDoesNotStartAndTheProcessEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        set_message_hook([](const std::string &text, const std::string &) {
          std::fprintf(stderr, "%s\n", text.c_str());
        });
        service_run(&game);
      },
      testing::ExitedWithCode(XS_EXIT_NO_WINDOW),
      "No window could be opened \\(.+\\): the game cannot run without one\\.");
}

} // namespace
} // namespace VEX
