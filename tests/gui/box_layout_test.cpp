/*
 * Tests the horizontal and vertical box layouts with fixed-size BLOCK widgets. Children are placed
 * along the main axis either spread evenly or by each item's own spacing, and some alignment codes
 * mirror that order. Each child's alignment places it on the cross axis. The tests also check how
 * the content sums, the spacings list and the box size follow inserts and removals. Every expected
 * position is an offset from the box's centre.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_fixture.hpp"
#include "gui/xc_gui_hbox_layout.hpp"
#include "gui/xc_gui_vbox_layout.hpp"

namespace VEX {
namespace {

// A widget of a fixed size.
class BLOCK : public XC_GUI_OBJECT {
public:
  BLOCK(int32_t id, float w, float h) : XC_GUI_OBJECT(id), w(w), h(h) {}
  float get_width() const override { return w; }
  float get_height() const override { return h; }
  float w, h;
};

using BoxLayouts = GuiFixture;

// Builds a box as wide as it is tall, holding three cross × cross blocks with ids 10, 11 and 12.
// Each block is added with HS_MID and a spacing of 10.
template <typename BOX>
std::unique_ptr<BOX> box_of_three(float size, bool evenly, int32_t code,
                                  float cross = 100) {
  auto box = std::make_unique<BOX>(1, size, size, evenly, code);
  for (int32_t i = 0; i < 3; ++i) {
    std::unique_ptr<XC_GUI_OBJECT> block =
        std::make_unique<BLOCK>(10 + i, cross, cross);
    EXPECT_NE(box->add_item(block, HS_MID, 10), nullptr);
  }
  return box;
}

struct ROW_CASE {
  const char *name;
  bool evenly;
  int32_t code;
  float x0, x1, x2;
};

TEST_F(BoxLayouts, ARowSpreadsEvenlyOrByItsSpacingsAndMirrors) {
  // Evenly: 500 − 300 leaves 200, split into four gaps of 50, giving centres −150, 0 and 150. With
  // own spacings, each spacing of 10 comes before its item: −250 + 10 + 50 = −190, then −140 + 10
  // + 50 = −80, then −30 + 10 + 50 = 30. HS_MR and HS_DR mirror the signs.
  const ROW_CASE cases[] = {
      {"evenly", true, HS_MID, -150, 0, 150},
      {"evenly, mirrored", true, HS_MR, 150, 0, -150},
      {"own spacings", false, HS_MID, -190, -80, 30},
      {"own spacings, mirrored", false, HS_DR, 190, 80, -30},
  };
  for (const ROW_CASE &c : cases) {
    auto box = box_of_three<XC_GUI_HBOX_LAYOUT>(500, c.evenly, c.code);
    EXPECT_EQ(box->children[0]->transform.position.x, c.x0) << c.name;
    EXPECT_EQ(box->children[1]->transform.position.x, c.x1) << c.name;
    EXPECT_EQ(box->children[2]->transform.position.x, c.x2) << c.name;
    EXPECT_EQ(box->children[1]->transform.position.y, 0.0f) << c.name;
  }
}

TEST_F(BoxLayouts, AColumnDoesTheSameDownwards) {
  auto box = box_of_three<XC_GUI_VBOX_LAYOUT>(500, true, HS_MID);
  EXPECT_EQ(box->children[0]->transform.position.y, -150.0f);
  EXPECT_EQ(box->children[2]->transform.position.y, 150.0f);
  // HS_MD mirrors a column the way HS_MR and HS_DR mirror a row, so the first child ends up at the
  // bottom.
  auto mirrored = box_of_three<XC_GUI_VBOX_LAYOUT>(500, true, HS_MD);
  EXPECT_EQ(mirrored->children[0]->transform.position.y, 150.0f);
}

struct ALIGN_CASE {
  int32_t alignment;
  float row_y, column_x;
};

TEST_F(BoxLayouts, AlignmentsPutChildrenOnACrossAxisEdge) {
  // A row 400 high or a column 400 wide leaves a 100 block 150 of travel either way (200 − 50). Up
  // and left are negative. A row reads only the up/down part of the alignment and a column only
  // the left/right part, so HS_ML keeps a row's child at y 0.
  const ALIGN_CASE cases[] = {
      {HS_UL, -150, -150}, {HS_MU, -150, 0}, {HS_DR, 150, 150}, {HS_MD, 150, 0},
      {HS_ML, 0, -150},    {HS_MR, 0, 150},  {HS_MID, 0, 0},
  };
  for (const ALIGN_CASE &c : cases) {
    XC_GUI_HBOX_LAYOUT row(1, 500, 400, false, HS_MID);
    XC_GUI_VBOX_LAYOUT column(2, 400, 500, false, HS_MID);
    std::unique_ptr<XC_GUI_OBJECT> a = std::make_unique<BLOCK>(3, 100, 100);
    std::unique_ptr<XC_GUI_OBJECT> b = std::make_unique<BLOCK>(4, 100, 100);
    row.add_item(a, c.alignment, 0);
    column.add_item(b, c.alignment, 0);
    EXPECT_EQ(row.children[0]->transform.position.y, c.row_y) << c.alignment;
    EXPECT_EQ(column.children[0]->transform.position.x, c.column_x)
        << c.alignment;
  }
}

TEST_F(BoxLayouts, TheBoxNeverShrinksBelowItsContentAndRefusesWhatCannotFit) {
  auto box = box_of_three<XC_GUI_HBOX_LAYOUT>(500, true, HS_MID);
  // The width cannot drop below the 300 of content. With no free room the even gaps are 0, so the
  // first centre is −150 + 50 = −100.
  box->set_width(10);
  EXPECT_EQ(box->get_width(), 300.0f);
  EXPECT_EQ(box->children[0]->transform.position.x, -100.0f) << "gap 0";

  std::unique_ptr<XC_GUI_OBJECT> wide = std::make_unique<BLOCK>(20, 600, 10);
  EXPECT_EQ(box->add_item(wide, HS_MID, 0), nullptr);
  ASSERT_NE(wide, nullptr) << "a refused widget stays with the caller";
  EXPECT_EQ(box->children.size(), 3u);
  // index_of answers children.size() for a widget that is not a child: 3 here and 0 for the empty
  // box.
  EXPECT_EQ(box->index_of(wide.get()), 3u);
  XC_GUI_HBOX_LAYOUT empty(2, 10, 10, true, HS_MID);
  EXPECT_EQ(empty.index_of(wide.get()), 0u);
}

TEST_F(BoxLayouts, AHiddenChildIsNotMovedAndTakesNoRoom) {
  auto box = std::make_unique<XC_GUI_HBOX_LAYOUT>(1, 500, 200, false, HS_MID);
  std::unique_ptr<XC_GUI_OBJECT> a = std::make_unique<BLOCK>(2, 100, 100);
  std::unique_ptr<XC_GUI_OBJECT> hidden = std::make_unique<BLOCK>(3, 100, 100);
  std::unique_ptr<XC_GUI_OBJECT> c = std::make_unique<BLOCK>(4, 100, 100);
  hidden->set_visible(false);
  hidden->set_position(7, 7, 0);
  box->add_item(a, HS_MID, 0);
  box->add_item(hidden, HS_MID, 0);
  box->add_item(c, HS_MID, 0);
  // The hidden child keeps the (7, 7) it was given, and its width is left out of the room used by
  // the others.
  EXPECT_EQ(box->children[1]->transform.position.x, 7.0f);
  EXPECT_EQ(box->children[2]->transform.position.x, -100.0f)
      << "right after the first: -250 + 100 + 50";
}

TEST_F(BoxLayouts, InsertingAndRemovingKeepTheSumsAndRearrange) {
  auto box = box_of_three<XC_GUI_HBOX_LAYOUT>(500, true, HS_MID);
  std::unique_ptr<XC_GUI_OBJECT> first = std::make_unique<BLOCK>(30, 50, 20);
  box->insert_item(first, 0, HS_MID, 0);
  EXPECT_EQ(box->children[0]->get_id(), 30);
  // Inserting a 50-wide block at the front adds to the running sum: 300 + 50 = 350.
  EXPECT_EQ(box->content_width, 350.0f);
  box->remove_item_at(0);
  box->remove_item(box->children[1].get());
  EXPECT_EQ(box->content_width, 200.0f);
  ASSERT_EQ(box->children.size(), 2u);
  EXPECT_EQ(box->spacings.size(), 2u);
  // Left with ids 10 and 12, the 300 of free room splits into three gaps of 100, so the first
  // centre is at −100. The spacings list shrinks together with the children.
  EXPECT_EQ(box->children[0]->transform.position.x, -250 + 100 + 50);
  EXPECT_EQ(box->children[1]->get_id(), 12);
  // Asking the box to remove itself, which is not one of its children, changes nothing.
  box->remove_item(box.get());
  EXPECT_EQ(box->children.size(), 2u);
}

TEST_F(BoxLayouts, ATurnedChildIsMeasuredTurned) {
  XC_GUI_HBOX_LAYOUT box(1, 500, 500, false, HS_MID);
  std::unique_ptr<XC_GUI_OBJECT> turned = std::make_unique<BLOCK>(2, 100, 40);
  // About a quarter turn, so the 100 × 40 block counts as 40 wide and 100 high.
  turned->transform.rotation.z = 1.5707963f;
  box.add_item(turned, HS_MID, 0);
  EXPECT_NEAR(box.content_width, 40.0f, 1e-3f);
  EXPECT_NEAR(box.content_height, 100.0f, 1e-3f);
}

} // namespace
} // namespace VEX
