/*
 * Drives XC_INPUT through key, text and mouse events without a window and checks the byte it keeps
 * per key: 1 on the press, counting up at each end_frame while held, 255 on release and 0 one step
 * later. run_timeline scripts such sequences and checks the byte after every event. Other tests
 * cover long holds, shift's paired caps byte, typed text, the control-key set and the globals a
 * live instance sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"

namespace VEX {
namespace {

// One step of a key timeline: an event of the pump, or the ageing that ends
// an update step; `expected` is the key's byte right after it.
struct STEP {
  char event; // 'd' key down, 'u' key up, 'e' end of step
  uint8_t expected;
};

// Each call builds a fresh XC_INPUT, so every timeline starts from a zeroed table; any event
// letter other than 'd' or 'u' ages the keys.
void run_timeline(int32_t key, const std::vector<STEP> &steps,
                  const char *what) {
  XC_INPUT input;
  for (size_t i = 0; i < steps.size(); ++i) {
    switch (steps[i].event) {
    case 'd':
      input.on_key_down(key);
      break;
    case 'u':
      input.on_key_up(key);
      break;
    default:
      input.end_frame();
      break;
    }
    EXPECT_EQ(input.key_state(key), steps[i].expected)
        << what << ", step " << i;
  }
}

TEST(InputTest, KeyByteTimelines) {
  // A repeat while held keeps counting (3 to 4) instead of restarting at 1, and the release's 255
  // lasts until the next end_frame turns it to 0.
  run_timeline('A',
               {{'d', 1},
                {'e', 2},
                {'e', 3},
                {'d', 4},
                {'e', 5},
                {'u', 255},
                {'e', 0},
                {'e', 0}},
               "press, hold with a repeat, release");
  run_timeline('A', {{'d', 1}, {'u', 255}, {'e', 0}},
               "press and release within one pump");
  // A press right after a release in the same pump leaves 0, not 1.
  run_timeline('A', {{'d', 1}, {'u', 255}, {'d', 0}, {'e', 0}},
               "press, release and press within one pump");
  run_timeline(XK_LBUTTON, {{'d', 1}, {'d', 2}, {'e', 3}, {'u', 255}},
               "mouse button");
}

// Ageing runs 2, 3, … 125 and then back to 2, so 400 steps cross the wrap at least three times.
TEST(InputTest, HeldKeyWrapsFrom125To2AndNeverReaches126) {
  XC_INPUT input;
  input.on_key_down('W');
  int wraps = 0;
  for (int step = 0; step < 400; ++step) {
    const uint8_t before = input.key_state('W');
    input.end_frame();
    const uint8_t after = input.key_state('W');
    ASSERT_GE(after, 2);
    ASSERT_LE(after, 125);
    if (before == 125) {
      EXPECT_EQ(after, 2);
      ++wraps;
    } else {
      EXPECT_EQ(after, before + 1);
    }
  }
  EXPECT_GE(wraps, 3);
  // Repeated key-downs count too, and fall back to 2 above 120.
  input.keys['W'] = 120;
  input.on_key_down('W');
  EXPECT_EQ(input.key_state('W'), 121);
  input.on_key_down('W');
  EXPECT_EQ(input.key_state('W'), 2);
}

TEST(InputTest, ShiftWritesItsByteAndTheCapsByteTogether) {
  XC_INPUT input;
  input.on_key_down(XK_SHIFT);
  EXPECT_EQ(input.key_state(XK_SHIFT), 1);
  EXPECT_EQ(input.key_state(XK_CAPITAL), 1);
  // Shift ages like any held key while the caps byte stays at 1.
  for (uint8_t held = 2; held < 6; ++held) {
    input.end_frame();
    EXPECT_EQ(input.key_state(XK_SHIFT), held);
    EXPECT_EQ(input.key_state(XK_CAPITAL), 1);
  }
  input.on_key_down(XK_SHIFT); // a repeat sets both back to 1
  EXPECT_EQ(input.key_state(XK_SHIFT), 1);
  input.on_key_up(XK_SHIFT);
  EXPECT_EQ(input.key_state(XK_SHIFT), 255);
  EXPECT_EQ(input.key_state(XK_CAPITAL), 255);
  input.end_frame();
  EXPECT_EQ(input.key_state(XK_SHIFT), 0);
  EXPECT_EQ(input.key_state(XK_CAPITAL), 0);
}

TEST(InputTest, TypedTextKeepsTheLaterCharacterAndRefusesControls) {
  XC_INPUT input;
  EXPECT_TRUE(input.on_text_input(L'a'));
  EXPECT_TRUE(input.on_text_input(L'\u00dc'));
  for (wchar_t refused :
       {L'\0', L'\b', L'\r', L'\x1b', L'\x7f', L'\x85',
        static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)})
    EXPECT_FALSE(input.on_text_input(refused)) << static_cast<int>(refused);
  // The second accepted character replaced the first, and typed[1] stays 0 as its terminator.
  EXPECT_EQ(input.typed[0], L'\u00dc');
  EXPECT_EQ(input.typed[1], L'\0');

  input.on_key_down('Q');
  input.on_key_down(112);
  EXPECT_EQ(input.last_key, 112);
  // end_frame clears both the typed character and last_key.
  input.end_frame();
  EXPECT_EQ(input.typed[0], L'\0');
  EXPECT_EQ(input.last_key, 0);
}

// Every key from -1 to 299 is asked, so the list must match exactly with nothing extra in that
// range.
TEST(InputTest, ControlKeySet) {
  std::vector<int32_t> control;
  for (int32_t key = -1; key < 300; ++key)
    if (XC_INPUT::is_control_key(key))
      control.push_back(key);
  EXPECT_EQ(control, (std::vector<int32_t>{8, 13, 16, 17, 35, 36, 37, 38, 39,
                                           40, 45, 46}));
}

// Filled by the recorders below in call order; each recorder returns 1.
std::vector<std::string> g_events;

int32_t record_down(intptr_t, intptr_t key) {
  g_events.push_back("down " + std::to_string(key));
  return 1;
}
int32_t record_up(intptr_t, intptr_t key) {
  g_events.push_back("up " + std::to_string(key));
  return 1;
}
int32_t record_move(intptr_t, intptr_t argument) {
  g_events.push_back("move " + std::to_string(argument));
  return 1;
}

TEST(InputTest, EventsRaiseTheirSlotsAndTheMouseMovesOnlyByMoves) {
  XS_CALLBACK down(record_down, "down", nullptr);
  XS_CALLBACK up(record_up, "up", nullptr);
  XS_CALLBACK move(record_move, "move", nullptr);
  xcON_KEY_DOWN = &down;
  xcON_KEY_UP = &up;
  xcON_MOUSE_MOVE = &move;
  g_events.clear();
  {
    XC_INPUT input;
    // While the instance lives it is published as XC_INPUT::instance and xcMOUSE points at its
    // mouse; both return to null once it is destroyed.
    EXPECT_EQ(XC_INPUT::instance, &input);
    EXPECT_EQ(xcMOUSE, &input.mouse);
    input.on_mouse_move(300, 200);
    input.on_key_down(XK_LBUTTON);
    input.on_key_up(XK_LBUTTON);
    input.on_key_down(999); // outside the table: ignored
    EXPECT_EQ(input.mouse.x, 300);
    EXPECT_EQ(input.mouse.y, 200);
    // previous_mouse catches up with mouse only at end_frame.
    EXPECT_EQ(input.previous_mouse.x, 0);
    input.end_frame();
    EXPECT_EQ(input.previous_mouse.x, 300);
    EXPECT_EQ(input.previous_mouse.y, 200);

    float x = -1, y = -1;
    EXPECT_EQ(input.pointer_position(0, x, y), 1);
    EXPECT_EQ(x, 300.0f);
    // Only pointer 0, the mouse, answers; the mouse is not kept in the pointers list.
    EXPECT_EQ(input.pointer_position(1, x, y), -1);
    EXPECT_EQ(y, 200.0f);
    EXPECT_EQ(XC_INPUT::find_pointer(input.pointers, 0), nullptr);
  }
  EXPECT_EQ(XC_INPUT::instance, nullptr);
  EXPECT_EQ(xcMOUSE, nullptr);
  // The move reports argument 0 whatever the position, and key 999 raised no slot.
  EXPECT_EQ(g_events, (std::vector<std::string>{"move 0", "down 1", "up 1"}));
  // The slots point at callbacks on this test's stack, so they must be nulled before those go out
  // of scope.
  xcON_KEY_DOWN = xcON_KEY_UP = xcON_MOUSE_MOVE = nullptr;
}

} // namespace
} // namespace VEX
