/*
 * Tests the plain panel and the nine-piece panel by driving PressFixture passes and reading back
 * event types, focus, hold, position, the script log and the recorded quads. GuiPanel builds one
 * movable panel by hand, attaches logging scripts and a grab callback, adds it to the container
 * and loads textures, so its size comes from its picture. GuiPanel9 builds a PANEL9 through the
 * layout loader from the fixture's unequal pieces. Sizes, minimums and piece boxes only take
 * effect after container.load_textures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_panel9.hpp"

namespace VEX {
namespace {

// The state bytes keys() writes: 1 means the key went down, 255 that it went up.
constexpr uint8_t DOWN = 1, UP = 255;
constexpr int32_t LEFT = 1;

class GuiPanel : public PressFixture {
protected:
  // "panel.png" (40 x 20) at (100, 50): it covers 80..120 x 40..60.
  XC_GUI_PANEL &panel() {
    // No size is given here, so once textures load the panel takes its picture's 40 x 20, centred
    // on its position.
    auto made = std::make_unique<XC_GUI_PANEL>(5, "panel.png");
    made->set_position(100, 50, 0);
    log_scripts(*made);
    // The grab callback logs G, so each drag step shows up in the script log next to the enter and
    // leave letters.
    made->input.grab_callback.reset(
        new_callback(log_letter<'G'>, "grab", nullptr));
    // The container owns the panel once it is added, so the caller keeps only the reference it
    // returns.
    XC_GUI_PANEL &added =
        static_cast<XC_GUI_PANEL &>(*container.add(std::move(made)));
    container.load_textures();
    return added;
  }
};

// Trace: the press at x 110 starts the hold. At x 125 the hit box is still 80..120, so the pointer
// is outside, and the panel moves 15 to x 115. At (126, 57) the box is 95..135, so the pointer is
// inside again, and the panel moves 1 right and 2 down to (116, 52).
TEST_F(GuiPanel, APressedMovablePanelFollowsThePointerAcrossItsEdge) {
  XC_GUI_PANEL &p = panel();
  EXPECT_EQ(pass(p, 'P', 110, 55), GE_ENTER);
  EXPECT_EQ(pass(p, 'D', 110, 55, LEFT, DOWN), GE_DOWN);
  EXPECT_TRUE(p.focus);
  // The hit test comes before the move: this step leaves the panel where
  // it was, the next one finds it under the pointer again.
  EXPECT_EQ(pass(p, 'P', 125, 55), GE_DRAG) << "not GE_LEAVE";
  EXPECT_EQ(p.transform.position.x, 115.0f);
  EXPECT_EQ(pass(p, 'P', 126, 57), GE_DRAG) << "not GE_ENTER";
  EXPECT_EQ(p.transform.position.x, 116.0f);
  EXPECT_EQ(p.transform.position.y, 52.0f);
  EXPECT_EQ(pass(p, 'U', 126, 57, LEFT, UP), GE_CLICK);
  EXPECT_EQ(pass(p, 'P', 127, 57), GE_NONE) << "the drag ended";
  // E enter, D press, L and G from the first drag step, E and G from the second, U release; the
  // last move after the release adds nothing.
  EXPECT_EQ(script_log(), "EDLGEGU");
  p.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  // The 40 x 20 quad around (116, 52) starts at 116 - 20 and 52 - 10.
  EXPECT_EQ(quads[0].x0, 96.0f);
  EXPECT_EQ(quads[0].y0, 42.0f);
}

// While a panel is not movable, leaving it reports GE_LEAVE, and a release off it reports nothing
// and keeps the hold. Making it movable again lets the same hold drag.
TEST_F(GuiPanel, AReleaseOffAHeldPanelLeavesItHeld) {
  XC_GUI_PANEL &p = panel();
  pass(p, 'P', 110, 55);
  pass(p, 'D', 110, 55, LEFT, DOWN);
  p.input.movable = false;
  EXPECT_EQ(pass(p, 'P', 300, 55), GE_LEAVE) << "a fixed panel is left";
  EXPECT_EQ(pass(p, 'U', 300, 55, LEFT, UP), GE_NONE);
  EXPECT_TRUE(p.input.held);
  p.input.movable = true;
  EXPECT_EQ(pass(p, 'P', 310, 55), GE_DRAG) << "still held";
}

// Losing the pointer acts like a leave: it logs L and clears the hover, so a press right after
// reports nothing, but it does not end a hold. The log reads E enter, L lost, E enter again, D
// press, L lost.
TEST_F(GuiPanel, LosingThePointerLeavesAndKeepsAHoldAsALeaveDoes) {
  XC_GUI_PANEL &p = panel();
  pass(p, 'P', 110, 55);
  p.on_pointer_lost();
  EXPECT_EQ(pass(p, 'D', 110, 55, LEFT, DOWN), GE_NONE) << "not hovered";
  pass(p, 'P', 111, 55);
  pass(p, 'D', 111, 55, LEFT, DOWN);
  p.on_pointer_lost();
  EXPECT_TRUE(p.input.held);
  EXPECT_EQ(script_log(), "ELEDL");
}

TEST_F(GuiPanel, APressOffThePanelDropsItsFocus) {
  XC_GUI_PANEL &p = panel();
  pass(p, 'P', 110, 55);
  pass(p, 'D', 110, 55, LEFT, DOWN);
  pass(p, 'P', 300, 300);
  // The hold is cleared by hand, so the next press is judged only by where the pointer is.
  p.input.held = false;
  EXPECT_EQ(pass(p, 'D', 300, 300, LEFT, DOWN), GE_NONE);
  EXPECT_FALSE(p.focus);
  EXPECT_EQ(pass(p, 'D', 110, 55, 2, DOWN), GE_NONE) << "right button";
}

// The layout's SIZE 80 x 40 is not used by the build. Width is 0 before textures load and 40 from
// the picture after. A later set_size does apply, and it grows the hit box to 60..140 x 30..70,
// which contains (135, 65).
TEST_F(GuiPanel, TheBuildReplacesALayoutSizeAndLaterSizesResizeTheHitBox) {
  load_layout(R"(<GUI><PANEL ID="5" TEXTURE="panel.png" MOVABLE="0">
      <SIZE>80 40</SIZE><POSITION>100 50</POSITION></PANEL></GUI>)");
  auto &p = static_cast<XC_GUI_PANEL &>(*container.find(5));
  EXPECT_FALSE(p.input.movable);
  EXPECT_EQ(p.get_width(), 0.0f);
  container.load_textures();
  EXPECT_EQ(p.get_width(), 40.0f);
  p.set_size(80, 40);
  EXPECT_EQ(p.get_width(), 80.0f);
  EXPECT_EQ(pass(p, 'P', 135, 65), GE_ENTER);
}

class GuiPanel9 : public PressFixture {
protected:
  // `size` is spliced in as a child element before POSITION; the default empty string gives a
  // panel with no SIZE.
  XC_GUI_PANEL9 &nine(const char *size = "") {
    load_layout(
        std::string(R"(<GUI><PANEL9 ID="6")") +
        R"( TX_1_1="p9_11.png" TX_1_2="p9_12.png" TX_1_3="p9_13.png")"
        R"( TX_2_1="p9_21.png" TX_2_2="p9_22.png" TX_2_3="p9_23.png")"
        R"( TX_3_1="p9_31.png" TX_3_2="p9_32.png" TX_3_3="p9_33.png">)" +
        size + "<POSITION>200 100</POSITION></PANEL9></GUI>");
    return static_cast<XC_GUI_PANEL9 &>(*container.find(6));
  }
  // The nine quads as drawn, in piece order.
  std::vector<DRAWN_QUAD> pieces(XC_GUI_PANEL9 &p) {
    p.draw();
    return drawn();
  }
};

// The expected corners of one drawn piece, compared field by field with a DRAWN_QUAD.
struct PIECE_BOX {
  float x0, y0, x1, y1;
};

// The minimum is the corner sizes: width 10 + 14 = 24, height 8 + 12 = 20. At 64 x 50 the centre
// is 40 x 30 around (200, 100). The left column is 170..180 and the right is 220..234, the top row
// 77..85 and the bottom 115..127.
TEST_F(GuiPanel9, PiecesSurroundTheCentreWithUnequalCorners) {
  XC_GUI_PANEL9 &p = nine("<SIZE>64 50</SIZE>");
  EXPECT_FALSE(p.input.movable);
  container.load_textures();
  EXPECT_EQ(p.get_min_width(), 24);
  EXPECT_EQ(p.get_min_height(), 20);
  EXPECT_EQ(p.get_width(), 64.0f);
  // Centre 40 x 30 around (200, 100): 180..220 x 85..115.
  const PIECE_BOX expected[P9_PIECES] = {
      {170, 77, 180, 85},   {180, 77, 220, 85},   {220, 77, 234, 85},
      {170, 85, 180, 115},  {180, 85, 220, 115},  {220, 85, 234, 115},
      {170, 115, 180, 127}, {180, 115, 220, 127}, {220, 115, 234, 127},
  };
  const std::vector<DRAWN_QUAD> quads = pieces(p);
  ASSERT_EQ(quads.size(), size_t(P9_PIECES));
  for (int32_t i = 0; i < P9_PIECES; ++i) {
    SCOPED_TRACE(testing::Message() << "piece " << i);
    EXPECT_EQ(quads[i].x0, expected[i].x0);
    EXPECT_EQ(quads[i].y0, expected[i].y0);
    EXPECT_EQ(quads[i].x1, expected[i].x1);
    EXPECT_EQ(quads[i].y1, expected[i].y1);
  }
  // The top edge is 40 pixels long over a 16-pixel picture, so u reaches 2.5 and the texture
  // repeats. Its height equals the picture's 8 pixels, so v stays at 1.
  EXPECT_FLOAT_EQ(quads[P9_TOP].u1, 40.0f / 16.0f) << "the edge repeats";
  EXPECT_FLOAT_EQ(quads[P9_TOP].v1, 1.0f);
  EXPECT_FLOAT_EQ(quads[P9_LEFT].v1, 30.0f / 16.0f);
  EXPECT_FLOAT_EQ(quads[P9_CENTRE].u1, 2.5f);
  EXPECT_FLOAT_EQ(quads[P9_TOP_LEFT].u1, 1.0f) << "corners clamp";
  // Wrapping is set only along an edge's length (u for top and bottom, v for left and right), on
  // both axes for the centre, and on neither for the corners.
  EXPECT_TRUE(p.get_piece(P9_CENTRE)->render_state.wrap_u());
  EXPECT_TRUE(p.get_piece(P9_TOP)->render_state.wrap_u());
  EXPECT_FALSE(p.get_piece(P9_TOP)->render_state.wrap_v());
  EXPECT_TRUE(p.get_piece(P9_RIGHT)->render_state.wrap_v());
  EXPECT_FALSE(p.get_piece(P9_BOTTOM_RIGHT)->render_state.wrap_u());
  container.release_textures();
}

// With no SIZE, the build sets the 24 x 20 minimum and leaves the centre at width 0. set_size then
// clamps the width 5 up to 24, keeps the height 100, and makes the side edges 100 - 20 = 80 tall.
TEST_F(GuiPanel9, WithoutASizeThePanelTakesItsMinimumAndSizesClampToIt) {
  XC_GUI_PANEL9 &p = nine();
  EXPECT_EQ(p.get_width(), 0.0f);
  container.load_textures();
  EXPECT_EQ(p.get_width(), 24.0f);
  EXPECT_EQ(p.get_height(), 20.0f);
  EXPECT_EQ(p.get_piece(P9_CENTRE)->width(), 0.0f);
  p.set_size(5, 100);
  EXPECT_EQ(p.get_width(), 24.0f);
  EXPECT_EQ(p.get_height(), 100.0f);
  EXPECT_EQ(p.get_piece(P9_LEFT)->height(), 80.0f);
}

// A 10 x 10 size stored before the build is kept as it is. No piece gets a negative size, and the
// corners touch with no edge between them.
TEST_F(GuiPanel9, ASizeBelowTheMinimumBeforeTheBuildFitsPiecesAtZero) {
  XC_GUI_PANEL9 &p = nine("<SIZE>10 10</SIZE>");
  container.load_textures();
  EXPECT_EQ(p.get_width(), 10.0f) << "the stored size stays";
  for (int32_t i = 0; i < P9_PIECES; ++i) {
    EXPECT_GE(p.get_piece(i)->width(), 0.0f) << "piece " << i;
    EXPECT_GE(p.get_piece(i)->height(), 0.0f) << "piece " << i;
  }
  const std::vector<DRAWN_QUAD> quads = pieces(p);
  EXPECT_EQ(quads[P9_TOP_LEFT].x1, quads[P9_TOP_RIGHT].x0)
      << "the corners meet";
}

// Before the build, set_size only stores the size. A press at the panel's position reports nothing
// and draw records no quad.
TEST_F(GuiPanel9, AnUnbuiltPanelOnlyStoresItsSizeAndReportsNothing) {
  XC_GUI_PANEL9 &p = nine();
  p.set_size(50, 40);
  EXPECT_EQ(p.get_width(), 50.0f);
  point_at(200, 100);
  keys(LEFT, DOWN);
  EXPECT_EQ(p.on_key_down(), nullptr);
  p.draw();
  EXPECT_TRUE(drawn().empty());
}

} // namespace
} // namespace VEX
