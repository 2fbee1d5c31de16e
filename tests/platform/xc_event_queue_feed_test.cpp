// Fed events against the window system's own pointer and focus changes,
// through the pump (events only, no display needed).
#include "platform/xc_event_queue_feed.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "SERVICE/xc_globals.hpp"
#include "platform/sdl_subsystems.hpp"
#include "platform/xc_event_pump.hpp"
#include "platform/xc_input.hpp"

using namespace VEX;

namespace {

// The Feed fixture points xcON_DEACTIVATE here, so this counts focus losses that reach the game.
int32_t focus_losses = 0;
int32_t count_focus_loss(intptr_t, intptr_t) {
  ++focus_losses;
  return 1;
}

class Feed : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(start_sdl_subsystems(SDL_INIT_EVENTS));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    focus_losses = 0;
    saved_deactivate = xcON_DEACTIVATE;
    xcON_DEACTIVATE = &deactivate;
  }
  void TearDown() override {
    xcON_DEACTIVATE = saved_deactivate;
    // Clears SDL's event filter so a filter set during one test cannot affect the next.
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // As the X11 backend queues them: device 0.
  static void system_motion(int32_t x, int32_t y) {
    // A zeroed event leaves every device field 0, the way the system's own events arrive.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void system_button(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
  }
  // As the X11 backend queues it when another window takes the focus.
  static void system_focus_loss() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
  }
  void pump() { pump_messages(&input, nullptr); }

  XC_INPUT input;
  XS_CALLBACK deactivate{count_focus_loss, "count", nullptr};
  XS_CALLBACK *saved_deactivate = nullptr;
};

} // namespace

// With nothing fed, the system's pointer moves the game's pointer directly.
TEST_F(Feed, TheWindowSystemsPointerMovesTheGameUntilAPointerIsFed) {
  system_motion(683, 384);
  pump();
  EXPECT_EQ(input.mouse.x, 683);
  EXPECT_EQ(input.mouse.y, 384);
}

TEST_F(Feed, AFedClickKeepsItsPlaceWhateverTheWindowSystemReports) {
  // The window entered between the press and the release (another window
  // over it went away): the X server reports its own pointer, elsewhere.
  ASSERT_TRUE(feed_mouse_move(100, 50));
  // Once a pointer is fed, the system's motion and button-up are both ignored. The button stays
  // held and the pointer stays at 100,50 until the fed release.
  ASSERT_TRUE(feed_mouse_button(1, true, 100, 50));
  system_motion(683, 384);
  pump();
  EXPECT_EQ(input.mouse.x, 100);
  EXPECT_EQ(input.mouse.y, 50);
  EXPECT_TRUE(input.key_pressed(1));

  input.end_frame();
  system_button(SDL_MOUSEBUTTONUP);
  system_motion(683, 384);
  pump();
  EXPECT_TRUE(input.key_held(1)) << "a button of the window system's";
  EXPECT_EQ(input.mouse.x, 100);

  ASSERT_TRUE(feed_mouse_button(1, false, 100, 50));
  pump();
  EXPECT_TRUE(input.key_released(1));
  EXPECT_EQ(input.mouse.x, 100);
  EXPECT_EQ(input.mouse.y, 50);
}

TEST_F(Feed, KeysAndWindowEventsOfTheWindowSystemStillPass) {
  // Feeding a pointer does not stop the system's keys: the pushed A still reaches the input.
  ASSERT_TRUE(feed_mouse_move(100, 50));
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&e);
  pump();
  EXPECT_TRUE(input.key_pressed('A'));
}

TEST_F(Feed, AFocusLossReachesTheGameOnlyUntilTheScriptFeeds) {
  const struct {
    const char *what;
    bool (*feed)();
  } feeds[] = {
      {"a pointer move", [] { return feed_mouse_move(100, 50); }},
      {"a key", [] { return feed_key('A', true); }},
  };
  for (const auto &fed : feeds) {
    SCOPED_TRACE(fed.what);
    // Each case starts with no filter, so the first loss comes before anything is fed. It must be
    // raised once, and after the feed the second loss must not be.
    SDL_SetEventFilter(nullptr, nullptr);
    focus_losses = 0;
    system_focus_loss();
    pump();
    EXPECT_EQ(focus_losses, 1) << "before anything is fed";

    ASSERT_TRUE(fed.feed());
    system_focus_loss();
    pump();
    EXPECT_EQ(focus_losses, 1) << "after the script fed the input";
  }
}
