/*
 * Tests XC_GUI_OBJECT's tree walks using PROBE widgets, which log each call as "id:slot" into one
 * shared CALL_LOG and answer with a reply type set per probe. The tests cover which walks stop at
 * the first reporting child, how the pointer walk passes over leaves and tells later children they
 * lost the pointer, and how press-like reports move the focus. They also cover disabled and hidden
 * widgets, draw order, finding and removing by id, layout transforms and script records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/gui_fixture.hpp"
#include "gui/probe_widget.hpp"

namespace VEX {
namespace {

using WALK = XS_GUI_EVENT *(XC_GUI_OBJECT::*)();

class WidgetTree : public GuiFixture {
protected:
  // The parent owns the new probe; the reference stays good until the child is removed or deleted.
  PROBE &probe(XC_GUI_OBJECT &parent, int32_t id, int32_t reply = GE_NONE) {
    return static_cast<PROBE &>(
        *parent.add_child(std::make_unique<PROBE>(id, log, reply)));
  }

  // Declared before root because members are built in declaration order, and root's constructor
  // takes log.
  CALL_LOG log;
  PROBE root{0, log};
};

struct FIRST_WINS_CASE {
  const char *name;
  WALK walk;
  const char *slot;
  // What the skipped later child hears instead.
  std::vector<std::string> skipped;
};

// Each child's subtree is visited before the child itself, so 4 comes before 1. Child 2's click
// ends the walk and its event is the answer. Child 3 is not asked; only the pointer walk tells it
// "lost". The tree is built once and reused for every case.
TEST_F(WidgetTree, TheFirstReportingChildEndsPointerReleaseAndTickWalks) {
  const FIRST_WINS_CASE cases[] = {
      {"pointer", &XC_GUI_OBJECT::pointer_move_tree, "move", {"3:lost"}},
      {"release", &XC_GUI_OBJECT::key_up_tree, "up", {}},
      {"tick", &XC_GUI_OBJECT::update_tree, "tick", {}},
  };
  PROBE &quiet = probe(root, 1);
  PROBE &first = probe(root, 2, GE_CLICK);
  probe(root, 3, GE_CLICK);
  probe(quiet, 4);
  for (const FIRST_WINS_CASE &c : cases) {
    log.clear();
    EXPECT_EQ((root.*c.walk)(), &first.event) << c.name;
    const std::string slot = c.slot;
    CALL_LOG expected{"4:" + slot, "1:" + slot, "2:" + slot};
    expected.insert(expected.end(), c.skipped.begin(), c.skipped.end());
    EXPECT_EQ(log, expected)
        << c.name << ": later children and the parent's own slot are skipped";
  }
}

// A leave from 1 ends nothing, while 2's enter ends the walk. After that, 3 hears "lost" before
// its own child does.
TEST_F(WidgetTree, APointerWalkGoesOnPastLeavesAndLaterChildrenLoseThePointer) {
  PROBE &left = probe(root, 1, GE_LEAVE);
  probe(left, 11);
  PROBE &entered = probe(root, 2, GE_ENTER);
  PROBE &after = probe(root, 3, GE_ENTER);
  probe(after, 31);
  EXPECT_EQ(root.pointer_move_tree(), &entered.event);
  EXPECT_EQ(log, (CALL_LOG{"11:move", "1:move", "2:move", "3:lost", "31:lost"}))
      << "a leave takes nothing; the take ends the walk";

  // With nothing taken, the parent's own slot answers, else the first leave.
  entered.reply = GE_NONE;
  after.reply = GE_LEAVE;
  log.clear();
  EXPECT_EQ(root.pointer_move_tree(), &left.event);
  EXPECT_EQ(log, (CALL_LOG{"11:move", "1:move", "2:move", "31:move", "3:move",
                           "0:move"}));
  root.reply = GE_ENTER;
  EXPECT_EQ(root.pointer_move_tree(), &root.event);
}

// The press walk asks every child and then the root's own slot. Since the root replies none, the
// answer is nullptr even though both children reported down.
TEST_F(WidgetTree, ThePressWalkVisitsEveryChildAndAnswersTheParentsOwnSlot) {
  PROBE &first = probe(root, 1, GE_DOWN);
  probe(root, 2, GE_DOWN);
  EXPECT_EQ(root.key_down_tree(), nullptr);
  EXPECT_EQ(log, (CALL_LOG{"1:down", "2:down", "0:down"}));
  EXPECT_EQ(first.get_event_type(), GE_DOWN) << "the press still ran";

  // A blocking child stops the walk at once, so child 2 and the root are never asked.
  first.block = true;
  log.clear();
  EXPECT_EQ(root.key_down_tree(), &first.event);
  EXPECT_EQ(log, CALL_LOG{"1:down"}) << "a blocking child hands its event up";
}

// takes_focus: the root and the reporting branch gain the focus while earlier siblings lose
// theirs. clears_later: later siblings lose it too.
struct FOCUS_CASE {
  WALK walk;
  int32_t type;
  bool takes_focus;
  bool clears_later;
};

// Every widget starts focused except the root. A click or press-like report from the tick walk
// focuses the reporter's branch but leaves later siblings focused, while the pointer and release
// walks clear them. Enter and changed reports move no focus at all.
TEST_F(WidgetTree, APressLikeReportMovesTheFocusToTheReportingBranch) {
  const WALK pointer = &XC_GUI_OBJECT::pointer_move_tree;
  const WALK release = &XC_GUI_OBJECT::key_up_tree;
  const WALK press = &XC_GUI_OBJECT::key_down_tree;
  const WALK tick = &XC_GUI_OBJECT::update_tree;
  const FOCUS_CASE cases[] = {
      {pointer, GE_PRESS_LIKE, true, true}, {pointer, GE_DOWN, true, true},
      {release, GE_CLICK, true, true},      {press, GE_FOCUS, true, true},
      {tick, GE_CLICK, true, false},        {tick, GE_PRESS_LIKE, true, false},
      {pointer, GE_ENTER, false, false},    {release, GE_CHANGED, false, false},
  };
  for (const FOCUS_CASE &c : cases) {
    root.delete_children();
    PROBE &before = probe(root, 1);
    PROBE &before_inner = probe(before, 11);
    PROBE &reporter = probe(root, 2, c.type);
    PROBE &reporter_inner = probe(reporter, 21);
    PROBE &after = probe(root, 3);
    root.set_focus_tree(true);
    root.focus = false;
    (root.*c.walk)();
    const std::string label = "type " + std::to_string(c.type);
    EXPECT_EQ(root.focus, c.takes_focus) << label;
    EXPECT_EQ(before.focus, !c.takes_focus) << label;
    EXPECT_EQ(before_inner.focus, !c.takes_focus) << label;
    EXPECT_TRUE(reporter.focus && reporter_inner.focus) << label;
    EXPECT_EQ(after.focus, !c.clears_later) << label;
  }
}

// Hiding stops only drawing: the hidden click still answers the pointer and tick walks. A disabled
// root answers nullptr to every walk without calling a single probe.
TEST_F(WidgetTree, ADisabledRootAnswersNothingAndAHiddenWidgetIsStillWalked) {
  PROBE &hidden = probe(root, 1, GE_CLICK);
  probe(hidden, 2);
  hidden.set_visible(false);
  root.draw_tree();
  EXPECT_EQ(log, CALL_LOG{"0:draw"}) << "a hidden subtree is not drawn";
  log.clear();
  EXPECT_EQ(root.pointer_move_tree(), &hidden.event);
  EXPECT_EQ(root.update_tree(), &hidden.event);

  root.set_enabled(false);
  log.clear();
  for (WALK walk :
       {&XC_GUI_OBJECT::pointer_move_tree, &XC_GUI_OBJECT::key_down_tree,
        &XC_GUI_OBJECT::key_up_tree, &XC_GUI_OBJECT::update_tree})
    EXPECT_EQ((root.*walk)(), nullptr);
  EXPECT_TRUE(log.empty());
}

// Pre-order: a parent before its children, and each subtree before the next sibling.
TEST_F(WidgetTree, ChildrenDrawAfterTheirParentAndLaterSiblingsOnTop) {
  PROBE &a = probe(root, 1);
  probe(a, 11);
  probe(root, 2);
  root.draw_tree();
  EXPECT_EQ(log, (CALL_LOG{"0:draw", "1:draw", "11:draw", "2:draw"}));
}

// Depth-first pre-order finds 7 inside A before the top-level 7. The search never matches the
// widget it starts from, so a_same, which has no children, finds nothing. get_child_event_type
// answers 0 when no such child exists.
TEST_F(WidgetTree, FindChildSearchesDescendantsDepthFirstInOrder) {
  PROBE &a = probe(root, 5);
  PROBE &a_inner = probe(a, 7);
  PROBE &a_same = probe(a_inner, 5);
  probe(root, 7);
  EXPECT_EQ(root.find_child(7), &a_inner) << "pre-order: inside A before B";
  EXPECT_EQ(a.find_child(5), &a_same) << "never the widget itself";
  EXPECT_EQ(a_same.find_child(5), nullptr);
  EXPECT_EQ(root.find_child(99), nullptr);
  a_inner.event.type = GE_DOWN;
  EXPECT_EQ(root.get_child_event_type(7), GE_DOWN);
  EXPECT_EQ(root.get_child_event_type(99), 0);
}

// Inside the first branch one of the two 9s goes, and at the top level the first 9 goes, leaving
// [1, 9]. remove_child finds a nested child by pointer.
TEST_F(WidgetTree, RemovalByIdTakesOneMatchPerVisitedLevel) {
  PROBE &a = probe(root, 1);
  probe(a, 9);
  probe(a, 9);
  probe(root, 9);
  probe(root, 9);
  EXPECT_TRUE(root.remove_child_by_id(9));
  EXPECT_EQ(a.children.size(), 1u) << "one of the two inside the first branch";
  ASSERT_EQ(root.children.size(), 2u) << "and the first of the top level";
  EXPECT_EQ(root.children[1]->get_id(), 9);
  EXPECT_FALSE(root.remove_child_by_id(42));

  PROBE &b = probe(a, 3);
  EXPECT_TRUE(root.remove_child(&b));
  EXPECT_EQ(root.find_child(3), nullptr);
}

// With 11 numbers the widget is still placed, but its transform is untouched. With 12, position
// (1, 2, 3) is set rather than added, so two calls keep x at 1. The pivot (4, 5, 6) adds on each
// call: 1 + 4 + 4 = 9. At width 1366 the second set puts x at 7, and at width 800 x stays 7, so
// the 1024 set is not applied there.
TEST_F(WidgetTree, LayoutNumbersApplyOnlyAsAWholeTransform) {
  PROBE &w = probe(root, 1);
  w.transform.pivot.set(1, 1, 0);
  w.layout_transform = {"1", "2", "3",   "4", "5", "6",
                        "0", "0", "0.5", "2", "2"};
  w.apply_layout_transform(1024);
  EXPECT_EQ(log, CALL_LOG{"1:place"}) << "placed even with 11 numbers";
  EXPECT_EQ(w.transform.position.x, 0.0f) << "11 numbers change nothing";

  w.layout_transform.push_back("1");
  w.apply_layout_transform(1024);
  w.apply_layout_transform(1024);
  EXPECT_EQ(w.transform.position.x, 1.0f);
  EXPECT_EQ(w.transform.pivot.x, 9.0f) << "the pivot numbers add up per call";
  EXPECT_EQ(w.transform.rotation.z, 0.5f);
  EXPECT_EQ(w.transform.scale.y, 2.0f);

  w.layout_transform_1366 = {"7", "8", "0", "0", "0", "0",
                             "0", "0", "0", "1", "1", "1"};
  w.apply_layout_transform(1366);
  EXPECT_EQ(w.transform.position.x, 7.0f);
  log.clear();
  w.apply_layout_transform(800);
  EXPECT_EQ(w.transform.position.x, 7.0f);
  EXPECT_EQ(log, CALL_LOG{"1:place"});
}

// true reads the first number set and false reads the 1366 set. A missing y or an empty set reads
// 0.
TEST_F(WidgetTree, LayoutPositionReadsMissingNumbersAsZero) {
  PROBE &w = probe(root, 1);
  w.layout_transform = {"15", "25", "3"};
  w.layout_transform_1366 = {"40"};
  EXPECT_EQ(w.get_layout_position(true).x, 15.0f);
  EXPECT_EQ(w.get_layout_position(true).y, 25.0f);
  EXPECT_EQ(w.get_layout_position(false).x, 40.0f);
  EXPECT_EQ(w.get_layout_position(false).y, 0.0f);
  w.layout_transform.clear();
  EXPECT_EQ(w.get_layout_position(true).x, 0.0f);
}

// insert_child puts the child at the index and sets its parent. The world position adds the
// parent's: 100 + 5 and 50 + 6.
TEST_F(WidgetTree, AddedChildrenFollowTheirParentsTransform) {
  PROBE &a = probe(root, 1);
  auto inserted = std::make_unique<PROBE>(2, log);
  PROBE &b = static_cast<PROBE &>(*a.insert_child(std::move(inserted), 0));
  PROBE &c = probe(a, 3);
  a.insert_child(std::make_unique<PROBE>(4, log), 1);
  EXPECT_EQ(a.children[0].get(), &b);
  EXPECT_EQ(a.children[1]->get_id(), 4);
  EXPECT_EQ(a.children[2].get(), &c);
  EXPECT_EQ(b.parent, &a);
  a.set_position(100, 50, 0);
  b.set_position(5, 6, 0);
  const XS_TRANSFORM3 world = b.transform.world();
  EXPECT_EQ(world.position.x, 105.0f);
  EXPECT_EQ(world.position.y, 56.0f);
}

// Invoking a slot with no record does nothing here. A second set_script replaces the first record,
// and the record targets the widget.
TEST_F(WidgetTree, ScriptRecordsAreOwnedAndReplaced) {
  PROBE &w = probe(root, 1);
  EXPECT_EQ(w.get_script(GS_DOWN), nullptr);
  w.invoke_script(GS_DOWN);
  w.set_script(GS_DOWN, "first");
  w.set_script(GS_DOWN, "second");
  ASSERT_NE(w.get_script(GS_DOWN), nullptr);
  EXPECT_EQ(w.get_script(GS_DOWN)->name, "second");
  EXPECT_EQ(w.get_script(GS_DOWN)->target, &w);
  EXPECT_EQ(invoke_callback(w.get_script(GS_DOWN), 0), 0)
      << "a record without a function does nothing";
  // The replaced record and the last one are freed with the widget: the
  // leak checker of the test build would report either.
}

} // namespace
} // namespace VEX
