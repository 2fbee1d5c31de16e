/*
 * Tests the GUI container's bookkeeping through probe widgets that log each call into one shared
 * log and answer every pass with a preset event type. A test adds probes, runs the pointer-move,
 * press, release and update passes, and checks the container's last-event record. That record
 * follows the latest pass, is dropped when the reporting widget leaves the tree, and stays when
 * another widget leaves. Other tests show that the root's position, visibility and enable flag
 * reach the widgets under it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/gui_fixture.hpp"
#include "gui/probe_widget.hpp"

namespace VEX {
namespace {

// The add helper returns the probe as its own type, so a test can change its reply between passes.
class GuiContainer : public GuiFixture {
protected:
  // reply is the event type the probe reports in each pass. The cast holds because the object
  // added is a PROBE, and the reference lives as long as the container owns the widget.
  PROBE &add(int32_t id, int32_t reply = GE_NONE) {
    return static_cast<PROBE &>(
        *container.add(std::make_unique<PROBE>(id, log, reply)));
  }
  CALL_LOG log;
};

TEST_F(GuiContainer, ANewContainerFindsNothingAndEveryPassAnswersNull) {
  EXPECT_EQ(container.find(0), nullptr) << "never the root";
  EXPECT_EQ(container.find(3), nullptr);
  EXPECT_EQ(container.on_pointer_move(), nullptr);
  EXPECT_EQ(container.on_key_down(), nullptr);
  EXPECT_EQ(container.on_key_up(), nullptr);
  EXPECT_EQ(container.update(), nullptr);
  // With no pass run yet, both the id and the type read 0.
  EXPECT_EQ(container.get_last_event_id(), 0);
  EXPECT_EQ(container.get_last_event_type(), 0);
}

TEST_F(GuiContainer, EachPassLeavesItsResultAsTheLastEvent) {
  PROBE &zero = add(0);
  PROBE &button = add(6, GE_DOWN);
  EXPECT_EQ(container.find(0), &zero) << "the first widget of id 0";
  EXPECT_EQ(zero.container, &container);

  // The move pass hands up the probe's own event slot, so the last event takes its id 6 and its
  // type GE_DOWN.
  EXPECT_EQ(container.on_pointer_move(), &button.event);
  EXPECT_EQ(container.get_last_event_id(), 6);
  EXPECT_EQ(container.get_last_event_type(), GE_DOWN);

  EXPECT_EQ(container.on_key_down(), nullptr)
      << "the press pass answers the root's own slot";
  EXPECT_EQ(button.get_event_type(), GE_DOWN) << "though the button ran";
  // get_last_event follows what the pass returned, so it is null after the press pass even though
  // the probe holds GE_DOWN.
  EXPECT_EQ(container.get_last_event(), nullptr);

  button.reply = GE_CLICK;
  EXPECT_EQ(container.on_key_up(), &button.event);
  EXPECT_EQ(container.get_last_event_type(), GE_CLICK);
  // With the reply back at GE_NONE, the update pass reports nothing and the last event id falls
  // back to 0.
  button.reply = GE_NONE;
  EXPECT_EQ(container.update(), nullptr);
  EXPECT_EQ(container.get_last_event_id(), 0);
}

struct REMOVAL_CASE {
  const char *name;
  std::function<void(XC_GUI_CONTAINER &, XC_GUI_OBJECT &)> remove;
};

TEST_F(GuiContainer, RemovingTheReportingWidgetDropsTheLastEvent) {
  const REMOVAL_CASE cases[] = {
      {"remove", [](XC_GUI_CONTAINER &c, XC_GUI_OBJECT &w) { c.remove(&w); }},
      {"remove_by_id", [](XC_GUI_CONTAINER &c,
                          XC_GUI_OBJECT &w) { c.remove_by_id(w.get_id()); }},
      {"clear", [](XC_GUI_CONTAINER &c, XC_GUI_OBJECT &) { c.clear(); }},
  };
  // The reporter (id 2) is a child of the holder (id 1), so each removal path takes the reporter
  // out together with its parent.
  for (const REMOVAL_CASE &c : cases) {
    container.clear();
    PROBE &holder = add(1);
    PROBE &reporter = static_cast<PROBE &>(
        *holder.add_child(std::make_unique<PROBE>(2, log, GE_CLICK)));
    // Asserted first, so that each removal starts with the child's click as the last event.
    ASSERT_EQ(container.on_key_up(), &reporter.event);
    c.remove(container, holder);
    // Read through the container: the sanitizer would catch a dangling one.
    EXPECT_EQ(container.get_last_event_id(), 0) << c.name;
    EXPECT_EQ(container.get_last_event_type(), 0) << c.name;
    EXPECT_EQ(container.find(2), nullptr) << c.name;
  }
}

TEST_F(GuiContainer, RemovingAnotherWidgetKeepsTheLastEvent) {
  PROBE &reporter = add(1, GE_CLICK);
  add(2);
  container.on_key_up();
  // The removed widget never reported, so the pointer into the reporter's slot must survive.
  container.remove_by_id(2);
  EXPECT_EQ(container.get_last_event(), &reporter.event);
}

TEST_F(GuiContainer, TheRootMovesHidesAndStopsTheWholeGui) {
  PROBE &w = add(1, GE_CLICK);
  w.set_position(10, 20, 0);
  container.set_position(100, 200, 0);
  // move_by adds to the root's position: (100, 200) + (5, -5) gives (105, 195), and the child's
  // world x is 105 + 10 = 115.
  container.move_by(5, -5);
  EXPECT_EQ(container.get_position().x, 105.0f);
  EXPECT_EQ(container.get_position().y, 195.0f);
  EXPECT_EQ(w.transform.world().position.x, 115.0f);

  container.set_visible(false);
  log.clear();
  // A hidden root draws none of its widgets, so the probe logs no draw call.
  container.draw();
  EXPECT_TRUE(log.empty());
  container.set_enabled(false);
  EXPECT_FALSE(container.is_enabled());
  // On a disabled root the release pass returns null even though the probe would answer GE_CLICK,
  // and the event asked for by id 1 stays GE_NONE.
  EXPECT_EQ(container.on_key_up(), nullptr);
  EXPECT_EQ(container.get_event_type(1), GE_NONE);
}

} // namespace
} // namespace VEX
