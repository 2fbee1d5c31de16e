// The framework's three ready-made windows over the press fixture's data
// (button5.png: 100 x 40 frames; the test font), with their sounds
// recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/g_window_confirm.hpp"
#include "framework/g_window_editbox.hpp"
#include "framework/g_window_simple.hpp"
#include "framework/window_sounds.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_linebox.hpp"

namespace {

using VEX_GF::G_WINDOW_CONFIRM;
using VEX_GF::G_WINDOW_EDITBOX;

// What the windows played and the answers they gave, in one order.
std::vector<std::string> &events() {
  // One log is shared by the whole file. The sound player and the answer recorders both write to
  // it, and SetUp clears it.
  static std::vector<std::string> log;
  return log;
}

// set_callback is handed &events() as its context, so the answer must come back with that same
// pointer.
void record_answer(void *context, int32_t answer) {
  EXPECT_EQ(context, &events());
  events().push_back("answer " + std::to_string(answer));
}

// Each wide character is narrowed to a char, which is enough for the plain letters typed here.
void record_accept(void *, int32_t accepted, const std::wstring &text) {
  events().push_back("accept " + std::to_string(accepted) + " " +
                     std::string(text.begin(), text.end()));
}

// Accepts names of one character only.
bool short_name(void *, const std::wstring &text) {
  return text.size() == 1;
}

class WindowClasses : public VEX::PressFixture {
protected:
  // Sounds go into the same log as answers, so the tests can check their order.
  void SetUp() override {
    PressFixture::SetUp();
    events().clear();
    VEX_GF::set_window_sound_player(
        [](const std::string &name) { events().push_back(name); });
  }
  // The player is cleared so that no later test writes into this log.
  void TearDown() override {
    VEX_GF::set_window_sound_player(nullptr);
    PressFixture::TearDown();
  }

  // Placed in pixels at (300, 200), opened at once.
  template <typename WINDOW>
  std::unique_ptr<WINDOW> opened(const std::string &gui,
                                 const std::string &extra = "") {
    // The show time is zero and the effect is SH_MOMENTAL both ways, so three updates are enough
    // to open the window.
    const pugi::xml_node root =
        parse(R"(<window _name="W" _typePos="POS_IN_PIX" _position="300 200"
        _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _timeShow="0">)" +
              extra + "<GUI>" + gui + "</GUI></window>");
    auto window = std::make_unique<WINDOW>(root);
    window->load_resources();
    window->open();
    for (int i = 0; i < 3; ++i)
      window->update();
    EXPECT_TRUE(window->is_open());
    return window;
  }

  // The static_cast does no check, so callers must pass the id of a BUTTON5.
  static VEX::XC_GUI_BUTTON5 &button(VEX_GF::G_WINDOW &window, int32_t id) {
    return static_cast<VEX::XC_GUI_BUTTON5 &>(*window.get_gui().find(id));
  }
};

// With the window at (300, 200), the buttons stand at (200, 250), (400, 250) and (300, 150). A
// click at (200, 250) lands on id 3 and answers 1.
const char *const YES_NO = R"(
  <BUTTON5 ID="3" TEXTURE="button5.png"><POSITION>-100 50</POSITION></BUTTON5>
  <BUTTON5 ID="4" TEXTURE="button5.png"><POSITION>100 50</POSITION></BUTTON5>
  <BUTTON5 ID="7" TEXTURE="button5.png"><POSITION>0 -50</POSITION></BUTTON5>)";

// For each answer the click sound comes first, then the callback's answer, then the window sound,
// and the window ends closed.
TEST_F(WindowClasses, ConfirmReportsTheAnswerBetweenItsSounds) {
  for (const int32_t answer : {1, 0}) {
    events().clear();
    auto window = opened<G_WINDOW_CONFIRM>(YES_NO);
    window->set_callback(record_answer, &events());
    window->on_gui_event(answer == 1 ? G_WINDOW_CONFIRM::ID_YES
                                     : G_WINDOW_CONFIRM::ID_NO);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"sound_button_click",
                                        "answer " + std::to_string(answer),
                                        "sound_gui_window"}));
    EXPECT_FALSE(window->is_open());
  }
}

// Ids 7 and -1 play nothing and leave the window open. A no with no callback set still plays both
// sounds and closes.
TEST_F(WindowClasses, ConfirmWithoutAnswerStillClosesAndOtherIdsAreIgnored) {
  auto window = opened<G_WINDOW_CONFIRM>(YES_NO);
  window->on_gui_event(7);
  window->on_gui_event(-1);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(window->is_open());
  window->on_gui_event(G_WINDOW_CONFIRM::ID_NO);
  EXPECT_EQ(events(), (std::vector<std::string>{"sound_button_click",
                                                "sound_gui_window"}));
  EXPECT_FALSE(window->is_open());
}

// The pointer moves onto id 3 first, and then the press and release go through the widgets.
TEST_F(WindowClasses, ConfirmAnswersAClickOnItsButton) {
  auto window = opened<G_WINDOW_CONFIRM>(YES_NO);
  window->set_callback(record_answer, &events());
  point_at(200, 250);
  window->on_pointer_move();
  keys(1, 1);
  window->on_key_down(1);
  keys(1, 255);
  window->on_key_up(1);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"sound_button_click", "answer 1",
                                      "sound_gui_window"}));
}

// The button reports its release, but the simple window plays no sound and stays open.
TEST_F(WindowClasses, SimpleWindowIgnoresClicksOnItsWidgets) {
  auto window = opened<G_WINDOW_SIMPLE>(YES_NO);
  point_at(200, 250);
  window->on_pointer_move();
  keys(1, 1);
  window->on_key_down(1);
  keys(1, 255);
  ASSERT_NE(window->on_key_up(1), nullptr) << "the button did report";
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(window->is_open());
}

// OK at (200, 250), cancel at (400, 250); the line box at (300, 150).
const char *const EDIT_BOX = R"(
  <BUTTON5 ID="3" TEXTURE="button5.png"><POSITION>-100 50</POSITION></BUTTON5>
  <BUTTON5 ID="4" TEXTURE="button5.png"><POSITION>100 50</POSITION></BUTTON5>
  <LINEBOX ID="2" TEXTURE="panel.png" FONT="test_font.xml"
           FONT_TEXTURE="test_font.png"><POSITION>0 -50</POSITION></LINEBOX>
  <WLABEL ID="10" FONT="test_font.xml" FONT_TEXTURE="test_font.png"
          TEXT="A" />)";
// The colours are written as AARRGGBB hex and read back unchanged.
const char *const EDIT_SETTINGS =
    R"(<SETTINGS text_color="FF00FF00" text_color_error="FF0000FF" />)";

class EditBox : public WindowClasses {
protected:
  // panel.png is made before the window opens, so the line box finds its texture.
  void SetUp() override {
    WindowClasses::SetUp();
    image("panel.png", 120, 30);
    window = opened<G_WINDOW_EDITBOX>(EDIT_BOX, EDIT_SETTINGS);
    window->set_accept_callback(record_accept, nullptr);
    window->set_check_callback(short_name, nullptr);
  }

  VEX::XC_GUI_LINEBOX &line_box() {
    return static_cast<VEX::XC_GUI_LINEBOX &>(*window->get_gui().find(2));
  }
  bool error_shown() { return window->get_gui().find(10)->visible; }
  bool ok_enabled() {
    return button(*window, 3).get_state() != VEX::BS_DISABLED;
  }
  // The text as typed, then the key's release.
  void type(const std::wstring &text, int32_t key = 'A') {
    // The text is set directly, and only the key release that follows makes the window check it.
    line_box().set_text(text);
    keys(key, 255);
    window->on_key_up(key);
  }
  void release_left_at(int32_t x, int32_t y) {
    point_at(x, y);
    keys(1, 255);
    window->on_key_up(1);
  }

  std::unique_ptr<G_WINDOW_EDITBOX> window;
};

// The rejected text puts up the error colour and label first, so the reopening has something to
// undo.
TEST_F(EditBox, OpeningResetsTextColourOkAndErrorText) {
  EXPECT_EQ(window->text_color.get(), 0xFF00FF00u);
  EXPECT_EQ(window->error_text_color.get(), 0xFF0000FFu);
  type(L"AA");
  ASSERT_TRUE(error_shown());
  ASSERT_EQ(line_box().font_color.get(), 0xFF0000FFu);
  window->close();
  window->update();
  window->open();
  window->update();
  EXPECT_EQ(window->get_text(), L"");
  EXPECT_EQ(line_box().font_color.get(), 0xFF00FF00u);
  EXPECT_FALSE(ok_enabled());
  EXPECT_FALSE(error_shown());
  EXPECT_TRUE(line_box().focus) << "typing goes into it at once";
}

// Each release runs the check again: 'AA' is refused, 'A' is accepted, and an empty text leaves OK
// disabled.
TEST_F(EditBox, TheCheckDecidesOkColourAndErrorTextOnEachRelease) {
  type(L"AA");
  EXPECT_FALSE(ok_enabled());
  EXPECT_EQ(line_box().font_color.get(), 0xFF0000FFu);
  EXPECT_TRUE(error_shown());
  type(L"A");
  EXPECT_TRUE(ok_enabled());
  EXPECT_EQ(line_box().font_color.get(), 0xFF00FF00u);
  EXPECT_FALSE(error_shown());
  type(L"");
  EXPECT_FALSE(ok_enabled()) << "an empty name";
  type(L"A");
  // A left-button release with a rejected text changes nothing.
  line_box().set_text(L"AA");
  release_left_at(0, 0);
  EXPECT_TRUE(ok_enabled());
  EXPECT_FALSE(error_shown());
  // Without a check every name goes.
  window->set_check_callback(nullptr, nullptr);
  type(L"AAA");
  EXPECT_TRUE(ok_enabled());
}

// One pixel decides each edge of OK at (200, 250): x 220 passes and 221 fails, x 150 passes and
// 149 fails, y 270 passes and 271 fails. Cancel at (400, 250) passes at (420, 270). With OK
// disabled, a release over OK does nothing while cancel still reports 0.
TEST_F(EditBox, ReleaseFinishesUpTo20PixelsPastTheButton) {
  struct CASE {
    int32_t x, y;
    bool ok_on;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> accepted = {"accept 1 A", "sound_gui_window"};
  const std::vector<std::string> cancelled = {"accept 0 A", "sound_gui_window"};
  const CASE cases[] = {
      {220, 250, true, accepted}, {221, 250, true, {}},
      {150, 230, true, accepted}, {149, 250, true, {}},
      {200, 270, true, accepted}, {200, 271, true, {}},
      {220, 250, false, {}},      {420, 270, false, cancelled},
      {421, 250, false, {}},
  };
  // Each case reopens the window, sets OK's state by typing, then puts 'A' in without a release,
  // so every report reads 'A'.
  for (const CASE &c : cases) {
    window->open();
    window->update();
    type(c.ok_on ? L"A" : L"AA");
    line_box().set_text(L"A");
    events().clear();
    release_left_at(c.x, c.y);
    EXPECT_EQ(events(), c.expected)
        << c.x << ", " << c.y << " OK " << (c.ok_on ? "on" : "off");
    // The window stays open only when nothing was reported.
    EXPECT_EQ(window->is_open(), c.expected.empty());
    window->close();
    window->update();
  }
}

// OK itself took the press, so the release both clicks the button and lands within OK's reach. The
// accept and its sound are therefore reported twice.
TEST_F(EditBox, AReleaseThatAlsoClicksOkFinishesTwice) {
  type(L"A");
  point_at(200, 250);
  window->on_pointer_move();
  keys(1, 1);
  window->on_key_down(1);
  events().clear();
  release_left_at(200, 250);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"accept 1 A", "sound_gui_window",
                                      "accept 1 A", "sound_gui_window"}));
  EXPECT_FALSE(window->is_open());
}

// Ids 2 and 3 are images here. The text is empty, the colours are the defaults, and a release over
// the middle reports nothing, yet finish(ID_OK) still reports an accept with an empty text.
TEST_F(EditBox, WorksWithoutItsWidgets) {
  auto bare = opened<G_WINDOW_EDITBOX>(
      R"(<IMAGE ID="2" TEXTURE="badge.png" /><IMAGE ID="3" TEXTURE="badge.png" />)");
  bare->set_accept_callback(record_accept, nullptr);
  EXPECT_EQ(bare->get_text(), L"");
  EXPECT_EQ(bare->text_color.get(), 0xFFFFFFFFu);
  EXPECT_EQ(bare->error_text_color.get(), 0xFFFF0000u);
  point_at(300, 200);
  keys(1, 255);
  bare->on_key_up(1);
  EXPECT_TRUE(events().empty()) << "a picture of id 3 is no OK button";
  bare->finish(G_WINDOW_EDITBOX::ID_OK);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"accept 1 ", "sound_gui_window"}));
}

} // namespace
