// The pump over real SDL events pushed into SDL's queue (events only, no
// display needed).
#include "platform/xc_event_pump.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "SERVICE/xc_globals.hpp"
#include "platform/sdl_events.hpp"
#include "platform/sdl_subsystems.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"

using namespace VEX;

namespace {

// Raises of xcON_CLOSE, xcON_ACTIVATE, xcON_DEACTIVATE; each slot's record
// carries its index as the target.
int32_t raised[3];

// SetUp gives each of the three records its index as the target, so this receives 0, 1 or 2 as
// slot. A raise of xcON_ACTIVATE therefore adds to raised[1].
int32_t count_raise(intptr_t slot, intptr_t) {
  ++raised[slot];
  return 1;
}

// Counts raises of whichever record a test points xcON_KEY_DOWN at. Tests reset it to 0 before the
// events they measure.
int32_t key_downs = 0;
int32_t count_key_down(intptr_t, intptr_t) {
  ++key_downs;
  return 1;
}

class Pump : public testing::Test {
protected:
  // Only SDL's event subsystem is started, which is why these tests need no display. The queue is
  // flushed so no event left by an earlier test is pumped here.
  void SetUp() override {
    ASSERT_TRUE(start_sdl_subsystems(SDL_INIT_EVENTS));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::memset(raised, 0, sizeof raised);
    // The index is carried in the pointer-sized target, which count_raise reads back as its slot.
    for (intptr_t i = 0; i < 3; ++i)
      records[i] =
          XS_CALLBACK(count_raise, "count", reinterpret_cast<void *>(i));
    // The old pointers are kept before the globals are redirected, so TearDown can put them back
    // and other code is left untouched.
    saved[0] = xcON_CLOSE, saved[1] = xcON_ACTIVATE, saved[2] = xcON_DEACTIVATE;
    xcON_CLOSE = &records[0];
    xcON_ACTIVATE = &records[1];
    xcON_DEACTIVATE = &records[2];
  }
  void TearDown() override {
    xcON_CLOSE = saved[0], xcON_ACTIVATE = saved[1], xcON_DEACTIVATE = saved[2];
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  static void key(Uint32 type, SDL_Keycode sym,
                  SDL_Scancode place = SDL_SCANCODE_UNKNOWN,
                  Uint16 mod = KMOD_NONE) {
    test_support::push_key(type, sym, place, mod);
  }
  // Every button event carries position 500,500. The test checks that the pointer stays where the
  // last motion put it, so a button must not move it.
  static void button(Uint32 type, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = 500;
    e.button.y = 500;
    SDL_PushEvent(&e);
  }
  static void motion(int32_t x, int32_t y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void text(const char *utf8) { test_support::push_text(utf8); }
  static void window_event(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
  }
  static void quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  // The globals point into these records, so they must live until TearDown has restored the saved
  // pointers.
  XS_CALLBACK records[3];
  XS_CALLBACK *saved[3] = {};
  XC_INPUT input;
};

} // namespace

TEST_F(Pump, KeysReachTheInputStateAsVirtualKeys) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode place;
    int32_t virtual_key;
  };
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_7, SDL_SCANCODE_7, '7'},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_END, SDL_SCANCODE_END, 35},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      // A Cyrillic layout's key in the place of Q.
      {SDL_Keycode(0x0439), SDL_SCANCODE_Q, 'Q'},
  };
  // Each key goes down and then up. One queued event makes pump_messages return 1, key_state reads
  // 1 after the press and 255 after the release, and end_frame closes the frame before the next
  // case.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.virtual_key);
    key(SDL_KEYDOWN, c.sym, c.place);
    EXPECT_EQ(pump_messages(&input, nullptr), 1);
    EXPECT_EQ(input.key_state(c.virtual_key), 1);
    EXPECT_EQ(input.last_key, c.virtual_key);
    key(SDL_KEYUP, c.sym, c.place);
    pump_messages(&input, nullptr);
    EXPECT_EQ(input.key_state(c.virtual_key), 255);
    input.end_frame();
  }
  // Auto-repeat counts a held key up.
  key(SDL_KEYDOWN, SDLK_a);
  // Two downs with no up between them: the second is taken as a repeat, and the key reads 2.
  key(SDL_KEYDOWN, SDLK_a);
  pump_messages(&input, nullptr);
  EXPECT_EQ(input.key_state('A'), 2);
}

TEST_F(Pump, MouseButtonsAndMovesThroughTheLetterbox) {
  XC_MAIN_WINDOW window(1920, 1080);
  // Worked numbers: 1024x768 scaled by 1080/768 = 1.40625 is 1440 wide, so it is centred with
  // 240-pixel bars. Window x 240 maps to 0, and x 1679 maps to (1679-240)/1.40625 = 1023.3, giving
  // 1023. Window y 1079 maps to 767.3, giving 767.
  window.set_mode(1024, 768, true, true);
  motion(240, 0);
  pump_messages(&input, &window);
  EXPECT_EQ(input.mouse.x, 0);
  EXPECT_EQ(input.mouse.y, 0);
  motion(1679, 1079);
  pump_messages(&input, &window);
  EXPECT_EQ(input.mouse.x, 1023);
  EXPECT_EQ(input.mouse.y, 767);

  // Buttons map left 1, right 2, middle 4, and do not move the pointer.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  // The middle button goes down and up in one pump, so it reads 255. Left and right read 1, and no
  // button is coded 3.
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
  pump_messages(&input, &window);
  EXPECT_EQ(input.key_state(1), 1);
  EXPECT_EQ(input.key_state(2), 1);
  EXPECT_EQ(input.key_state(4), 255);
  EXPECT_EQ(input.key_state(3), 0);
  EXPECT_EQ(input.mouse.x, 1023);

  // With the third argument false, window coordinates pass through unscaled.
  window.set_mode(1024, 768, false, true);
  motion(100, 50);
  pump_messages(&input, &window);
  EXPECT_EQ(input.mouse.x, 100);
  EXPECT_EQ(input.mouse.y, 50);
}

TEST_F(Pump, TypedTextRefusesControlCharacters) {
  text("\xC3\xA9"); // é
  pump_messages(&input, nullptr);
  EXPECT_EQ(input.typed[0], L'\u00E9');
  input.end_frame();
  // Both are control characters and are refused. end_frame has already emptied typed, so typed[0]
  // stays 0.
  text("\x01");
  text("\x7F");
  pump_messages(&input, nullptr);
  EXPECT_EQ(input.typed[0], L'\0');
  // Several characters in one event: each a key-down of code 0, holding
  // no key; the later one stays.
  key_downs = 0;
  // Swaps in a counting key-down record. The one kept here is restored at the end of the test.
  XS_CALLBACK counter(count_key_down, "down", nullptr);
  XS_CALLBACK *const kept = xcON_KEY_DOWN;
  xcON_KEY_DOWN = &counter;
  text("ab");
  pump_messages(&input, nullptr);
  EXPECT_EQ(input.typed[0], L'b');
  EXPECT_EQ(key_downs, 2);
  EXPECT_EQ(input.last_key, 0);
  EXPECT_EQ(input.key_state(0), 0);
  // A key's text is stored before its key-down; a key without text clears
  // it.
  key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q);
  text("q");
  key(SDL_KEYDOWN, SDLK_F2, SDL_SCANCODE_F2);
  pump_messages(&input, nullptr);
  // Two key-downs come from "ab" and one each from q and F2. The text "q" adds no key-down of its
  // own, because it rides on q's key-down. F2 brings no text, so typed is cleared.
  EXPECT_EQ(key_downs, 4);
  EXPECT_EQ(input.typed[0], L'\0');
  xcON_KEY_DOWN = kept;
}

TEST_F(Pump, PunctuationKeysAreCodedByTheirPlace) {
  const struct {
    SDL_Scancode place;
    int32_t code;
  } cases[] = {
      {SDL_SCANCODE_SEMICOLON, 186},  {SDL_SCANCODE_EQUALS, 187},
      {SDL_SCANCODE_COMMA, 188},      {SDL_SCANCODE_MINUS, 189},
      {SDL_SCANCODE_PERIOD, 190},     {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},      {SDL_SCANCODE_LEFTBRACKET, 219},
      {SDL_SCANCODE_BACKSLASH, 220},  {SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
  };
  // Every case sends the same keycode, so only the scancode can decide the expected code.
  for (const auto &c : cases) {
    // A sign the US layout does not have there (a German layout's).
    key(SDL_KEYDOWN, SDL_Keycode(0xF6), c.place);
    pump_messages(&input, nullptr);
    EXPECT_EQ(input.last_key, c.code) << c.code;
    input.end_frame();
  }
}

TEST_F(Pump, CloseIsRaisedOncePerRequestAndFocusBothWays) {
  // A close event and a quit event in one pump raise xcON_CLOSE only once, while a later quit
  // raises it again.
  window_event(SDL_WINDOWEVENT_CLOSE);
  quit();
  pump_messages(&input, nullptr);
  EXPECT_EQ(raised[0], 1);
  quit();
  pump_messages(&input, nullptr);
  EXPECT_EQ(raised[0], 2);

  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  window_event(SDL_WINDOWEVENT_MOVED);
  // Three window events make pump_messages return 3. The move raises nothing, and each focus
  // change raises its own callback once.
  EXPECT_EQ(pump_messages(&input, nullptr), 3);
  EXPECT_EQ(raised[1], 1);
  EXPECT_EQ(raised[2], 1);
}

TEST_F(Pump, KeysTheSystemKeepsNeverReachTheGame) {
  XS_CALLBACK key_down_record(count_key_down, "key down", nullptr);
  XS_CALLBACK *saved_key_down = xcON_KEY_DOWN;
  xcON_KEY_DOWN = &key_down_record;
  struct Case {
    const char *name;
    SDL_Keycode sym;
    SDL_Scancode place;
    Uint16 mod;
    int32_t virtual_key;
    bool reaches;
  };
  const Case cases[] = {
      {"Alt down", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, 18, false},
      {"right Alt down", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT, 18, false},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, 121, false},
      {"Alt+X", SDLK_x, SDL_SCANCODE_X, KMOD_LALT, 'X', false},
      {"X", SDLK_x, SDL_SCANCODE_X, KMOD_NONE, 'X', true},
      {"Shift+X", SDLK_x, SDL_SCANCODE_X, KMOD_LSHIFT, 'X', true},
      {"F9", SDLK_F9, SDL_SCANCODE_F9, KMOD_NONE, 120, true},
  };
  // A key the system keeps raises no key-down, records no state and leaves last_key at 0. Even its
  // release leaves 0 rather than 255. Shift does not make a key the system's, but Alt does.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh XC_INPUT per case keeps earlier cases' key states from leaking into the checks.
    XC_INPUT fresh;
    key_downs = 0;
    key(SDL_KEYDOWN, c.sym, c.place, c.mod);
    pump_messages(&fresh, nullptr);
    EXPECT_EQ(key_downs, c.reaches ? 1 : 0);
    EXPECT_EQ(fresh.key_state(c.virtual_key), c.reaches ? 1 : 0);
    EXPECT_EQ(fresh.last_key, c.reaches ? c.virtual_key : 0);
    key(SDL_KEYUP, c.sym, c.place, c.mod);
    pump_messages(&fresh, nullptr);
    EXPECT_EQ(fresh.key_state(c.virtual_key), c.reaches ? 255 : 0);
  }

  // A key that went down before Alt is let go while Alt is held: it must
  // not stay down.
  key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X);
  key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT);
  key(SDL_KEYUP, SDLK_x, SDL_SCANCODE_X, KMOD_LALT);
  pump_messages(&input, nullptr);
  // The release of X counts although Alt is held, so X reads 255. Alt itself was never recorded.
  EXPECT_EQ(input.key_state('X'), 255);
  EXPECT_EQ(input.key_state(18), 0);

  // Alt+F4: the key stays the system's, the window manager's close request
  // still closes.
  key_downs = 0;
  key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
  window_event(SDL_WINDOWEVENT_CLOSE);
  pump_messages(&input, nullptr);
  EXPECT_EQ(key_downs, 0);
  EXPECT_EQ(input.key_state(115), 0);
  // raised was zeroed in SetUp, so one close here comes from the window event alone.
  EXPECT_EQ(raised[0], 1);
  xcON_KEY_DOWN = saved_key_down;
}
