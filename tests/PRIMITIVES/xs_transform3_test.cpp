/*
 * Tests XS_TRANSFORM3, a transform of position, pivot, rotation and scale with flags and a parent
 * pointer. Its twelve numbers are reachable through body(i) and are written and read as text in
 * the order position, pivot, rotation, scale. world() composes the parent chain from the root down
 * through apply_parent, with flags that leave out the last parent's move, rotation or scale, and
 * world_to_local and the point_to_local helpers map screen points back into a transform's space.
 * The at helper builds a transform placed at (x, y).
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "vector_matcher.hpp"

namespace VEX {
namespace {

void expect_near(const XS_VECTOR3 &actual, const XS_VECTOR3 &expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

XS_TRANSFORM3 at(float x, float y) {
  XS_TRANSFORM3 t;
  t.set_position(x, y, 0.0f);
  return t;
}

TEST(Transform, ResetAndText) {
  const XS_TRANSFORM3 t;
  // A fresh transform has unit scale, zeros elsewhere, no flags and no parent; its text has three
  // decimals per number.
  EXPECT_EQ(t.flags, 0u);
  EXPECT_EQ(t.scale, XS_VECTOR3(1.0f));
  EXPECT_TRUE(t.pivot.is_zero() && t.rotation.is_zero() &&
              t.position.is_zero());
  EXPECT_EQ(t.parent, nullptr);
  EXPECT_STREQ(t.to_str(), "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 "
                           "0.000 1.000 1.000 1.000");
}

TEST(Transform, TextOrderIsPositionPivotRotationScale) {
  XS_TRANSFORM3 parent;
  XS_TRANSFORM3 t;
  t.parent = &parent;
  t.flags = 7;
  // Reading text clears flags and parent; numbers past the twelfth are ignored.
  t.by_str("1 2 3 4 5 6 0.5 0.25 0.125 2 3 4 surplus");
  EXPECT_EQ(t.position, XS_VECTOR3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(t.pivot, XS_VECTOR3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(t.rotation, XS_VECTOR3(0.5f, 0.25f, 0.125f));
  EXPECT_EQ(t.scale, XS_VECTOR3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(t.parent, nullptr);
  EXPECT_EQ(t.flags, 0u);
  EXPECT_STREQ(t.to_str(), "1.000 2.000 3.000 4.000 5.000 6.000 0.500 0.250 "
                           "0.125 2.000 3.000 4.000");

  // The text constructor reads in the same order.
  const XS_TRANSFORM3 from_text("1 2 3 4 5 6 7 8 9 10 11 12");
  EXPECT_EQ(from_text.scale, XS_VECTOR3(10.0f, 11.0f, 12.0f));
}

TEST(Transform, ByStrWithElevenNumbersResets) {
  XS_TRANSFORM3 parent;
  XS_TRANSFORM3 t = at(5.0f, 5.0f);
  t.parent = &parent;
  // With only eleven numbers the whole transform is reset, position, scale and parent included,
  // rather than partly read.
  t.by_str("1 2 3 4 5 6 7 8 9 10 11");
  EXPECT_TRUE(t.position.is_zero());
  EXPECT_EQ(t.scale, XS_VECTOR3(1.0f));
  EXPECT_EQ(t.parent, nullptr);
}

// Twelve of the largest floats are far beyond 256 characters; the text must
// come out whole and read back.
TEST(Transform, ToStrOfHugeValuesIsWhole) {
  XS_TRANSFORM3 t;
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    t.body(i) = -FLT_MAX;
  const std::string text = t.to_str();
  // -FLT_MAX with three decimals is 44 characters: the sign, 39 digits, the point and three
  // decimals; twelve of them with eleven spaces between.
  EXPECT_EQ(text.size(), 12u * 44u + 11u);
  const XS_TRANSFORM3 back(text);
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_EQ(back.body(i), -FLT_MAX) << i;
}

TEST(Transform, CopyFromKeepsFlagsTakesParent) {
  XS_TRANSFORM3 parent;
  XS_TRANSFORM3 source = at(3.0f, 4.0f);
  source.parent = &parent;
  source.flags = 1;
  source.set_scale(2.0f, 2.0f, 2.0f);
  XS_TRANSFORM3 target;
  target.flags = 9;
  // copy_from takes the twelve numbers and the parent but keeps the target's own flags.
  target.copy_from(source);
  EXPECT_EQ(target.flags, 9u);
  EXPECT_EQ(target.parent, &parent);
  EXPECT_EQ(target.position, source.position);
  EXPECT_EQ(target.scale, source.scale);
}

TEST(Transform, PositionAccess) {
  XS_TRANSFORM3 t;
  t.set_position(XS_VECTOR3(1.0f, 2.0f, 3.0f));
  // Setting from a 2D vector changes x and y only; z stays 3, and move then adds (1, -1).
  t.set_position(XS_VECTOR2(7.0f, 8.0f));
  t.move(1.0f, -1.0f);
  EXPECT_EQ(t.get_position3(), XS_VECTOR3(8.0f, 7.0f, 3.0f));
  XS_VECTOR2 out;
  t.get_position(out);
  EXPECT_THAT(out, IsVector(XS_VECTOR2(8.0f, 7.0f)));
}

TEST(Transform, WorldWithoutParentIsItself) {
  XS_TRANSFORM3 t("1 2 3 4 5 6 0.1 0.2 0.3 2 2 2");
  // With no parent the world transform is an exact copy.
  const XS_TRANSFORM3 w = t.world();
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_EQ(w.body(i), t.body(i));
}

TEST(Transform, WorldOfParentChains) {
  struct CASE {
    const char *name;
    XS_VECTOR3 parent_position;
    float parent_rotation;
    XS_VECTOR3 parent_scale;
    XS_VECTOR3 child_position;
    XS_VECTOR3 world_position;
    XS_VECTOR3 world_scale;
  };
  // Turned parent: (10, 0) turned a quarter is (0, 10), moved to (100, 60). Scaled parent: (10,
  // 10) scaled by (2, 3) is (20, 30). Third case: x and y are scaled and moved, 1 * 2 + 5 = 7, but
  // z keeps 3 although the world scale is (2, 2, 2).
  const CASE cases[] = {
      {"turned parent",
       {100, 50, 0},
       PI / 2,
       {1, 1, 1},
       {10, 0, 0},
       {100, 60, 0},
       {1, 1, 1}},
      {"scaled parent",
       {0, 0, 0},
       0,
       {2, 3, 1},
       {10, 10, 0},
       {20, 30, 0},
       {2, 3, 1}},
      {"z is neither moved nor scaled",
       {5, 5, 9},
       0,
       {2, 2, 2},
       {1, 1, 3},
       {7, 7, 3},
       {2, 2, 2}},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.name);
    XS_TRANSFORM3 parent;
    parent.set_position(c.parent_position);
    parent.set_rotation(0.0f, 0.0f, c.parent_rotation);
    parent.scale = c.parent_scale;
    parent.set_pivot(33.0f, 44.0f, 0.0f); // a parent's pivot plays no part
    XS_TRANSFORM3 child;
    child.set_position(c.child_position);
    child.parent = &parent;
    const XS_TRANSFORM3 w = child.world();
    expect_near(w.position, c.world_position);
    EXPECT_EQ(w.scale, c.world_scale);
    EXPECT_FLOAT_EQ(w.rotation.z, c.parent_rotation);
    // The world result keeps the child's parent pointer.
    EXPECT_EQ(w.parent, &parent);
  }
}

TEST(Transform, ThreeLevelsComposeFromTheRoot) {
  XS_TRANSFORM3 root = at(100.0f, 0.0f);
  root.set_rotation(0.0f, 0.0f, PI / 2);
  XS_TRANSFORM3 middle = at(10.0f, 0.0f);
  middle.set_scale(2.0f, 2.0f, 1.0f);
  middle.parent = &root;
  XS_TRANSFORM3 leaf = at(5.0f, 0.0f);
  leaf.parent = &middle;

  XS_TRANSFORM3 expected = leaf;
  // The parent's world is built first and then applied to the leaf, so the chain composes from the
  // root down.
  expected.apply_parent(middle.world(), false, false, false);
  const XS_TRANSFORM3 w = leaf.world();
  for (int i = 0; i < XS_TRANSFORM3::BODY_SIZE; ++i)
    EXPECT_EQ(w.body(i), expected.body(i)) << i;
  // middle world: (100, 10), rotated pi/2, scale 2; the leaf's 5 along x
  // becomes 10 along y.
  expect_near(w.position, XS_VECTOR3(100.0f, 20.0f, 0.0f));
  EXPECT_EQ(w.scale, XS_VECTOR3(2.0f, 2.0f, 1.0f));
  EXPECT_FLOAT_EQ(w.rotation.z, PI / 2);
}

TEST(Transform, WorldFlagsActOnTheLastStepOnly) {
  XS_TRANSFORM3 parent = at(100.0f, 50.0f);
  parent.set_rotation(0.0f, 0.0f, PI / 2);
  parent.set_scale(2.0f, 2.0f, 2.0f);
  XS_TRANSFORM3 child = at(10.0f, 0.0f);
  child.parent = &parent;

  // No move still turns the child's position about the parent's position.
  const XS_TRANSFORM3 no_move = child.world(true, false, false);
  // (10, 0) scaled to (20, 0) is turned a quarter about the parent's (100, 50) as if it were a
  // world point: offset (-80, -50) becomes (50, -80), giving (150, -30).
  expect_near(no_move.position, XS_VECTOR3(150.0f, -30.0f, 0.0f));

  const XS_TRANSFORM3 no_rotate = child.world(false, true, false);
  // Without rotation (10, 0) is only scaled to (20, 0) and moved to (120, 50), and the world
  // rotation stays 0.
  expect_near(no_rotate.position, XS_VECTOR3(120.0f, 50.0f, 0.0f));
  EXPECT_EQ(no_rotate.rotation.z, 0.0f);

  const XS_TRANSFORM3 no_scale = child.world(false, false, true);
  // Without scale (10, 0) is turned to (0, 10) and moved to (100, 60), and the world scale stays
  // 1.
  expect_near(no_scale.position, XS_VECTOR3(100.0f, 60.0f, 0.0f));
  EXPECT_EQ(no_scale.scale, XS_VECTOR3(1.0f));
}

TEST(Transform, ApplyParentWithoutFlagsDoesNotScaleThePosition) {
  XS_TRANSFORM3 parent = at(100.0f, 0.0f);
  parent.set_scale(3.0f, 3.0f, 3.0f);
  XS_TRANSFORM3 child = at(10.0f, 0.0f);
  child.apply_parent(parent);
  // (10, 0) plus (100, 0) gives (110, 0) despite the scale of 3, while the child still takes that
  // scale.
  expect_near(child.position, XS_VECTOR3(110.0f, 0.0f, 0.0f));
  EXPECT_EQ(child.scale, XS_VECTOR3(3.0f));
}

TEST(Transform, WorldToLocal) {
  XS_TRANSFORM3 parent = at(100.0f, 100.0f);
  parent.set_rotation(0.0f, 0.0f, PI / 2);
  XS_TRANSFORM3 t = at(10.0f, 0.0f);
  t.set_pivot(3.0f, 4.0f, 0.0f);
  t.parent = &parent;
  // World position (100, 110), world rotation pi/2: a point 5 below it in
  // screen space lies 5 along the local x axis.
  float x = 100.0f;
  float y = 115.0f;
  t.world_to_local(x, y);
  EXPECT_NEAR(x, 5.0f, 1e-4f);
  EXPECT_NEAR(y, 0.0f, 1e-4f);

  x = 100.0f;
  y = 115.0f;
  // The pivot variant adds the pivot: (5, 0) + (3, 4) = (8, 4).
  world_to_local_pivot(x, y, t);
  EXPECT_NEAR(x, 8.0f, 1e-4f);
  EXPECT_NEAR(y, 4.0f, 1e-4f);
}

TEST(Transform, PointToLocalForHitAreas) {
  XS_TRANSFORM3 t = at(100.0f, 100.0f);
  t.set_pivot(25.0f, 10.0f, 0.0f);
  float x = 90.0f;
  float y = 95.0f;
  point_to_local(x, y, t);
  EXPECT_EQ(x, 35.0f);
  EXPECT_EQ(y, 15.0f);

  // The scale multiplies the mapped point.
  t.set_scale(2.0f, 3.0f, 1.0f);
  x = 90.0f;
  y = 95.0f;
  point_to_local(x, y, t);
  EXPECT_EQ(x, 70.0f);
  EXPECT_EQ(y, 45.0f);
}

TEST(Transform, PointToLocalPivot) {
  XS_TRANSFORM3 t = at(100.5f, 100.0f);
  t.set_pivot(25.0f, 10.0f, 0.0f);
  // The half-unit position shows the result is cut to an integer: 90 - 100.5 + 25 = 14.5 gives 14,
  // and 95 - 100 + 10 = 5.
  EXPECT_EQ(point_to_local_pivot(XS_POINT(90, 95), t), XS_POINT(14, 5));
  // 10 below a transform turned a quarter clockwise is 10 along its x.
  XS_TRANSFORM3 turned = at(100.0f, 100.0f);
  turned.set_rotation(0.0f, 0.0f, PI / 2);
  EXPECT_EQ(point_to_local_pivot(XS_POINT(100, 110), turned), XS_POINT(10, 0));
}

} // namespace
} // namespace VEX
