/*
 * Checks texture ownership and loading against the recording device: the static asserts require
 * that a texture cannot be copied and moves without throwing, so its device handle is handed over,
 * never shared. A load from memory or file either yields an rgba texture whose bytes reach the
 * device unchanged or falls back to the renderer's shared default texture, which release leaves
 * alone; before a default exists, a failed load shows a message and answers null. Blank textures
 * are bgra, and releasing one first flushes pending draws that use it.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/recording_renderer.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xs_image.hpp"

using namespace VEX;

using Call = XS_DEVICE_CALL;

static_assert(!std::is_copy_constructible<XC_TEXTURE>::value,
              "a texture owns its device handle");
static_assert(!std::is_copy_assignable<XC_TEXTURE>::value,
              "a texture owns its device handle");
static_assert(std::is_nothrow_move_constructible<XC_TEXTURE>::value,
              "textures move by exchange");

class Textures : public RecordingRenderer {};

TEST_F(Textures, ImageBytesBecomeAnRgbaTexture) {
  XS_IMAGE image;
  image.width = 3;
  image.height = 2;
  image.pixels.assign(3 * 2 * 4, 0x7F);
  const std::vector<uint8_t> png = encode_png(image);
  XC_TEXTURE *texture = renderer->texture_from_memory(png.data(), png.size());
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture, renderer->get_default_texture());
  EXPECT_EQ(texture->size.x, 3);
  EXPECT_EQ(texture->size.y, 2);
  EXPECT_EQ(texture->get_order(), XE_PIXEL_ORDER::rgba);
  // The device holds the decoded bytes exactly as in the source image, all 3 × 2 × 4 of them.
  EXPECT_EQ(device->textures.at(texture->get_handle()), image.pixels);
}

TEST_F(Textures, FailedLoadsAnswerTheSharedDefault) {
  const size_t before = renderer->texture_count();
  const char junk[] = "not an image";
  XC_TEXTURE *bad = renderer->texture_from_memory(junk, sizeof junk);
  XC_TEXTURE *missing = renderer->texture_from_file("no/such/file.png");
  EXPECT_EQ(bad, renderer->get_default_texture());
  EXPECT_EQ(missing, renderer->get_default_texture());
  // Releasing the default, as returned for a failed load, changes neither the texture count nor
  // the device.
  renderer->release_texture(missing);
  EXPECT_EQ(renderer->texture_count(), before);
  EXPECT_EQ(device->count_of(Call::DESTROY_TEXTURE), 0u);
  EXPECT_EQ(renderer->get_default_texture()->size.x, 16);
}

TEST(TexturesBeforeTheDefault, FailedLoadShowsTheMessageAndAnswersNull) {
  std::vector<std::string> shown;
  XF_MESSAGE_HOOK previous = set_message_hook(
      [&](const std::string &text, const std::string &caption) {
        shown.push_back(caption + ": " + text);
      });
  XC_RENDERER renderer(std::make_unique<XC_RECORDING_DEVICE>());
  EXPECT_EQ(renderer.texture_from_memory("x", 1), nullptr);
  // The hook is restored right after the call, before any assertion can end the test early.
  set_message_hook(previous);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "error: defaultTexture not exist!!!");
}

TEST_F(Textures, BlankTextureTakesColoursUnchanged) {
  XC_TEXTURE *texture = renderer->create_blank_texture(2, 2);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->get_order(), XE_PIXEL_ORDER::bgra);
  const XS_COLOR colors[4] = {XS_COLOR(0xFFFF0000u), XS_COLOR(0xFF00FF00u),
                              XS_COLOR(0xFF0000FFu), XS_COLOR(0x80FFFFFFu)};
  ASSERT_TRUE(texture->upload(colors));
  const auto *locked =
      static_cast<const XS_COLOR *>(renderer->lock_texture(texture));
  ASSERT_NE(locked, nullptr);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(locked[i].get(), colors[i].get());
  EXPECT_TRUE(renderer->unlock_texture(texture));
  // A second unlock finds nothing locked and answers false.
  EXPECT_FALSE(renderer->unlock_texture(texture));

  EXPECT_EQ(renderer->create_blank_texture(0, 4), nullptr);
  device->fail_texture = true;
  EXPECT_EQ(renderer->create_blank_texture(4, 4), nullptr);
}

TEST_F(Textures, ReleaseGivesTheHandleBackAndSerialsAreNeverReused) {
  XC_TEXTURE *a = renderer->create_blank_texture(4, 4);
  const uint64_t serial = a->get_serial();
  const uint32_t handle = a->get_handle();
  const size_t before = renderer->texture_count();

  // A pending batch drawn with the texture goes out before it is released.
  ASSERT_EQ(renderer->begin_frame(), 1);
  quad(a, mesh_state);
  // The quad queued with a goes out first, giving one draw, and then a's handle is destroyed.
  renderer->release_texture(a);
  EXPECT_EQ(device->draw_calls, 1);
  EXPECT_EQ(renderer->texture_count(), before - 1);
  const auto destroyed = device->calls_of(Call::DESTROY_TEXTURE);
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(uint32_t(destroyed[0].a), handle);

  XC_TEXTURE *b = renderer->create_blank_texture(4, 4);
  // The new texture gets a fresh serial even if the device reuses the handle; its two quads batch
  // into one more draw.
  EXPECT_NE(b->get_serial(), serial);
  quad(b, mesh_state);
  quad(b, mesh_state);
  renderer->end_frame();
  EXPECT_EQ(device->draw_calls, 2);
}

TEST_F(Textures, MovingATextureHandsItsHandleOver) {
  XC_TEXTURE moved(device,
                   device->create_texture(1, 1, XE_PIXEL_ORDER::bgra, nullptr),
                   1, 1, XE_PIXEL_ORDER::bgra);
  const uint64_t serial = moved.get_serial();
  XC_TEXTURE target(std::move(moved));
  // The moved-from texture keeps no handle, and the move destroys nothing on the device.
  EXPECT_EQ(moved.get_handle(), 0u);
  EXPECT_EQ(target.get_serial(), serial);
  EXPECT_EQ(device->count_of(Call::DESTROY_TEXTURE), 0u);
}
