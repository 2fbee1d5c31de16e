/*
 * Checks that XS_AUTO_TRANSFORM turns its auto_x and auto_y fractions into positions against the
 * process-wide GUI screen size. The size is read only when set_relative_position or the XML reader
 * runs. initial_gui_screen_size keeps the first size ever set, while gui_screen_size follows the
 * latest call.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "gui/xs_auto_transform.hpp"

namespace VEX {
namespace {

// The screen sizes are process-wide: this one test walks through their whole
// life in order.
TEST(AutoTransform, FractionsFollowTheGuiScreenSize) {
  EXPECT_EQ(initial_gui_screen_size().x, 0);
  XS_AUTO_TRANSFORM t;
  t.set_position(1, 2, 7);
  t.pivot.set(3, 4, 0);
  t.set_relative_position(0.5f, 0.5f);
  // With no size set yet, fractions use 1024 x 768, so 0.5 gives 512 and 384.
  EXPECT_EQ(t.position.x, 512.0f) << "1024 x 768 before any size is set";
  EXPECT_EQ(t.position.y, 384.0f);
  EXPECT_EQ(t.position.z, 7.0f) << "z stays";
  EXPECT_EQ(t.pivot.x, 3.0f) << "so does the rest";

  set_gui_screen_size(1366, 768);
  set_gui_screen_size(1024, 768);
  EXPECT_EQ(initial_gui_screen_size().x, 1366);
  EXPECT_EQ(gui_screen_size().x, 1024);

  set_gui_screen_size(1366, 768);
  EXPECT_EQ(t.position.x, 512.0f) << "stored, not bound";
  t.set_relative_position(t.auto_x, t.auto_y);
  // Re-applying the stored fractions against the new width: 0.5 × 1366 = 683.
  EXPECT_EQ(t.position.x, 683.0f);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      R"(<W><A auto_x="0.25" auto_y="1">1 2 3 4 5 6 0 0 0.5 2 2 1</A>)"
      R"(<B>10 20 30 4 5 6 0 0 0.5 2 2 1</B></W>)"));
  const XS_AUTO_TRANSFORM a(doc.child("W").child("A"));
  EXPECT_EQ(a.auto_x, 0.25f);
  // The fractions override the text's x and y: 0.25 × 1366 = 341.5 and 1 × 768 = 768. The twelve
  // numbers read as position, pivot, rotation, then three more, so z is 3 and rotation.z is 0.5.
  EXPECT_EQ(a.position.x, 341.5f);
  EXPECT_EQ(a.position.y, 768.0f);
  EXPECT_EQ(a.position.z, 3.0f);
  EXPECT_EQ(a.rotation.z, 0.5f);
  XS_AUTO_TRANSFORM b;
  b.load(doc.child("W").child("B"));
  EXPECT_EQ(b.position.x, 10.0f) << "no fractions: exactly the text";
  EXPECT_EQ(b.position.y, 20.0f);
  EXPECT_EQ(b.pivot.y, 5.0f);
  EXPECT_EQ(b.auto_x, 0.0f);
  EXPECT_EQ(b.auto_y, 0.0f);
  // Puts the current size back to 1024 for anything later in the process; the initial size stays
  // 1366.
  set_gui_screen_size(1024, 768);
}

} // namespace
} // namespace VEX
