/*
 * Checks that XC_RENDERER_TEXTURE_FACTORY makes the manager's textures on the recording renderer.
 * A valid PNG becomes one new texture with the image's size. An undecodable file answers with the
 * renderer's default texture and adds none. A released texture is destroyed on the device by the
 * next garbage pass.
 */
#include <gtest/gtest.h>

#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

// Images of the data folder become the renderer's textures (on the recording
// device) and are given back to it when a pass unloads them.
class RendererTextureFactory : public RecordingRenderer {};

TEST_F(RendererTextureFactory, ManagerTexturesLiveOnTheRenderer) {
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  XS_IMAGE image;
  image.width = 3;
  image.height = 2;
  // Four bytes per pixel: 3 × 2 × 4 = 24 bytes.
  image.pixels.assign(3 * 2 * 4, 0x40);
  file_fixtures::write_file(temp.file("Resources/pic.png"), encode_png(image));
  file_fixtures::write_file(temp.file("Resources/bad.png"), "not an image");
  XC_FILE_SYSTEM fs(temp.path());
  XC_RENDERER_TEXTURE_FACTORY textures(*renderer);
  // The renderer may already hold textures, so counts are checked against this starting value.
  const size_t before = renderer->texture_count();

  XC_RESOURCE_MANAGER manager(fs, &textures, nullptr);
  ASSERT_EQ(manager.add_repository(""), 1);
  EXPECT_EQ(manager.default_texture(), renderer->get_default_texture());
  XC_TEXTURE *picture = manager.get_texture("pic.png");
  ASSERT_NE(picture, renderer->get_default_texture());
  EXPECT_EQ(picture->size.x, 3);
  EXPECT_EQ(picture->size.y, 2);
  EXPECT_EQ(manager.get_texture("bad.png"), renderer->get_default_texture());
  EXPECT_EQ(renderer->texture_count(), before + 1);

  manager.release_texture(picture);
  // One release balances the one get, so the pass unloads pic.png.
  EXPECT_EQ(manager.collect_garbage(), 1);
  EXPECT_EQ(renderer->texture_count(), before);
  EXPECT_EQ(device->count_of(XS_DEVICE_CALL::DESTROY_TEXTURE), 1u);
}

} // namespace
} // namespace VEX
