/*
 * Tests XC_CAMERA through a view device that counts set_view_matrix calls and keeps the last
 * matrix. It checks the eye and axes set by init, that the view matrix carries the eye to the
 * origin, that moves and setters update the position and push a new view each time, that yaw,
 * pitch, roll and rotate turn the axes and store angles, and that a null device is accepted.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xc_camera.hpp"

namespace VEX {
namespace {

// Counts each view matrix the camera pushes and keeps the last, so tests can check how often and
// what was sent.
struct RECORDING_DEVICE : XC_VIEW_DEVICE {
  int calls = 0;
  XS_MATRIX4 last;
  void set_view_matrix(const XS_MATRIX4 &view) override {
    ++calls;
    last = view;
  }
};

void expect_near(const XS_VECTOR3 &a, const XS_VECTOR3 &b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The eye at world point p: the view maps it to the origin.
XS_VECTOR3 in_view(const XC_CAMERA &camera, XS_VECTOR3 p) {
  camera.view().transform_point(p);
  return p;
}

TEST(Camera, InitMatchesTheRenderers2dCamera) {
  RECORDING_DEVICE device;
  XC_CAMERA camera;
  camera.init(&device, 1024.0f, 768.0f);
  // For a 1024 x 768 screen the eye sits at half the width plus 0.5 in x, minus half the height
  // minus 0.5 in y, and 928.265 back along -z.
  expect_near(camera.get_position(), {512.5f, -384.5f, -928.265f}, 1e-3f);
  EXPECT_EQ(camera.get_look(), XS_VECTOR3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(camera.get_up(), XS_VECTOR3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(camera.get_right(), XS_VECTOR3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(device.calls, 1);
  // The view moves the eye to the origin; the fourth row holds -eye.
  expect_near(in_view(camera, camera.get_position()), {0, 0, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(device.last.m[3][0], -512.5f);
  EXPECT_FLOAT_EQ(device.last.m[3][1], 384.5f);
  EXPECT_EQ(device.last.m[3][3], 1.0f);
}

TEST(Camera, WorksWithoutADevice) {
  XC_CAMERA camera;
  camera.init(nullptr, 100.0f, 100.0f);
  camera.set_position(1.0f, 2.0f, 3.0f);
  // Without a device the view is still kept: the eye at (1, 2, 3) looking along +z sees (1, 2, 4)
  // one unit ahead.
  expect_near(in_view(camera, {1.0f, 2.0f, 4.0f}), {0, 0, 1}, 1e-5f);
}

TEST(Camera, MovesAlongItsDirections) {
  RECORDING_DEVICE device;
  XC_CAMERA camera;
  camera.init(&device, 0.0f, 0.0f);
  camera.set_position(0.0f, 0.0f, 0.0f);
  // move takes amounts along look, right and up: 2 * (0, 0, 1) + 3 * (1, 0, 0) + 4 * (0, 1, 0) =
  // (3, 4, 2).
  camera.move(2.0f, 3.0f, 4.0f);
  EXPECT_EQ(camera.get_position(), XS_VECTOR3(3.0f, 4.0f, 2.0f));
  camera.set_x(-1.0f);
  camera.set_y(-2.0f);
  camera.set_z(-3.0f);
  EXPECT_EQ(camera.get_position(), XS_VECTOR3(-1.0f, -2.0f, -3.0f));
  // One view update each for init, set_position, move and the three single-axis setters: six.
  EXPECT_EQ(device.calls, 6);
}

TEST(Camera, Turns) {
  XC_CAMERA camera;
  camera.init(nullptr, 0.0f, 0.0f);
  // A quarter yaw swings look from +z to +x and right from +x to -z; the angle is stored in
  // angles.y.
  camera.yaw(PI / 2);
  expect_near(camera.get_look(), {1.0f, 0.0f, 0.0f}, 1e-5f);
  expect_near(camera.get_right(), {0.0f, 0.0f, -1.0f}, 1e-5f);
  EXPECT_FLOAT_EQ(camera.get_angles().y, PI / 2);

  camera.init(nullptr, 0.0f, 0.0f);
  // A quarter pitch tips look down to -y and up forward to +z.
  camera.pitch(PI / 2);
  expect_near(camera.get_look(), {0.0f, -1.0f, 0.0f}, 1e-5f);
  expect_near(camera.get_up(), {0.0f, 0.0f, 1.0f}, 1e-5f);

  camera.init(nullptr, 0.0f, 0.0f);
  // A quarter roll turns up to -x and leaves look alone.
  camera.roll(PI / 2);
  expect_near(camera.get_up(), {-1.0f, 0.0f, 0.0f}, 1e-5f);
  expect_near(camera.get_look(), {0.0f, 0.0f, 1.0f}, 1e-5f);

  camera.init(nullptr, 0.0f, 0.0f);
  // The first argument of rotate turns like yaw and lands in angles.y, the third lands in
  // angles.z; angles add up across calls.
  camera.rotate(PI / 2, 0.0f, 0.0f);
  camera.rotate(0.0f, 0.0f, 0.25f);
  expect_near(camera.get_look(), {1.0f, 0.0f, 0.0f}, 1e-5f);
  expect_near(camera.get_angles(), {0.0f, PI / 2, 0.25f}, 1e-6f);
}

TEST(Camera, SetAnglesStoresThemAndResetsTheDirections) {
  XC_CAMERA camera;
  camera.init(nullptr, 0.0f, 0.0f);
  camera.yaw(1.0f);
  // set_angles stores its first argument in y and its second in x, and puts the axes back to their
  // defaults instead of turning them.
  camera.set_angles(0.3f, 0.2f, 0.1f);
  EXPECT_EQ(camera.get_look(), XS_VECTOR3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(camera.get_up(), XS_VECTOR3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(camera.get_angles(), XS_VECTOR3(0.2f, 0.3f, 0.1f));
}

} // namespace
} // namespace VEX
