// The free camera, device world, immediate draws, kept lights and shader,
// display modes, quad buffer and full release, on the recording device.
#include <unistd.h>

#include <cmath>
#include <vector>

#include "../tools/scratch_folder.hpp"
#include "platform/recording_renderer.hpp"

using namespace VEX;

using Call = XS_DEVICE_CALL;

// Fixture whose expect_same_place compares a point under the saved screen_transform with another
// under the device's latest transform, so each test saves screen_transform before moving camera or
// world.
class Scene : public RecordingRenderer {
protected:
  // Where a logical point lands under the device's present transform.
  void lands(float x, float y, float &nx, float &ny) {
    to_device(device->last_transform, x, y, nx, ny);
  }
  // Passes when (x0, y0) under the saved transform and (x1, y1) under the present one reach the
  // same device coordinates within 1e-4 on each axis.
  void expect_same_place(float x0, float y0, float x1, float y1) {
    float ax = 0, ay = 0;
    to_device(screen_transform, x0, y0, ax, ay);
    float bx = 0, by = 0;
    lands(x1, y1, bx, by);
    EXPECT_NEAR(ax, bx, 1e-4);
    EXPECT_NEAR(ay, by, 1e-4);
  }
  XS_MATRIX4 screen_transform;
};

TEST_F(Scene, CameraSeesWhatTheRendererSeesUntilItMoves) {
  screen_transform = device->last_transform;
  std::unique_ptr<XC_CAMERA> camera = renderer->create_camera(0, 0);
  const XS_VECTOR3 eye = camera->get_position();
  // The camera starts at the renderer's own eye: half of the 1025 by 769 span across and down, and
  // 384.5 / 0.41421357 ≈ 928.265 back.
  EXPECT_NEAR(eye.x, 512.5f, 1e-3);
  EXPECT_NEAR(eye.y, -384.5f, 1e-3);
  EXPECT_NEAR(eye.z, -928.265f, 1e-2);
  renderer->use_camera(camera.get());
  EXPECT_EQ(renderer->get_camera(), camera.get());
  // A camera that has not moved leaves every point where the screen set put it.
  expect_same_place(300, 200, 300, 200);

  // The eye 100 pixels to the right: a point shows where the one 100
  // pixels to its left did.
  camera->set_x(eye.x + 100);
  expect_same_place(0, 0, 100, 0);
  // A screen-set state keeps the camera's view.
  XS_RENDER_STATE full = mesh_state;
  full.set_full_transform(true);
  renderer->apply_state(full);
  renderer->apply_state(mesh_state);
  expect_same_place(0, 0, 100, 0);

  // Detaching the camera returns to the screen set.
  renderer->use_camera(nullptr);
  expect_same_place(300, 200, 300, 200);
}

TEST_F(Scene, DeviceWorldAndItsAccumulation) {
  screen_transform = device->last_transform;
  XS_MATRIX4 shift;
  shift.translation(XS_VECTOR3(10, -20, 0));
  renderer->set_device_world(shift);
  // The device world replaces the flip: y is no longer turned.
  float nx = 0, ny = 0;
  // Worked case: (0, 20) plus the shift (10, -20) is (10, 0), which lands where the screen set
  // puts (10, 0); the y offset adds straight on.
  lands(0, 20, nx, ny);
  float ex = 0, ey = 0;
  to_device(screen_transform, 10, 0, ex, ey);
  EXPECT_NEAR(nx, ex, 1e-4);
  EXPECT_NEAR(ny, ey, 1e-4);

  XS_TRANSFORM3 step;
  step.set_position(10, 20, 0);
  // Each call builds on the last: after one step the origin lands where the screen set puts (10,
  // 20), after two where it puts (20, 40).
  renderer->compose_device_world(&step);
  expect_same_place(10, 20, 0, 0);
  renderer->compose_device_world(&step);
  expect_same_place(20, 40, 0, 0);
}

TEST_F(Scene, ImmediateDrawGoesOutAtOnceUnderTheWorld) {
  screen_transform = device->last_transform;
  XC_TEXTURE *texture = renderer->create_blank_texture(4, 4);
  ASSERT_EQ(renderer->begin_frame(), 1);
  quad(texture, mesh_state); // pending, drawn first

  XS_TRANSFORM3 moved;
  moved.set_position(100, 50, 0);
  renderer->set_world(&moved);
  static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  XS_VERTEX v[4];
  v[1].set_position(10, 0, 0);
  // The immediate draw first flushes the pending quad and then goes out itself, so two draws exist
  // and nothing stays queued.
  EXPECT_EQ(renderer->draw_immediate(v, texture, &mesh_state, 4, indices, 6),
            1);
  ASSERT_EQ(device->draws.size(), 2u);
  EXPECT_EQ(renderer->pending_vertices(), 0);
  // The vertices as given; the world moves them on the device.
  EXPECT_EQ(device->draws[1].vertices[1].x, 10);
  float nx = 0, ny = 0, ex = 0, ey = 0;
  // Worked case: vertex (10, 0) under the transform recorded with its draw lands where the screen
  // set puts (10 + 100, 0 + 50).
  to_device(device->draws[1].transform, 10, 0, nx, ny);
  to_device(screen_transform, 110, 50, ex, ey);
  EXPECT_NEAR(nx, ex, 1e-4);
  EXPECT_NEAR(ny, ey, 1e-4);
  // The device world is the screen set's again afterwards.
  expect_same_place(110, 50, 110, 50);

  // A null state is refused with 0 and a count over BATCH_CAPACITY with -1; neither reaches the
  // device.
  EXPECT_EQ(renderer->draw_immediate(v, texture, nullptr, 4, indices, 6), 0);
  EXPECT_EQ(renderer->draw_immediate(v, texture, &mesh_state,
                                     XC_RENDERER::BATCH_CAPACITY + 1, indices,
                                     6),
            -1);
  EXPECT_EQ(device->draws.size(), 2u);
  renderer->end_frame();
}

TEST_F(Scene, LineIn3dUsesTheScreenSet) {
  ASSERT_EQ(renderer->begin_frame(), 1);
  renderer->draw_line_3d(1, 2, 3, 4, 5, 6, XS_COLOR(0xFF00FF00u));
  EXPECT_FALSE(renderer->get_state().full_transform());
  renderer->end_frame();
  ASSERT_EQ(device->draws.size(), 1u);
  const auto &line = device->draws[0];
  EXPECT_EQ(device->calls_of(Call::DRAW)[0].a, int32_t(XE_DRAW_KIND::lines));
  // The end point's z and the given colour reach the vertices unchanged.
  EXPECT_EQ(line.vertices[1].z, 6);
  EXPECT_EQ(line.vertices[0].color.get(), 0xFF00FF00u);
}

TEST_F(Scene, LightsMaterialAndShaderAreKeptButRefused) {
  XS_LIGHT light;
  light.type = XE_LIGHT_TYPE::spot;
  light.range = 50;
  // The setters here answer -1, yet each value is stored and read back.
  EXPECT_EQ(renderer->set_light(2, light), -1);
  ASSERT_NE(renderer->get_light(2), nullptr);
  EXPECT_EQ(renderer->get_light(2)->range, 50);
  EXPECT_EQ(renderer->get_light(3), nullptr);
  EXPECT_EQ(renderer->enable_light(2, true), -1);
  EXPECT_TRUE(renderer->is_light_enabled(2));
  renderer->enable_light(2, false);
  EXPECT_FALSE(renderer->is_light_enabled(2));
  XS_MATERIAL material;
  material.power = 8;
  EXPECT_EQ(renderer->set_material(material), -1);
  EXPECT_EQ(renderer->get_material().power, 8);
  // Lighting, unlike those setters, reaches the device as a LIGHTING call with 1.
  renderer->set_lighting(true);
  EXPECT_TRUE(renderer->get_lighting());
  EXPECT_EQ(device->calls_of(Call::LIGHTING).back().a, 1);

  // The shader file is read from the current folder; it never compiles.
  tool_tests::scratch_folder folder;
  // The working folder is saved and restored at the end so later tests do not run inside the
  // scratch folder.
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  EXPECT_EQ(renderer->load_vertex_shader(), -1);
  EXPECT_TRUE(renderer->get_shader_source().empty());
  folder.write("shader.txt", "float4 Main() : POSITION { return 0; }");
  // Once shader.txt exists its text is kept verbatim, but the load still answers -1.
  EXPECT_EQ(renderer->load_vertex_shader(), -1);
  EXPECT_EQ(renderer->get_shader_source(),
            "float4 Main() : POSITION { return 0; }");
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(Scene, DisplayModesOf60HzLandscapeTrueColour) {
  // Only rows of 60 Hz, xrgb8888 and no taller than wide are listed, so the 59 Hz, portrait and
  // non-xrgb rows drop out while 1024 by 1024 stays.
  struct {
    int32_t w, h, hz;
    bool xrgb;
    bool listed;
  } const table[] = {
      {1920, 1080, 60, true, true}, {1920, 1080, 59, true, false},
      {768, 1024, 60, true, false}, {1280, 1024, 60, false, false},
      {1024, 1024, 60, true, true}, {1024, 768, 60, true, true},
  };
  std::vector<XS_POINT> expected;
  for (const auto &row : table) {
    XS_DISPLAY_MODE mode;
    mode.width = row.w;
    mode.height = row.h;
    mode.refresh_hz = row.hz;
    mode.xrgb8888 = row.xrgb;
    device->modes.push_back(mode);
    if (row.listed)
      expected.emplace_back(row.w, row.h);
  }
  // The stale entry shows that the call replaces the list rather than appending to it.
  std::vector<XS_POINT> list = {XS_POINT(1, 1)};
  renderer->list_display_modes(list);
  EXPECT_EQ(list, expected);
}

TEST_F(Scene, QuadBufferHoldsFourVertices) {
  const uint32_t first = renderer->create_quad_buffer();
  ASSERT_NE(first, 0u);
  EXPECT_EQ(device->buffers.at(first), 144u);
  const uint32_t second = renderer->create_quad_buffer();
  // A second buffer destroys the first on the device and becomes the current one.
  EXPECT_EQ(device->buffers.count(first), 0u);
  EXPECT_EQ(renderer->get_quad_buffer(), second);
  // fail_texture also fails buffer creation, which answers 0.
  device->fail_texture = true;
  EXPECT_EQ(renderer->create_quad_buffer(), 0u);
}

TEST_F(Scene, ReleaseAllLeavesTexturesWithoutAPicture) {
  XC_TEXTURE *texture = renderer->create_blank_texture(4, 4);
  XS_RENDER_TARGET *target = renderer->create_render_target(8, 8);
  ASSERT_TRUE(texture && target);
  renderer->create_quad_buffer();
  EXPECT_EQ(renderer->release_all(), 1);
  EXPECT_EQ(device->count_of(Call::RELEASE), 1u);
  EXPECT_FALSE(renderer->has_device());
  EXPECT_EQ(renderer->get_default_texture(), nullptr);
  // With the device gone every handle is zeroed, so no object keeps one from the released device.
  EXPECT_EQ(texture->get_handle(), 0u);
  EXPECT_EQ(target->handle, 0u);
  EXPECT_EQ(renderer->begin_frame(), -1);

  // A new mode makes the device again; the old texture binds nothing.
  renderer->set_mode(800, 600, false, false);
  ASSERT_TRUE(renderer->has_device());
  // The target is remade on the new device and the plain texture is not, so drawing with it binds
  // handle 0.
  EXPECT_NE(target->handle, 0u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  // The log is cleared so the last BIND_TEXTURE is the quad's.
  device->forget();
  quad(texture, mesh_state);
  renderer->end_frame();
  EXPECT_EQ(device->calls_of(Call::BIND_TEXTURE).back().a, 0);
}
