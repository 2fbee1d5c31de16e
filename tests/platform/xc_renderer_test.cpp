/*
 * Exercises the renderer's batching, frame state machine, device loss and reset, modes, camera,
 * letterbox and render-state diffing against a recording device that logs each call. Queued quads
 * and draws go out as one DRAW until the texture or state changes or a buffer would overflow; the
 * tests read each draw's counts back through calls_of. begin_frame answers 1 when a frame opens, 0
 * when the scene will not begin, -1 when refused and XR_DEVICE_RESET after a reset attempt, and a
 * lost device skips frames until a reset succeeds. apply_state is expected to send only settings
 * that differ from the last applied state.
 */
#include <cmath>
#include <vector>

#include "platform/recording_renderer.hpp"
#include "platform/xc_main_window.hpp"

using namespace VEX;

using Call = XS_DEVICE_CALL;

class Renderer : public RecordingRenderer {};

// --- Batching ----------------------------------------------------------------

TEST_F(Renderer, QuadsOfOneTextureAndStateAreOneDraw) {
  XC_TEXTURE *a = renderer->create_blank_texture(8, 8);
  XC_TEXTURE *b = renderer->create_blank_texture(8, 8);
  ASSERT_EQ(renderer->begin_frame(), 1);
  quad(a, mesh_state, 0, 0);
  quad(a, mesh_state, 20, 0);
  // Two quads of one texture and state share the queue: 2 × 4 vertices and 2 × 6 indices.
  EXPECT_EQ(renderer->pending_vertices(), 8);
  renderer->flush();
  ASSERT_EQ(device->draws.size(), 1u);
  const auto draws = device->calls_of(Call::DRAW);
  EXPECT_EQ(draws[0].a, int32_t(XE_DRAW_KIND::triangles));
  EXPECT_EQ(draws[0].b, 8);  // vertices
  EXPECT_EQ(draws[0].c, 12); // indices
  EXPECT_EQ(draws[0].d, 4);  // triangles
  // The second quad's indices point at its own vertices.
  const std::vector<uint16_t> expected = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  EXPECT_EQ(device->draws[0].indices, expected);

  // A texture change, then a state change, each start a new draw.
  quad(a, mesh_state);
  quad(b, mesh_state);
  XS_RENDER_STATE additive = mesh_state;
  // The copy differs from mesh_state only in its word, and that alone must split the batch.
  additive.word |= 0x04;
  quad(b, additive);
  // Worked counts: the earlier flush plus a, b, and b under the changed state make four draws;
  // five quads requested give 5 × 4 = 20 vertices and 5 × 6 = 30 indices.
  EXPECT_EQ(renderer->end_frame(), 0);
  EXPECT_EQ(device->draw_calls, 4);
  EXPECT_EQ(renderer->counts.flushes, 4);
  EXPECT_EQ(renderer->counts.draw_requests, 5);
  EXPECT_EQ(renderer->counts.vertices, 20);
  EXPECT_EQ(renderer->counts.indices, 30);
}

TEST_F(Renderer, FieldOfQuadsFromOneAtlasCostsOneDrawPerBatch) {
  XC_TEXTURE *atlas = renderer->create_blank_texture(64, 64);
  ASSERT_EQ(renderer->begin_frame(), 1);
  // 2048 quads fill the batch's 8192 vertices exactly; one more flushes.
  for (int i = 0; i < 2049; ++i)
    quad(atlas, mesh_state, float(i % 50), float(i / 50));
  renderer->end_frame();
  const auto draws = device->calls_of(Call::DRAW);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].b, 8192);
  EXPECT_EQ(draws[1].b, 4);
  // The state never changes across the 2049 quads, so it is applied once for both draws.
  EXPECT_EQ(renderer->counts.state_changes, 1);
}

TEST_F(Renderer, FlushesBeforeTheIndexBufferOverflows) {
  // Few vertices with many indices: vertex room never runs out.
  std::vector<uint16_t> indices(3000);
  for (size_t i = 0; i < indices.size(); ++i)
    indices[i] = uint16_t(i % 3);
  XS_VERTEX v[3];
  ASSERT_EQ(renderer->begin_frame(), 1);
  for (int i = 0; i < 9; ++i)
    ASSERT_EQ(renderer->draw(v, nullptr, &mesh_state, 3, indices.data(), 3000),
              1);
  renderer->end_frame();
  const auto draws = device->calls_of(Call::DRAW);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].c, 24000);
  EXPECT_EQ(draws[1].c, 3000);
  // Eight draws of 3000 indices fit as 24000 and the ninth forces a flush; the eighth draw's
  // vertices start at 7 × 3, so its last index 2 becomes 23.
  EXPECT_EQ(device->draws[0].indices.back(), 7 * 3 + 2);
}

TEST_F(Renderer, RefusesADrawLargerThanTheBuffers) {
  std::vector<XS_VERTEX> many(XC_RENDERER::BATCH_CAPACITY + 1);
  std::vector<uint16_t> indices(XC_RENDERER::INDEX_CAPACITY + 1);
  XS_VERTEX v[3];
  ASSERT_EQ(renderer->begin_frame(), 1);
  quad(nullptr, mesh_state);
  // An oversized vertex or index count is refused with -1 before anything is flushed.
  EXPECT_EQ(renderer->draw(many.data(), nullptr, &mesh_state,
                           int32_t(many.size()), nullptr, 0),
            -1);
  EXPECT_EQ(renderer->draw(v, nullptr, &mesh_state, 3, indices.data(),
                           int32_t(indices.size())),
            -1);
  // What was queued before stays, untouched.
  EXPECT_EQ(renderer->pending_vertices(), 4);
  EXPECT_EQ(renderer->pending_indices(), 6);
  // Exactly the capacity still fits, after a flush.
  EXPECT_EQ(renderer->draw(many.data(), nullptr, &mesh_state,
                           XC_RENDERER::BATCH_CAPACITY, nullptr, 0),
            1);
  EXPECT_EQ(renderer->pending_vertices(), XC_RENDERER::BATCH_CAPACITY);
  renderer->end_frame();
  EXPECT_EQ(device->draw_calls, 2);
}

TEST_F(Renderer, NullStateAndNonIndexedBatches) {
  XS_VERTEX v[6];
  // A null state is refused with 0 and counted nowhere; flushing an empty queue also answers 0.
  EXPECT_EQ(renderer->draw(v, nullptr, nullptr, 6, nullptr, 0), 0);
  EXPECT_EQ(renderer->counts.draw_requests, 0);
  EXPECT_EQ(renderer->pending_vertices(), 0);
  EXPECT_EQ(renderer->flush(), 0);

  ASSERT_EQ(renderer->draw(v, nullptr, &mesh_state, 6, nullptr, 0), 1);
  EXPECT_EQ(renderer->flush(), 1);
  const auto draws = device->calls_of(Call::DRAW);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].d, 2); // two triangles
}

TEST_F(Renderer, VerticesAreMovedByTheWorldTransform) {
  XS_TRANSFORM3 t;
  t.set_pivot(5, 5, 0);
  t.set_scale(2, 2, 1);
  t.set_position(100, 100, 0);
  renderer->set_world(&t);
  XS_VERTEX v[3];
  v[0].set_position(5, 5, 0);
  v[1].set_position(6, 5, 0);
  v[2].set_position(5, 7, 0);
  // Queued vertices reach the device already moved, unlike draw_immediate. Worked case: the pivot
  // (5, 5) lands at (100, 100), (6, 5) is one right of it and doubles to 102, and (5, 7) is two
  // below and doubles to 104.
  renderer->draw(v, nullptr, &mesh_state, 3, nullptr, 0);

  XS_TRANSFORM3 turn;
  turn.set_rotation(0, 0, 3.14159265f / 2);
  // set_world replaces the earlier transform, so the second draw sees only the quarter turn.
  renderer->set_world(&turn);
  XS_VERTEX w[3];
  w[0].set_position(1, 0, 0);
  renderer->draw(w, nullptr, &mesh_state, 3, nullptr, 0);
  renderer->flush();

  const auto &out = device->draws.at(0).vertices;
  EXPECT_FLOAT_EQ(out[0].x, 100);
  EXPECT_FLOAT_EQ(out[0].y, 100);
  EXPECT_FLOAT_EQ(out[1].x, 102);
  EXPECT_FLOAT_EQ(out[2].y, 104);
  // A positive angle turns clockwise on a screen whose y grows downwards.
  EXPECT_NEAR(out[3].x, 0, 1e-6);
  EXPECT_NEAR(out[3].y, 1, 1e-6);
}

// --- Frame states and the lost device ------------------------------------

TEST_F(Renderer, FrameStateMachine) {
  // end_frame outside a frame, a second begin_frame inside one and a second end_frame are all
  // refused, leaving one BEGIN_SCENE, one PRESENT and one clear with the default colour.
  EXPECT_EQ(renderer->end_frame(), -1);
  EXPECT_EQ(renderer->begin_frame(), 1);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_INSIDE);
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_EQ(renderer->end_frame(), 0);
  EXPECT_EQ(renderer->end_frame(), -1);
  EXPECT_EQ(device->count_of(Call::BEGIN_SCENE), 1u);
  EXPECT_EQ(device->count_of(Call::PRESENT), 1u);
  const auto clears = device->calls_of(Call::CLEAR);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(uint32_t(clears[0].a), 0xFF444444u);
}

TEST_F(Renderer, LostDeviceSkipsFramesAndResetResumes) {
  device->statuses = {XE_DEVICE_STATUS::lost, XE_DEVICE_STATUS::lost,
                      XE_DEVICE_STATUS::needs_reset};
  // Each begin_frame consumes the next queued status: the two lost ones skip without a scene,
  // needs_reset makes one reset and answers XR_DEVICE_RESET, and the frame after opens.
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_EQ(device->count_of(Call::BEGIN_SCENE), 0u);
  EXPECT_EQ(renderer->begin_frame(), XR_DEVICE_RESET);
  EXPECT_EQ(device->count_of(Call::RESET), 1u);
  EXPECT_EQ(renderer->begin_frame(), 1);
  EXPECT_EQ(renderer->end_frame(), 0);
}

TEST_F(Renderer, FailedResetIsRetriedNextFrame) {
  device->statuses = {XE_DEVICE_STATUS::needs_reset};
  device->fail_reset = true;
  // While resets fail, each begin_frame tries again; the succeeding third attempt still answers
  // XR_DEVICE_RESET and only the fourth call opens a frame, for three resets in all.
  EXPECT_EQ(renderer->begin_frame(), XR_DEVICE_RESET);
  EXPECT_EQ(renderer->begin_frame(), XR_DEVICE_RESET);
  device->fail_reset = false;
  EXPECT_EQ(renderer->begin_frame(), XR_DEVICE_RESET);
  EXPECT_EQ(renderer->begin_frame(), 1);
  EXPECT_EQ(device->count_of(Call::RESET), 3u);
}

TEST_F(Renderer, FailedClearEndsTheSceneSoDrawingGoesOn) {
  device->fail_clear = true;
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_FALSE(device->in_scene);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_BETWEEN);
  device->fail_clear = false;
  EXPECT_EQ(renderer->begin_frame(), 1);
  EXPECT_EQ(renderer->end_frame(), 0);
}

TEST_F(Renderer, SceneThatDoesNotBeginAnswersZero) {
  ASSERT_TRUE(device->begin_scene()); // leaves a scene open
  // Because the renderer's own begin then fails, it answers 0 and stays between frames.
  EXPECT_EQ(renderer->begin_frame(), 0);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_BETWEEN);
}

TEST(RendererWithoutDevice, EveryFrameIsSkipped) {
  // The raw pointer is kept to read the log once the renderer owns the device.
  auto owned = std::make_unique<XC_RECORDING_DEVICE>();
  owned->fail_create = true;
  XC_RECORDING_DEVICE *device = owned.get();
  XC_RENDERER renderer(std::move(owned));
  // Device creation fails, so init answers -1 and later frames are skipped without touching the
  // device.
  EXPECT_EQ(renderer.init(nullptr, 0.1f, 0), -1);
  EXPECT_FALSE(renderer.has_device());
  EXPECT_EQ(renderer.begin_frame(), -1);
  EXPECT_EQ(device->count_of(Call::BEGIN_SCENE), 0u);
}

// --- Modes, camera and letterbox --------------------------------------------

TEST_F(Renderer, SameModeTwiceResetsOnce) {
  renderer->set_mode(800, 600, false, false);
  renderer->set_mode(800, 600, false, false);
  const auto resets = device->calls_of(Call::RESET);
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_EQ(resets[0].a, 800);
  EXPECT_EQ(resets[0].b, 600);
}

TEST_F(Renderer, CameraSpansOneMoreThanTheLogicalSize) {
  float nx = 0, ny = 0;
  // Worked case: the origin maps to (-1, 1) and (1025, 769) to (1, -1), one pixel beyond 1024 by
  // 768 on each axis.
  to_device(device->last_transform, 0, 0, nx, ny);
  EXPECT_NEAR(nx, -1, 1e-4);
  EXPECT_NEAR(ny, 1, 1e-4);
  to_device(device->last_transform, 1025, 769, nx, ny);
  EXPECT_NEAR(nx, 1, 1e-4);
  EXPECT_NEAR(ny, -1, 1e-4);
  // The far plane is fixed at the first camera set-up.
  const float far = renderer->get_far_plane();
  // Five times the eye distance, 5 × 384.5 / 0.41421357 ≈ 4641.3; the mode change below leaves it
  // as it was.
  EXPECT_NEAR(far, 5 * (769.0f / 2) / 0.41421357f, 1e-2);
  renderer->set_mode(1366, 768, false, false);
  EXPECT_EQ(renderer->get_far_plane(), far);
}

TEST_F(Renderer, FullScreenLetterboxesIntoTheDesktop) {
  XC_MAIN_WINDOW desktop(1920, 1080);
  renderer->set_mode(1024, 768, true, true);
  // A 4:3 picture inside a 16:9 desktop keeps full height and (4/3) / (16/9) = 0.75 of the width,
  // so its left edge sits at -0.75.
  EXPECT_EQ(renderer->get_target_width(), 1920);
  EXPECT_EQ(renderer->get_target_height(), 1080);
  EXPECT_FLOAT_EQ(renderer->get_letterbox_matrix().m[0][0], 0.75f);
  EXPECT_FLOAT_EQ(renderer->get_letterbox_matrix().m[1][1], 1.0f);
  float nx = 0, ny = 0;
  to_device(device->last_transform, 0, 0, nx, ny);
  EXPECT_NEAR(nx, -0.75f, 1e-4);

  // A desktop of the logical aspect ratio needs no bars.
  XC_MAIN_WINDOW square(2048, 1536);
  // 2048 by 1536 has the same 4:3 ratio, so both scales are 1.
  renderer->set_mode(1024, 768, true, false);
  EXPECT_FLOAT_EQ(renderer->get_letterbox_matrix().m[0][0], 1.0f);
  EXPECT_FLOAT_EQ(renderer->get_letterbox_matrix().m[1][1], 1.0f);
}

// --- Render states -------------------------------------------------------

TEST_F(Renderer, ApplyStateSetsOnlyWhatDiffers) {
  // From the state after a reset to the mesh state.
  EXPECT_EQ(renderer->apply_state(mesh_state), 1);
  // Blend and additive already match, so only the filter and the transform go out; reapplying the
  // same state answers 0 and counts no change.
  EXPECT_EQ(device->count_of(Call::BLEND), 0u);
  EXPECT_EQ(device->count_of(Call::ADDITIVE), 0u);
  ASSERT_EQ(device->count_of(Call::FILTER), 1u);
  EXPECT_EQ(device->calls_of(Call::FILTER)[0].a,
            int32_t(XE_FILTER::anisotropic));
  EXPECT_EQ(device->count_of(Call::TRANSFORM), 1u);
  EXPECT_EQ(renderer->apply_state(mesh_state), 0);
  EXPECT_EQ(renderer->counts.state_changes, 1);

  // Antialias alone takes no part.
  XS_RENDER_STATE smooth = mesh_state;
  smooth.word |= 1u << 18;
  EXPECT_EQ(renderer->apply_state(smooth), 0);
}

TEST_F(Renderer, FilterTransitions) {
  struct Case {
    uint32_t from, to;
    bool anisotropy;
    int32_t set; // -1: nothing set
  };
  const Case cases[] = {
      {0, 1, true, -1},
      {1, 0, true, -1},
      {3, 1, true, int32_t(XE_FILTER::point)},
      {0, 2, true, int32_t(XE_FILTER::linear)},
      {0, 3, false, int32_t(XE_FILTER::linear)},
      {2, 5, true, -1},
  };
  // Each row applies from, then sets the device's anisotropy support, clears the log and applies
  // to; set -1 expects no FILTER call, any other value exactly one with that filter.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    XS_RENDER_STATE from = mesh_state, to = mesh_state;
    from.set_filter(c.from);
    to.set_filter(c.to);
    renderer->apply_state(from);
    device->anisotropy = c.anisotropy;
    device->forget();
    renderer->apply_state(to);
    const auto filters = device->calls_of(Call::FILTER);
    if (c.set < 0) {
      EXPECT_TRUE(filters.empty());
    } else {
      ASSERT_EQ(filters.size(), 1u);
      EXPECT_EQ(filters[0].a, c.set);
    }
  }
}

TEST_F(Renderer, WrapAndBlendOff) {
  XS_RENDER_STATE wrap_u = mesh_state;
  wrap_u.set_wrap(1);
  renderer->apply_state(wrap_u);
  auto wraps = device->calls_of(Call::WRAP);
  ASSERT_EQ(wraps.size(), 1u);
  EXPECT_EQ(wraps[0].a, 1); // U
  EXPECT_EQ(wraps[0].b, 0); // V
  EXPECT_EQ(wraps[0].c, 1); // W follows either

  // Forcing blending off, then leaving that with the alpha-blend bit
  // unchanged, sets blending only once.
  XS_RENDER_STATE off = mesh_state;
  off.word |= 1;
  device->forget();
  renderer->apply_state(off);
  renderer->apply_state(mesh_state);
  const auto blends = device->calls_of(Call::BLEND);
  ASSERT_EQ(blends.size(), 1u);
  EXPECT_EQ(blends[0].a, 0);
}

TEST_F(Renderer, LineSquareAndPointSprites) {
  ASSERT_EQ(renderer->begin_frame(), 1);
  renderer->draw_line(0, 0, 10, 10, XS_COLOR(0xFFFF0000u));
  renderer->draw_square(5, 5, XS_COLOR(0xFF00FF00u), 4);
  std::vector<XS_POINT_SPRITE> particles(600);
  for (size_t i = 0; i + 1 < particles.size(); ++i)
    particles[i].next = &particles[i + 1];
  XS_RENDER_STATE sprites(0x16, 0x34, 0);
  renderer->draw_point_sprites(particles.data(), nullptr, &sprites);
  renderer->end_frame();

  const auto draws = device->calls_of(Call::DRAW);
  // The line and the square are separate draws; the square at (5, 5) of size 4 has a vertex at x =
  // 5 + 4 = 9.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].a, int32_t(XE_DRAW_KIND::lines));
  EXPECT_EQ(draws[0].d, 1);
  EXPECT_EQ(draws[1].a, int32_t(XE_DRAW_KIND::triangles));
  EXPECT_EQ(draws[1].d, 2);
  EXPECT_EQ(device->draws[1].vertices[2].x, 9.0f);
  const auto points = device->calls_of(Call::DRAW_POINTS);
  ASSERT_EQ(points.size(), 2u);
  // The 600 sprites go out as two point draws, 512 then 88, and the last sprite switch leaves them
  // on.
  EXPECT_EQ(points[0].a, 512);
  EXPECT_EQ(points[1].a, 88);
  const auto sprite_switch = device->calls_of(Call::POINT_SPRITES);
  ASSERT_FALSE(sprite_switch.empty());
  EXPECT_EQ(sprite_switch.back().a, 1);
}
