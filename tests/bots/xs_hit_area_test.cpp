/*
 * Tests XS_HIT_AREA point tests against a transform. An area without a shape, without a transform,
 * or with an unknown shape code never hits. A circle uses its radius as given and ignores the
 * transform's scale, and points on its edge lie outside. A rectangle is placed through the pivot,
 * uses strict bounds, and follows a parent transform's turn and position.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/point_math.hpp"
#include "bots/xs_hit_area.hpp"

namespace VEX {
namespace {

TEST(HitArea, NoneAndMissingTransformNeverHit) {
  const XS_HIT_AREA none;
  EXPECT_FALSE(none.hit_test(0.0f, 0.0f));
  const XS_HIT_AREA no_transform(HIT_CIRCLE, nullptr, 10.0f, 0.0f, 0, 0);
  EXPECT_FALSE(no_transform.hit_test(0.0f, 0.0f));
  XS_TRANSFORM3 t;
  // Shape code 7 is no known kind, so even a point near the origin misses.
  const XS_HIT_AREA odd(7, &t, 10.0f, 10.0f, 0, 0);
  EXPECT_FALSE(odd.hit_test(1.0f, 1.0f));
}

TEST(HitArea, CircleEdgeIsOutsideAndScaleIgnored) {
  XS_TRANSFORM3 t;
  t.set_position(100.0f, 50.0f, 0.0f);
  t.set_scale(3.0f, 3.0f, 1.0f);
  // Under a scale of 3 the radius stays 10: x = 110 lies on the edge and misses, and 120 misses
  // though it would fall inside a scaled radius of 30.
  const XS_HIT_AREA circle(HIT_CIRCLE, &t, 10.0f, 0.0f, 0, 0);
  EXPECT_TRUE(circle.hit_test(100.0f, 50.0f));
  EXPECT_TRUE(circle.hit_test(109.9f, 50.0f));
  EXPECT_FALSE(circle.hit_test(110.0f, 50.0f));
  EXPECT_FALSE(circle.hit_test(100.0f, 40.0f));
  // 7.5² + 7.5² = 112.5, which is more than 10² = 100.
  EXPECT_FALSE(circle.hit_test(107.5f, 57.5f)); // in the box, off the disc
  EXPECT_FALSE(circle.hit_test(120.0f, 50.0f));
}

TEST(HitArea, RectangleBandAndSquare) {
  XS_TRANSFORM3 t;
  t.set_position(200.0f, 200.0f, 0.0f);
  t.set_pivot(50.0f, 20.0f, 0.0f);
  XS_HIT_AREA rect(HIT_RECT, &t, 100.0f, 40.0f, 0, 0);
  EXPECT_TRUE(rect.hit_test(180.0f, 190.0f));
  EXPECT_FALSE(rect.hit_test(250.0f, 190.0f));
  EXPECT_FALSE(rect.hit_test(200.0f, 240.0f));

  // Without the pivot only 150 < x < 200, 160 < y < 200 remains, strictly.
  t.set_pivot(0.0f, 0.0f, 0.0f);
  struct CASE {
    float x, y;
    bool hit;
  };
  // Edge points at exactly 150, 200, 160 and 200 miss while 150.5 and 160.5 hit, so every bound is
  // strict.
  for (const CASE c : {CASE{175.0f, 180.0f, true}, CASE{150.0f, 180.0f, false},
                       CASE{150.5f, 180.0f, true}, CASE{200.0f, 180.0f, false},
                       CASE{175.0f, 160.0f, false}, CASE{175.0f, 200.0f, false},
                       CASE{175.0f, 160.5f, true}, CASE{120.0f, 180.0f, false}})
    EXPECT_EQ(rect.hit_test(c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST(HitArea, RectangleFollowsParentTurnAndMove) {
  XS_TRANSFORM3 parent;
  parent.set_position(300.0f, 300.0f, 0.0f);
  XS_TRANSFORM3 child;
  // The child has no position of its own; its world place comes from the parent at (300, 300).
  child.parent = &parent;
  child.set_pivot(50.0f, 20.0f, 0.0f);
  const XS_HIT_AREA rect(HIT_RECT, &child, 100.0f, 40.0f, 0, 0);
  // Unturned the band runs left of and above the position.
  EXPECT_TRUE(rect.hit_test(280.0f, 290.0f));
  EXPECT_FALSE(rect.hit_test(290.0f, 280.0f));

  // A quarter turn (clockwise as seen) turns the band with it.
  parent.rotation.z = PI / 2.0f;
  // After the quarter turn the earlier hit misses and a point right of and above the position
  // hits.
  EXPECT_FALSE(rect.hit_test(280.0f, 290.0f));
  EXPECT_TRUE(rect.hit_test(310.0f, 280.0f));
}

} // namespace
} // namespace VEX
