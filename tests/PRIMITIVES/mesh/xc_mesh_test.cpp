/*
 * Tests a textured quad mesh on a recording renderer that captures vertices and draw calls. It
 * checks building the mesh from a texture, region or atlas cell, where each hot spot puts the
 * pivot, what draw_at puts back, batching, and how copies treat owned and shared transforms.
 */
#include "PRIMITIVES/mesh/xc_mesh.hpp"

#include <cmath>

#include "platform/recording_renderer.hpp"

using namespace VEX;

class Mesh : public RecordingRenderer {
protected:
  // Each test gets a new 100 by 50 blank texture, the size on which the expected positions and
  // pivots below are based.
  void SetUp() override {
    RecordingRenderer::SetUp();
    texture = renderer->create_blank_texture(100, 50);
  }
  XC_TEXTURE *texture = nullptr;
};

TEST_F(Mesh, BuiltFromATexture) {
  XC_MESH mesh(texture);
  const float xy[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ASSERT_EQ(mesh.vertex_array.vertex_count(), 4);
  ASSERT_EQ(mesh.vertex_array.index_count(), 6);
  for (int i = 0; i < 4; ++i) {
    const XS_VERTEX &v = mesh.vertex_array.vertices[i];
    EXPECT_EQ(v.x, xy[i][0]);
    EXPECT_EQ(v.y, xy[i][1]);
    EXPECT_EQ(v.u, uv[i][0]);
    EXPECT_EQ(v.v, uv[i][1]);
    EXPECT_EQ(mesh.get_vertex_color(i), 0xFFFFFFFFu);
  }
  EXPECT_EQ(mesh.render_state.byte(0), 0x32);
  EXPECT_EQ(mesh.render_state.byte(1), 0x24);
  EXPECT_EQ(mesh.render_state.byte(2), 0x00);
  ASSERT_NE(mesh.get_transform(), nullptr);
  EXPECT_EQ(mesh.get_transform()->scale.x, 1.0f);
  EXPECT_EQ(mesh.get_transform()->position.x, 0.0f);

  // A given transform is used, not copied.
  XS_TRANSFORM3 shared;
  XC_MESH on_shared(texture, &shared);
  EXPECT_EQ(on_shared.get_transform(), &shared);
}

TEST_F(Mesh, FromANullTextureItIsSafeToMoveTurnAndScale) {
  XC_MESH mesh(nullptr);
  // A mesh without a texture starts without a transform; the setters below create one on demand,
  // and draw still queues four vertices.
  EXPECT_EQ(mesh.get_transform(), nullptr);
  EXPECT_EQ(mesh.get_scale_x(), 1.0f);
  mesh.set_position(10, 20);
  mesh.set_rotation(0.5f);
  mesh.set_scale(2, 0);
  mesh.set_hot_spot(HS_MID, 0, 0);
  ASSERT_NE(mesh.get_transform(), nullptr);
  EXPECT_EQ(mesh.get_transform()->position.y, 20.0f);
  EXPECT_EQ(mesh.get_transform()->rotation.z, 0.5f);
  EXPECT_EQ(mesh.get_scale_y(), 2.0f);
  mesh.draw();
  EXPECT_EQ(renderer->pending_vertices(), 4);
}

TEST_F(Mesh, HotSpots) {
  XC_MESH mesh(texture);
  struct Case {
    int32_t anchor;
    float x, y;
    float pivot_x, pivot_y;
  };
  // Pivots are in texture pixels: HS_MID is half of 100 by 50, and an offset adds to the anchor,
  // so HS_DR with (5, -5) gives (105, 45).
  const Case cases[] = {
      {HS_MID, 0, 0, 50, 25}, {HS_UL, 0, 0, 0, 0},     {HS_UR, 0, 0, 100, 0},
      {HS_DL, 0, 0, 0, 50},   {HS_DR, 5, -5, 105, 45}, {HS_MU, 0, 0, 50, 0},
      {HS_MD, 0, 0, 50, 50},  {HS_ML, 0, 0, 0, 25},    {HS_MR, 0, 0, 100, 25},
  };
  for (const Case &c : cases) {
    mesh.set_hot_spot(c.anchor, c.x, c.y);
    EXPECT_EQ(mesh.get_transform()->pivot.x, c.pivot_x) << c.anchor;
    EXPECT_EQ(mesh.get_transform()->pivot.y, c.pivot_y) << c.anchor;
  }
  mesh.set_hot_spot(9, 1, 1);
  EXPECT_EQ(mesh.get_hot_spot(), 9);
  EXPECT_EQ(mesh.get_transform()->pivot.x, 100.0f);
  EXPECT_EQ(hot_spot_by_name("HS_DR"), HS_DR);
  EXPECT_EQ(hot_spot_by_name("middle"), HS_MID);

  // A y scale of 0 takes the x scale, as set_scale(2, 0) did above.
  mesh.set_scale(2, 0, 1);
  EXPECT_EQ(mesh.get_transform()->scale.y, 2.0f);
}

TEST_F(Mesh, AtlasCells) {
  XC_TEXTURE *atlas = renderer->create_blank_texture(256, 128);
  XC_MESH mesh(atlas);
  // Cell 5 of a 4 by 2 grid is column 1, row 1, so its uv runs from (0.25, 0.5) to (0.5, 1).
  // Without resizing, the mesh keeps its full width of 256.
  mesh.show_atlas_cell(4, 2, 5, false);
  const XS_VERTEX *v = mesh.vertex_array.vertices;
  EXPECT_FLOAT_EQ(v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  EXPECT_EQ(mesh.width(), 256.0f);

  // Resizing takes the cell's share of the current size: 256 / 4 by 128 / 2 gives 64 by 64, and a
  // second call divides again to 16 by 32.
  mesh.show_atlas_cell(4, 2, 5, true);
  EXPECT_EQ(mesh.width(), 64.0f);
  EXPECT_EQ(mesh.height(), 64.0f);
  mesh.show_atlas_cell(4, 2, 5, true);
  EXPECT_EQ(mesh.width(), 16.0f);
  EXPECT_EQ(mesh.height(), 32.0f);

  // No columns or rows count as one: the whole region, size kept.
  mesh.show_atlas_cell(0, 0, 0, true);
  EXPECT_EQ(v[0].u, 0.0f);
  EXPECT_EQ(v[2].u, 1.0f);
  EXPECT_EQ(v[2].v, 1.0f);
  EXPECT_EQ(mesh.width(), 16.0f);
}

TEST_F(Mesh, RotatedRegionAndFittedCoordinates) {
  XS_TEXTURE_REGION region;
  region.texture = texture;
  region.width = 20;
  region.height = 40;
  region.left = 0.5f;
  region.top = 0;
  region.right = 0.75f;
  region.bottom = 0.5f;
  region.rotated = true;
  XC_MESH mesh;
  // The rotated region's corners are turned a quarter: the first vertex takes the region's
  // left-bottom uv (0.5, 0.5), and so on round the quad.
  ASSERT_EQ(mesh.init_from_region(&region, nullptr), 1);
  const float uv[4][2] = {{0.5f, 0.5f}, {0.5f, 0}, {0.75f, 0}, {0.75f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(mesh.vertex_array.vertices[i].u, uv[i][0]) << i;
    EXPECT_FLOAT_EQ(mesh.vertex_array.vertices[i].v, uv[i][1]) << i;
  }
  EXPECT_EQ(mesh.init_from_region(nullptr, nullptr), -1);

  XC_TEXTURE *square = renderer->create_blank_texture(128, 128);
  XC_MESH fitted(square);
  fitted.set_size(64, 32);
  // Fitting uv to a size of 64 by 32 on a 128 texture gives the far corner 64 / 128 = 0.5 and 32 /
  // 128 = 0.25.
  fitted.fit_uv_to_size();
  EXPECT_FLOAT_EQ(fitted.vertex_array.vertices[2].u, 0.5f);
  EXPECT_FLOAT_EQ(fitted.vertex_array.vertices[2].v, 0.25f);
}

TEST_F(Mesh, DrawAtPutsTheTransformBack) {
  XC_MESH mesh(texture);
  XS_TRANSFORM3 &t = *mesh.get_transform();
  t.set_position(1, 2, 7);
  t.set_rotation(0.1f, 0.2f, 0.3f);
  t.set_scale(3, 4, 5);
  // The drawn position, turn and scale are used only for this draw. x, y and rotation come back as
  // set, while position.z and scale.z read 0 and 1 instead of 7 and 5.
  mesh.draw_at(10, 20, 0.5f, 2, 0);
  renderer->flush();
  // Drawn at (10, 20), scaled 2 in both axes, turned by 0.5.
  const auto &out = device->draws.at(0).vertices;
  EXPECT_FLOAT_EQ(out[0].x, 10);
  EXPECT_FLOAT_EQ(out[0].y, 20);
  // The second corner is 100 pixels right of the first; scaled by 2, that is 200 along the 0.5
  // turn.
  EXPECT_NEAR(out[1].x, 10 + 200 * std::cos(0.5f), 1e-3);
  EXPECT_NEAR(out[1].y, 20 + 200 * std::sin(0.5f), 1e-3);

  EXPECT_EQ(t.position.x, 1.0f);
  EXPECT_EQ(t.position.y, 2.0f);
  EXPECT_EQ(t.position.z, 0.0f);
  EXPECT_EQ(t.rotation.x, 0.1f);
  EXPECT_EQ(t.rotation.z, 0.3f);
  EXPECT_EQ(t.scale.x, 3.0f);
  EXPECT_EQ(t.scale.y, 4.0f);
  EXPECT_EQ(t.scale.z, 1.0f);

  XC_MESH bare;
  bare.draw_at(0, 0, 0, 1, 1);
  EXPECT_EQ(renderer->pending_vertices(), 0);
}

TEST_F(Mesh, MeshesOfOneTextureShareADrawCall) {
  XC_MESH a(texture), b(texture);
  b.set_position(200, 0);
  ASSERT_EQ(renderer->begin_frame(), 1);
  a.draw();
  b.draw_world();
  renderer->end_frame();
  // The shared texture lets both meshes go out in one call. Vertex 5 is b's second corner: 100
  // plus its offset of 200 gives 300.
  ASSERT_EQ(device->draw_calls, 1);
  EXPECT_FLOAT_EQ(device->draws[0].vertices[5].x, 300);
}

TEST_F(Mesh, Draw3dGoesOutAtOnceWithItsTransformOnTheDevice) {
  XC_MESH queued(texture), immediate(texture);
  immediate.set_position(200, 0);
  ASSERT_EQ(renderer->begin_frame(), 1);
  queued.draw();
  immediate.draw_3d();
  // The queued mesh first, then the immediate one alone, untransformed.
  ASSERT_EQ(device->draw_calls, 2);
  EXPECT_EQ(renderer->pending_vertices(), 0);
  // The immediate mesh's vertices stay local (100 for its second corner), and the 200 offset rides
  // on the device transform, which must map them to where the device's last transform maps 300.
  EXPECT_FLOAT_EQ(device->draws[1].vertices[1].x, 100);
  float nx = 0, ny = 0, ex = 0, ey = 0;
  to_device(device->draws[1].transform, 100, 0, nx, ny);
  to_device(device->last_transform, 300, 0, ex, ey);
  EXPECT_NEAR(nx, ex, 1e-4);
  EXPECT_NEAR(ny, ey, 1e-4);
  renderer->end_frame();
}

TEST_F(Mesh, CopyOwnsACopyOfAnOwnedTransformAndSharesAGivenOne) {
  XC_MESH owner(texture);
  owner.set_position(5, 6);
  XC_MESH copy(owner);
  ASSERT_NE(copy.get_transform(), owner.get_transform());
  EXPECT_EQ(copy.get_transform()->position.x, 5.0f);
  EXPECT_EQ(copy.get_texture(), texture);

  XS_TRANSFORM3 shared;
  XC_MESH borrower(texture, &shared);
  XC_MESH second(borrower);
  EXPECT_EQ(second.get_transform(), &shared);
}

TEST_F(Mesh, TextureAndStateSetters) {
  XC_MESH mesh(texture);
  EXPECT_EQ(mesh.set_texture(nullptr), 1);
  EXPECT_FALSE(mesh.render_state.textured());
  EXPECT_EQ(mesh.set_texture(texture), 1);
  EXPECT_TRUE(mesh.render_state.textured());
  mesh.set_filter(0);
  EXPECT_EQ(mesh.auto_filter(), 0);
  mesh.set_scale(2, 2);
  EXPECT_EQ(mesh.auto_filter(), 1);
  EXPECT_EQ(mesh.render_state.filter(), 3u);
  mesh.set_corner_colors(1, 2, 3, 4);
  EXPECT_EQ(mesh.get_vertex_color(3), 4u);
}
