// Render targets, clears and stencil masks on the recording device.
#include <vector>

#include "platform/recording_renderer.hpp"

using namespace VEX;

using Call = XS_DEVICE_CALL;

class RenderTarget : public RecordingRenderer {};

TEST_F(RenderTarget, PassDrawsIntoTheTargetWithItsOwnCamera) {
  XS_RENDER_TARGET *target = renderer->create_render_target(64, 32);
  ASSERT_NE(target, nullptr);
  // Targets are numbered from 0 in creation order, so the next one is 1.
  EXPECT_EQ(target->id, 0);
  EXPECT_EQ(target->texture.size, XS_POINT(64, 32));
  EXPECT_EQ(target->texture.get_order(), XE_PIXEL_ORDER::bgra);
  ASSERT_NE(target->handle, 0u);
  EXPECT_EQ(renderer->create_render_target(8, 8)->id, 1);

  // Only between frames.
  ASSERT_EQ(renderer->begin_frame(), 1);
  EXPECT_EQ(renderer->begin_render_target(target), -1);
  renderer->end_frame();
  // The log is cleared so the clears counted below are the pass's own.
  device->forget();

  ASSERT_EQ(renderer->begin_render_target(target), 1);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_TARGET);
  EXPECT_EQ(device->current_target, target->handle);
  // Opening the pass clears target and depth once; begin_frame and end_frame are refused while it
  // stays open.
  const auto clears = device->calls_of(Call::CLEAR);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].a, 0); // transparent black
  EXPECT_EQ(clears[0].c, int32_t(XF_CLEAR_TARGET | XF_CLEAR_DEPTH));
  EXPECT_EQ(renderer->begin_frame(), -1);
  EXPECT_EQ(renderer->end_frame(), -1);

  // The target's pixels span its own size, not one more.
  quad(nullptr, mesh_state, 0, 0, 64, 32);
  // Ending the pass answers 0 and sends the queued quad into the target.
  EXPECT_EQ(renderer->end_render_target(), 0);
  ASSERT_EQ(device->draws.size(), 1u);
  float nx = 0, ny = 0;
  // Worked case: (0, 0) maps to the corner (-1, 1) and (64, 32) to (1, -1), so the pass's camera
  // spans exactly 64 by 32, while the screen's spans 1025 by 769 as checked below.
  to_device(device->draws[0].transform, 0, 0, nx, ny);
  EXPECT_NEAR(nx, -1, 1e-4);
  EXPECT_NEAR(ny, 1, 1e-4);
  to_device(device->draws[0].transform, 64, 32, nx, ny);
  EXPECT_NEAR(nx, 1, 1e-4);
  EXPECT_NEAR(ny, -1, 1e-4);

  // Back on the screen with the screen's camera.
  EXPECT_EQ(device->current_target, 0u);
  EXPECT_FALSE(device->in_scene);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_BETWEEN);
  to_device(device->last_transform, 1025, 769, nx, ny);
  EXPECT_NEAR(nx, 1, 1e-4);
  EXPECT_NEAR(ny, -1, 1e-4);
  // With no pass open, ending one is refused.
  EXPECT_EQ(renderer->end_render_target(), -1);
}

TEST_F(RenderTarget, FailuresPutTheScreenBack) {
  XS_RENDER_TARGET *target = renderer->create_render_target(16, 16);
  ASSERT_NE(target, nullptr);

  device->fail_begin = true;
  // A scene that will not begin answers 0 and leaves the screen bound.
  EXPECT_EQ(renderer->begin_render_target(target), 0);
  EXPECT_EQ(device->current_target, 0u);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_BETWEEN);
  device->fail_begin = false;

  device->fail_clear = true;
  // A failed clear answers -1 and ends the scene it opened, so the next begin_frame starts
  // normally.
  EXPECT_EQ(renderer->begin_render_target(target), -1);
  EXPECT_EQ(device->current_target, 0u);
  EXPECT_FALSE(device->in_scene);
  device->fail_clear = false;
  EXPECT_EQ(renderer->begin_frame(), 1);
  renderer->end_frame();

  EXPECT_EQ(renderer->begin_render_target(nullptr), -1);
  XS_RENDER_TARGET stranger;
  stranger.handle = target->handle;
  // A target object the renderer did not create is refused even though it carries a live handle.
  EXPECT_EQ(renderer->begin_render_target(&stranger), -1);

  device->fail_texture = true;
  EXPECT_EQ(renderer->create_render_target(16, 16), nullptr);
  device->fail_texture = false;
  // Neither a device failure nor a zero width adds a target, so only the first remains.
  EXPECT_EQ(renderer->create_render_target(0, 16), nullptr);
  EXPECT_EQ(renderer->render_target_count(), 1u);
}

TEST_F(RenderTarget, ResetRemakesTargetsAndReleaseEndsTheirPass) {
  XS_RENDER_TARGET *first = renderer->create_render_target(16, 16);
  XS_RENDER_TARGET *second = renderer->create_render_target(32, 8);
  ASSERT_TRUE(first && second);
  const uint32_t old_handle = first->handle;
  device->forget();
  // A mode change destroys and recreates each target on the new device, with a new handle and the
  // same size.
  renderer->set_mode(800, 600, false, false);
  EXPECT_EQ(device->count_of(Call::DESTROY_TARGET), 2u);
  EXPECT_EQ(device->count_of(Call::CREATE_TARGET), 2u);
  EXPECT_NE(first->handle, old_handle);
  EXPECT_EQ(device->targets.size(), 2u);
  EXPECT_EQ(device->targets.at(second->handle), std::make_pair(32, 8));

  ASSERT_EQ(renderer->begin_render_target(second), 1);
  // Releasing the target of an open pass first ends that pass and puts the screen back.
  renderer->release_render_target(second);
  EXPECT_EQ(renderer->get_frame_state(), XC_RENDERER::FRAME_BETWEEN);
  EXPECT_EQ(device->current_target, 0u);
  EXPECT_EQ(renderer->render_target_count(), 1u);
  EXPECT_EQ(device->targets.size(), 1u);
  renderer->release_render_target(first);
  EXPECT_EQ(renderer->render_target_count(), 0u);
  EXPECT_TRUE(device->targets.empty());
  // Only the default texture is left on the device.
  EXPECT_EQ(device->textures.size(), 1u);
}

TEST_F(RenderTarget, ClearsFlushFirstAndReportFailure) {
  renderer->clear_color = XS_COLOR(0xFF102030u);
  ASSERT_EQ(renderer->begin_frame(), 1);
  // The log is cleared after the frame's own clear, so clears[0] below comes from clear_buffers.
  device->forget();
  quad(nullptr, mesh_state);
  // The pending quad is flushed before the clears, which is why the fourth call from the end is
  // its DRAW.
  EXPECT_EQ(renderer->clear_buffers(XF_CLEAR_TARGET, true, true), 1);
  EXPECT_EQ(renderer->clear_depth(), 1);
  EXPECT_EQ(renderer->clear_stencil(), 1);
  ASSERT_GE(device->calls.size(), 4u);
  EXPECT_EQ(device->calls[device->calls.size() - 4].kind, Call::DRAW);
  const auto clears = device->calls_of(Call::CLEAR);
  EXPECT_EQ(uint32_t(clears[0].a), 0xFF102030u);
  // With both booleans true the flags sent are 7, more than XF_CLEAR_TARGET alone; depth and
  // stencil clears send only their own flag.
  EXPECT_EQ(clears[0].c, 7);
  EXPECT_EQ(clears[1].c, int32_t(XF_CLEAR_DEPTH));
  EXPECT_EQ(clears[2].c, int32_t(XF_CLEAR_STENCIL));
  // With the device failing, each clear answers -1.
  device->fail_clear = true;
  EXPECT_EQ(renderer->clear_depth(), -1);
  EXPECT_EQ(renderer->clear_stencil(), -1);
}

TEST_F(RenderTarget, StencilMaskSequence) {
  ASSERT_EQ(renderer->begin_frame(), 1);
  quad(nullptr, mesh_state);
  device->forget();

  // A draw queued before the mask is drawn before it, not into it.
  renderer->begin_stencil_mask();
  // begin_stencil_mask flushes, then clears stencil, turns it on and sets an always test with
  // reference 255.
  ASSERT_GE(device->calls.size(), 5u);
  EXPECT_EQ(device->calls[0].kind, Call::DRAW);
  EXPECT_EQ(device->calls[1].kind, Call::CLEAR);
  EXPECT_EQ(device->calls[1].c, int32_t(XF_CLEAR_STENCIL));
  EXPECT_EQ(device->calls_of(Call::STENCIL)[0].a, 1);
  auto tests = device->calls_of(Call::STENCIL_TEST);
  EXPECT_EQ(tests.back().a, int32_t(XE_STENCIL_TEST::always));
  EXPECT_EQ(tests.back().b, 255);
  auto ops = device->calls_of(Call::STENCIL_OPS);
  EXPECT_EQ(ops.back().a, int32_t(XE_STENCIL_OP::keep));
  EXPECT_EQ(ops.back().b, int32_t(XE_STENCIL_OP::replace));

  // Each use compares one below the reference and lowers it by two.
  const uint8_t expected[2][2] = {{254, 253}, {252, 251}};
  // Worked numbers: from 255 the first use compares against 254 and leaves 253, the second
  // compares against 252 and leaves 251.
  for (const auto &step : expected) {
    quad(nullptr, mesh_state);
    device->forget();
    // Each use flushes the quad queued under the previous setting before changing the test.
    renderer->use_stencil_mask();
    EXPECT_EQ(device->calls[0].kind, Call::DRAW);
    tests = device->calls_of(Call::STENCIL_TEST);
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].a, int32_t(XE_STENCIL_TEST::less));
    EXPECT_EQ(tests[0].b, step[0]);
    ops = device->calls_of(Call::STENCIL_OPS);
    EXPECT_EQ(ops[0].a, int32_t(XE_STENCIL_OP::replace));
    EXPECT_EQ(ops[0].b, int32_t(XE_STENCIL_OP::replace));
    EXPECT_EQ(renderer->get_stencil_reference(), step[1]);
  }

  quad(nullptr, mesh_state);
  device->forget();
  // Ending the mask also flushes first, then turns stencil off.
  renderer->end_stencil_mask();
  EXPECT_EQ(device->calls[0].kind, Call::DRAW);
  EXPECT_EQ(device->calls_of(Call::STENCIL).back().a, 0);
  renderer->end_frame();
}
