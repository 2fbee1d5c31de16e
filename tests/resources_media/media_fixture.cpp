#include "resources_media/media_fixture.hpp"

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xs_image.hpp"

namespace VEX {

void MediaFixture::TearDown() {
  xcRESOURCE_MANAGER = nullptr;
}

void MediaFixture::image(const std::string &name, int32_t width,
                         int32_t height) {
  XS_IMAGE picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(size_t(width) * size_t(height) * 4, 0xFF);
  file_fixtures::write_file(temp.file("Resources/" + name),
                            encode_png(picture));
}

void MediaFixture::text(const std::string &name, const std::string &content) {
  file_fixtures::write_file(temp.file("Resources/" + name), content);
}

void MediaFixture::mount(std::initializer_list<const char *> folders) {
  fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
  factory = std::make_unique<XC_RENDERER_TEXTURE_FACTORY>(*renderer);
  manager = std::make_unique<XC_RESOURCE_MANAGER>(*fs, factory.get(), nullptr);
  ASSERT_EQ(manager->add_repository(""), 1);
  for (const char *folder : folders)
    ASSERT_EQ(manager->add_repository(folder), 1) << folder;
  xcRESOURCE_MANAGER = manager.get();
}

int32_t MediaFixture::references(const std::string &name) const {
  const XC_RESOURCE *entry = manager->find(name);
  return entry ? entry->count : -1;
}

bool MediaFixture::loaded(const std::string &name) const {
  const XC_RESOURCE *entry = manager->find(name);
  return entry && entry->loaded;
}

std::vector<DRAWN_QUAD> MediaFixture::drawn() {
  renderer->flush();
  std::vector<DRAWN_QUAD> out;
  for (const XC_RECORDING_DEVICE::XS_DRAW &draw : device->draws)
    for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4)
      out.push_back({draw.vertices[i].x, draw.vertices[i].y,
                     draw.vertices[i + 2].x, draw.vertices[i + 2].y});
  device->forget();
  return out;
}

} // namespace VEX
