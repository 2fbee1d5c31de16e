// Typing into a focused line box through real SDL events (the events
// subsystem only, no display): the pump stores each key's character before
// raising its key-down, whose handler runs the container's press pass.
#include <SDL.h>
#include <gtest/gtest.h>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_fixture.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "platform/sdl_events.hpp"
#include "platform/sdl_subsystems.hpp"
#include "platform/xc_event_pump.hpp"

namespace VEX {
namespace {

const char *const TYPING_FONT = R"(<font><common lineHeight="20"/><chars>
  <char id="74" x="0" y="0" width="6" height="14" xadvance="8"/>
  <char id="252" x="8" y="0" width="6" height="14" xadvance="8"/>
  <char id="233" x="16" y="0" width="6" height="14" xadvance="8"/>
  <char id="97" x="24" y="0" width="6" height="14" xadvance="8"/>
  <char id="98" x="32" y="0" width="6" height="14" xadvance="8"/>
</chars></font>)";

XC_GUI_CONTAINER *pressed_container = nullptr;

int32_t run_press_pass(intptr_t, intptr_t) {
  pressed_container->on_key_down();
  return 1;
}

class TypedText : public GuiFixture {
protected:
  void SetUp() override {
    GuiFixture::SetUp();
    ASSERT_TRUE(start_sdl_subsystems(SDL_INIT_EVENTS));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    image("wide_line.png", 400, 30);
    mount({"fonts"});
    pressed_container = &container;
    saved = xcON_KEY_DOWN;
    xcON_KEY_DOWN = &record;
  }
  void TearDown() override {
    xcON_KEY_DOWN = saved;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    GuiFixture::TearDown();
  }

  static void key(SDL_Keycode sym, SDL_Scancode place) {
    test_support::push_key(SDL_KEYDOWN, sym, place);
  }
  static void text(const char *utf8) { test_support::push_text(utf8); }

  XS_CALLBACK record{run_press_pass, "press", nullptr};
  XS_CALLBACK *saved = nullptr;
};

TEST_F(TypedText, EachKeysCharacterReachesTheLineBoxOnce) {
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string(TYPING_FONT));
  XC_FONT font(description.child("font"), texture("test_font.png"), 600);
  auto made =
      std::make_unique<XC_GUI_LINEBOX>(4, texture("wide_line.png"), &font);
  XC_GUI_LINEBOX &box =
      static_cast<XC_GUI_LINEBOX &>(*container.add(std::move(made)));
  box.focus = true;

  key(SDLK_j, SDL_SCANCODE_J);
  text("J");
  // A German layout's "ü" sits where US keyboards have "[".
  key(SDL_Keycode(0xFC), SDL_SCANCODE_LEFTBRACKET);
  text("\xC3\xBC");
  key(SDL_Keycode(0xE9), SDL_SCANCODE_2);
  text("\xC3\xA9");
  key(SDLK_F1, SDL_SCANCODE_F1);
  key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  // An input method's two characters, then an emoji the font lacks.
  text("ab");
  text("\xF0\x9F\x98\x80");
  pump_messages(&input, nullptr);
  EXPECT_EQ(box.get_text(), L"J\u00FC\u00E9ab");
  EXPECT_EQ(input.key_state(219), 1) << "the place of [";
  EXPECT_EQ(input.key_state('2'), 1);
  input.end_frame();

  // A key that types nothing right after a letter in one step.
  key(SDLK_j, SDL_SCANCODE_J);
  text("J");
  key(SDLK_F1, SDL_SCANCODE_F1);
  pump_messages(&input, nullptr);
  EXPECT_EQ(box.get_text(), L"J\u00FC\u00E9abJ");
  EXPECT_EQ(input.typed[0], L'\0');
}

} // namespace
} // namespace VEX
