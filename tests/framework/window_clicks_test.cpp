// Clicks on the buttons of real windows after the pointer jumps: straight
// from one button to another (as a driven pointer or a fast hand does, with
// no pass over the space between them), and after the window was closed
// and shown again while one of its buttons was highlighted. Every click
// must reach the button under the pointer, and only that button may show
// itself highlighted.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/g_window_manager.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_button5.hpp"

namespace {

using VEX::XC_GUI_BUTTON5;
using VEX_GF::G_WINDOW;
using VEX_GF::G_WINDOW_MANAGER;

// Writes down the ids of the clicks it is handed, window name first.
class CLICK_WINDOW : public G_WINDOW {
public:
  CLICK_WINDOW(const pugi::xml_node &root, std::vector<std::string> &clicks)
      : G_WINDOW(root), clicks(clicks) {}
  void on_gui_event(int32_t id) override {
    clicks.push_back(get_name() + " " + std::to_string(id));
  }

private:
  std::vector<std::string> &clicks;
};

// Button frames are 100 x 40. Window "row" at (300, 200): buttons 1, 2, 3
// centred at x 150, 300, 450 (gaps of 50 between them), y 200; and button
// 4 lying exactly over button 3, later in the tree. Window "front", over
// it, at (300, 500): button 7 at x 300.
const char *const ROW = R"(<window _name="row" _typePos="POS_IN_PIX"
    _position="300 200" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"
    _timeShow="0" layer="0"><GUI>
  <BUTTON5 ID="1" TEXTURE="button5.png"><POSITION>-150 0</POSITION></BUTTON5>
  <BUTTON5 ID="2" TEXTURE="button5.png"><POSITION>0 0</POSITION></BUTTON5>
  <BUTTON5 ID="3" TEXTURE="button5.png"><POSITION>150 0</POSITION></BUTTON5>
  <BUTTON5 ID="4" TEXTURE="button5.png"><POSITION>150 0</POSITION></BUTTON5>
</GUI></window>)";
const char *const FRONT = R"(<window _name="front" _typePos="POS_IN_PIX"
    _position="300 500" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"
    _timeShow="0" layer="1"><GUI>
  <BUTTON5 ID="7" TEXTURE="button5.png"><POSITION>0 0</POSITION></BUTTON5>
</GUI></window>)";

struct SPOT {
  const char *name;
  int32_t x, y;
};
const SPOT SPOTS[] = {{"1", 150, 200},
                      {"2", 300, 200},
                      {"3", 450, 200},
                      {"7", 300, 500},
                      {"gap", 225, 200}};

class WindowClicks : public VEX::PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    text("row.xml", ROW);
    text("front.xml", FRONT);
    text("list.xml", "<windows><w file='row.xml'/><w file='front.xml'/>"
                     "</windows>");
    mount({"fonts"});
    windows = std::make_unique<G_WINDOW_MANAGER>(
        [this](const pugi::xml_document &document) {
          return std::make_unique<CLICK_WINDOW>(document.document_element(),
                                                clicks);
        });
    ASSERT_TRUE(windows->load_windows("list.xml"));
    show("row");
  }
  void TearDown() override {
    windows.reset();
    PressFixture::TearDown();
  }

  void show(const char *name) {
    windows->show(name);
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      windows->update();
  }

  // One step of a script, words apart: "move SPOT", "click" (down and up
  // where the pointer is, with no pointer pass), "reopen WINDOW" (closed to
  // its end, then shown again), "show WINDOW", "close WINDOW".
  void run(const std::string &script) {
    std::istringstream words(script);
    std::string verb, what;
    while (words >> verb) {
      if (verb == "click") {
        keys(1, 1);
        windows->on_key_down(1);
        keys(1, 255);
        windows->on_key_up(1);
        keys();
        continue;
      }
      words >> what;
      if (verb == "move") {
        const SPOT &spot = spot_named(what);
        point_at(spot.x, spot.y);
        windows->on_pointer_move();
      } else if (verb == "show") {
        show(what.c_str());
      } else {
        windows->close(what);
        frames(3);
        if (verb == "reopen")
          show(what.c_str());
      }
    }
  }
  static const SPOT &spot_named(const std::string &name) {
    for (const SPOT &spot : SPOTS)
      if (name == spot.name)
        return spot;
    ADD_FAILURE() << "no spot " << name;
    return SPOTS[0];
  }

  XC_GUI_BUTTON5 &button(const char *window, int32_t id) {
    return static_cast<XC_GUI_BUTTON5 &>(
        *windows->find(window)->get_gui().find(id));
  }
  // The ids of the highlighted buttons of a window, in tree order.
  std::string highlighted(const char *window) {
    std::string ids;
    for (const auto &widget :
         windows->find(window)->get_gui().get_root().children) {
      const auto *b = dynamic_cast<const XC_GUI_BUTTON5 *>(widget.get());
      if (b && b->get_state() != VEX::BS_NORMAL)
        ids += std::to_string(b->get_id());
    }
    return ids;
  }

  std::vector<std::string> clicks;
  std::unique_ptr<G_WINDOW_MANAGER> windows;
};

struct JUMP_CASE {
  const char *scenario;
  const char *script;
  std::vector<std::string> clicks;
  const char *row_highlighted;
};

TEST_F(WindowClicks, AClickReachesTheButtonThePointerJumpedTo) {
  const JUMP_CASE cases[] = {
      {"forward past the highlighted button",
       "move 1 move 3 click",
       {"row 3"},
       "3"},
      {"back, click, then straight forward to the one it left",
       "move 3 move 1 click move 3 click",
       {"row 1", "row 3"},
       "3"},
      {"back and forth without a click",
       "move 2 move 1 move 2 click",
       {"row 2"},
       "2"},
      {"a gap between the jumps changes nothing",
       "move 1 move gap move 3 click move 1 click",
       {"row 3", "row 1"},
       "1"},
      {"closed while highlighted, then forward",
       "move 1 reopen row move 3 click",
       {"row 3"},
       "3"},
      {"closed while highlighted, then back and forward again",
       "move 3 reopen row move 1 click move 3 click",
       {"row 1", "row 3"},
       "3"},
      {"closed right after its click, then another button",
       "move 1 click reopen row move 2 click",
       {"row 1", "row 2"},
       "2"},
      {"between windows, from the back one to the front and back",
       "show front move 3 move 7 click move 3 click",
       {"front 7", "row 3"},
       "3"},
      {"between windows, from the front one to the back one",
       "show front move 7 move 1 click",
       {"row 1"},
       "1"},
  };
  for (const JUMP_CASE &c : cases) {
    SCOPED_TRACE(c.scenario);
    clicks.clear();
    run(c.script);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(highlighted("row"), c.row_highlighted)
        << "only the button under the pointer shows itself highlighted";
    run("move gap close front");
  }
}

TEST_F(WindowClicks, OverlappingButtonsLeaveThePointerToTheFirst) {
  run("move 3 click");
  EXPECT_EQ(clicks, std::vector<std::string>{"row 3"});
  EXPECT_EQ(button("row", 4).get_state(), VEX::BS_NORMAL);
}

TEST_F(WindowClicks, AClosedWindowKeepsNoButtonHighlightedOrHeld) {
  run("move 2");
  keys(1, 1);
  windows->on_key_down(1);
  keys();
  ASSERT_TRUE(button("row", 2).is_held());
  VEX::script_log().clear();
  log_scripts(button("row", 2));
  run("close row");
  EXPECT_EQ(button("row", 2).get_state(), VEX::BS_NORMAL);
  EXPECT_FALSE(button("row", 2).is_held());
  EXPECT_EQ(VEX::script_log(), "L") << "it hears a leave";
}

} // namespace
