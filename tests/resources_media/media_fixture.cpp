/*
 * Helpers for media tests. They write opaque PNGs and text into the scratch folder, build the
 * chain from file system to texture factory to resource manager, and publish the manager through
 * the engine global. They also read reference counts and loaded flags, and turn the recording
 * device's calls into drawn quads. TearDown clears the global before the fixture's members, the
 * manager among them, are destroyed.
 */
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
  // Each pixel takes four bytes, all 0xFF. The product is formed in size_t, so a 16 x 16 image
  // needs 1024 bytes.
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
  // The empty name mounts the data folder itself. Every folder passed in must also mount as
  // exactly one repository.
  ASSERT_EQ(manager->add_repository(""), 1);
  for (const char *folder : folders)
    ASSERT_EQ(manager->add_repository(folder), 1) << folder;
  xcRESOURCE_MANAGER = manager.get();
}

int32_t MediaFixture::references(const std::string &name) const {
  const XC_RESOURCE *entry = manager->find(name);
  // A missing entry returns -1, so it is never confused with an entry holding zero references.
  return entry ? entry->count : -1;
}

bool MediaFixture::loaded(const std::string &name) const {
  const XC_RESOURCE *entry = manager->find(name);
  return entry && entry->loaded;
}

std::vector<DRAWN_QUAD> MediaFixture::drawn() {
  renderer->flush();
  std::vector<DRAWN_QUAD> out;
  // Draw calls and device draws pair up one to one (geometry is kept).
  size_t next_draw = 0;
  // Calls are walked in order. A texture bind updates the remembered texture, and each DRAW takes
  // the next recorded geometry. A DRAW with no geometry left is skipped.
  for (const XS_DEVICE_CALL &call : device->calls) {
    if (call.kind == XS_DEVICE_CALL::BIND_TEXTURE)
      bound_texture = uint32_t(call.a);
    if (call.kind != XS_DEVICE_CALL::DRAW || next_draw >= device->draws.size())
      continue;
    const std::vector<XS_VERTEX> &v = device->draws[next_draw++].vertices;
    // Every four vertices form one quad, with vertex 0 at the upper-left and vertex 2 at the
    // lower-right. A trailing group of fewer than four vertices is ignored.
    for (size_t i = 0; i + 3 < v.size(); i += 4)
      out.push_back({v[i].x, v[i].y, v[i + 2].x, v[i + 2].y, bound_texture,
                     v[i].u, v[i].v, v[i + 2].u, v[i + 2].v, v[i].color.get()});
  }
  // The recording is dropped so the next call returns only quads queued after this one.
  device->forget();
  return out;
}

} // namespace VEX
