/*
 * Supplies the field view tests with data the renderer can load. This means synthetic atlases for
 * the field elements and the decor groups, and plain pictures for the interface, gui and
 * backgrounds. FIELD_TEST_DATA builds them in memory. mount writes their pictures and descriptions
 * under a temporary Resources folder and creates the file system, texture factory and resource
 * manager. It then publishes the manager and file system through VEX's globals and tells the
 * decoder which texture handle shows which atlas. sprites flushes the renderer and decodes what
 * reached the recording device, and the destructor clears the globals.
 */
#include "field_view_support/field_view_fixture.hpp"

#include "SERVICE/xc_globals.hpp"
#include "game/field_view/field_renderer.hpp"
#include "platform/xc_texture.hpp"

namespace field_view_test {

namespace {

constexpr const char *ELEMENTS_PICTURE =
    "graphics/main game_elements_atlas.png";

// "graphics/main x.png" -> "graphics/main/x.png"
std::string file_of(const std::string &resource) {
  // Expects a blank in the name, and only the first blank becomes a slash.
  std::string path = resource;
  path[path.find(' ')] = '/';
  return path;
}

std::string decor_resource(int32_t first, int32_t second) {
  // A second group of 0 gives a single-group name: (7, 0) makes decor_7_atlas.png, while (1, 2)
  // makes decor_1_2_atlas.png.
  return second ? "graphics/main decor_" + std::to_string(first) + "_" +
                      std::to_string(second) + "_atlas.png"
                : "graphics/main decor_" + std::to_string(first) + "_atlas.png";
}

} // namespace

SYNTHETIC_ATLAS field_elements_atlas() {
  SYNTHETIC_ATLAS atlas(1024);
  const std::string pipe = "main_elements_pipes_pipe";
  for (int32_t t = 1; t <= 17; ++t) {
    // Pipes 1 to 5 are 50x50, 6 to 12 are 100x50, and 13 to 17 are 100x100. Only pipes 1 to 12 get
    // a frame.
    const int32_t w = t >= 6 ? 100 : 50, h = t >= 13 ? 100 : 50;
    atlas.add(pipe + std::to_string(t), w, h);
    if (t <= 12)
      atlas.add(pipe + std::to_string(t) + "_frame", w, h);
  }
  for (const char *active :
       {"14_active1", "15_active1", "16_active1", "16_active2", "17_active1",
        "17_active2", "17_active3"})
    atlas.add(pipe + active, 100, 100);
  for (int32_t k = 1; k <= 8; ++k)
    for (int32_t j = 1; j <= 23; ++j)
      atlas.add("main_elements_obstacles_obstacle" + std::to_string(k) + "_" +
                    std::to_string(j),
                25, 25);
  // The second world's variants of obstacle 3 start at 2, not 1.
  for (int32_t j = 2; j <= 23; ++j)
    atlas.add("main_elements_obstacles_2obstacle3_" + std::to_string(j), 25,
              25);
  // World 2's own cactus; its other obstacles are the meadow's.
  atlas.add("main_elements_obstacles_2obstacle7_1", 25, 25);
  // Each water kind is one pixel wider than the last: kind 1 is 21x30 and kind 7 is 27x30.
  for (int32_t kind = 1; kind <= 7; ++kind)
    for (int32_t frame = 1; frame <= 16; ++frame)
      atlas.add("main_elements_water_" + std::to_string(kind) + "_" +
                    std::to_string(frame),
                20 + kind, 30);
  for (int32_t j = 1; j <= 3; ++j)
    atlas.add("main_elements_open_connection_glow" + std::to_string(j), 50, 50);
  for (int32_t k = 1; k <= 4; ++k)
    atlas.add("main_elements_coin" + std::to_string(k), 30, 30);
  for (int32_t theme = 1; theme <= 8; ++theme)
    atlas.add("main_elements_tiles_tile" + std::to_string(theme) + "_1", 100,
              100);
  atlas.add("main_elements_open_connection", 50, 50);
  for (int32_t frame = 1; frame <= 15; ++frame)
    atlas.add("main_animations_water_" + std::to_string(frame), 180, 40);
  return atlas;
}

SYNTHETIC_ATLAS decor_atlas(int32_t firstGroup, int32_t secondGroup) {
  SYNTHETIC_ATLAS atlas(512);
  // Both groups share one atlas, with 18 pieces each.
  for (const int32_t group : {firstGroup, secondGroup})
    for (int32_t l = 1; l <= 18; ++l)
      atlas.add("main_elements_decor_" + std::to_string(group) + "_" +
                    std::to_string(l),
                40, 40);
  return atlas;
}

FIELD_TEST_DATA::FIELD_TEST_DATA() {
  decor.emplace(decor_resource(1, 2), decor_atlas(1, 2));
  decor.emplace(decor_resource(3, 4), decor_atlas(3, 4));
  decor.emplace(decor_resource(5, 6), decor_atlas(5, 6));
  // The atlas whose name carries only group 7 also holds group 8's pieces.
  decor.emplace(decor_resource(7, 0), decor_atlas(7, 8));
  const auto whole = [&](const std::string &name, int32_t w, int32_t h) {
    pictures.emplace(name, SYNTHETIC_ATLAS::whole_picture(name, w, h));
  };
  whole("graphics/gui destruction.png", 60, 60);
  whole("graphics/main/interface pump_gutter.png", 60, 80);
  whole("graphics/main/interface pump_water.png", 40, 64);
  whole("graphics/main/interface stripe.png", 400, 20);
  whole("graphics/main/backs back1.png", 300, 200);
  // The second pack's background shows nothing along its edges, as a
  // picture with clear parts: 1 px above, below and left, 19 px right.
  SYNTHETIC_ATLAS back2(320);
  back2.add("graphics/main/backs back2.png", 300, 238);
  pictures.emplace("graphics/main/backs back2.png", back2);
}

FIELD_TEST_DATA::~FIELD_TEST_DATA() {
  // The manager and file system are members destroyed right after this body, so clearing the
  // globals keeps later code from reaching them through VEX.
  game::FIELD_RENDERER::release_destruction_mark();
  VEX::xcRESOURCE_MANAGER = nullptr;
  VEX::xcFILE_SYSTEM = nullptr;
}

void FIELD_TEST_DATA::write(const std::string &path, const std::string &text) {
  file_fixtures::write_file(temp.file("Resources/" + path), text);
}

void FIELD_TEST_DATA::mount(VEX::XC_RENDERER &renderer) {
  // ASSERT_FALSE returns from mount at once, so a second call leaves the first mount untouched.
  ASSERT_FALSE(manager) << "the data folder is mounted once per test";
  const std::string folder = temp.file("Resources");
  elements.write(folder, "xml/atlas/game_elements_atlas.xml",
                 file_of(ELEMENTS_PICTURE));
  for (const auto &entry : decor) {
    const std::string file = file_of(entry.first);
    // Cuts off the folder and the four-character extension: "graphics/main/decor_1_2_atlas.png"
    // gives "decor_1_2_atlas".
    const std::string name =
        file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
    entry.second.write(folder, "xml/atlas/" + name + ".xml", file);
  }
  for (const auto &entry : pictures)
    entry.second.write(folder, std::string(), file_of(entry.first));

  fs = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
  factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(renderer);
  manager =
      std::make_unique<VEX::XC_RESOURCE_MANAGER>(*fs, factory.get(), nullptr);
  // The root repository is added without a check. Each folder repository must return 1, or mount
  // stops before it sets the globals.
  manager->add_repository("");
  for (const char *repository :
       {"graphics/main", "graphics/gui", "graphics/main/interface",
        "graphics/main/backs"})
    ASSERT_EQ(manager->add_repository(repository), 1) << repository;
  VEX::xcRESOURCE_MANAGER = manager.get();
  VEX::xcFILE_SYSTEM = fs.get();

  const auto learn = [&](const std::string &name,
                         const SYNTHETIC_ATLAS &atlas) {
    // Loading each texture once yields its device handle, and releasing it at once drops the
    // reference that learn took.
    VEX::XC_TEXTURE *texture = manager->get_texture(name);
    decoder_.add_atlas(texture->get_handle(), atlas);
    manager->release_texture(texture);
  };
  learn(ELEMENTS_PICTURE, elements);
  for (const auto &entry : decor)
    learn(entry.first, entry.second);
  for (const auto &entry : pictures)
    learn(entry.first, entry.second);
}

std::vector<DRAWN_SPRITE> FIELD_VIEW_FIXTURE::sprites() {
  // Flushing first sends draws still batched in the renderer to the device. Forgetting afterwards
  // lets the next call see only new calls, while the decoder keeps the bound texture.
  renderer->flush();
  std::vector<DRAWN_SPRITE> out = files.decoder().decode(*device);
  device->forget();
  return out;
}

int32_t FIELD_TEST_DATA::references(const std::string &name) const {
  const VEX::XC_RESOURCE *entry = manager->find(name);
  // A name the manager does not know counts as -1, and picture_references adds that -1 into its
  // sum.
  return entry ? entry->count : -1;
}

int32_t FIELD_TEST_DATA::picture_references() const {
  int32_t sum = references(ELEMENTS_PICTURE);
  for (const auto &entry : decor)
    sum += references(entry.first);
  for (const auto &entry : pictures)
    sum += references(entry.first);
  return sum;
}

} // namespace field_view_test
