/*
 * Checks what the data build leaves in the resources folder. Files are copied byte for byte and
 * pictures are rendered at their size. Atlas cells carry two-pixel extruded borders, recipes
 * become sounds that decode as Vorbis, and the strings and the font share their characters.
 * Archives open only with the build's password, and level archives hold the level but not its
 * solution. The last tests walk the build's files to check that the password sits only in a file
 * its owner alone can read. The folder paths come from compile definitions, and the helpers read
 * whole files and decode PNGs.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "datacheck/decoding_factories.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xs_image.hpp"
#include "resources/archive_password.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace {

namespace fs = std::filesystem;

const std::string RESOURCES = FIXTURE_START_FOLDER "/Resources/";

// A file that cannot be opened reads as an empty string.
std::string read(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A decode failure is recorded against the test, and the image is still returned so the caller
// goes on.
VEX::XS_IMAGE picture(const std::string &path) {
  const std::string bytes = read(RESOURCES + path);
  VEX::XS_IMAGE image;
  EXPECT_TRUE(VEX::decode_png(bytes.data(), bytes.size(), image)) << path;
  return image;
}

// Pixels are RGBA bytes, row by row; callers must keep x and y inside the image.
const uint8_t *pixel(const VEX::XS_IMAGE &image, int x, int y) {
  return &image.pixels[(size_t(y) * image.width + x) * 4];
}

TEST(data_build, copies_files_and_renders_pictures_at_their_size) {
  EXPECT_EQ(read(RESOURCES + "xml/hello.xml"),
            read(CMAKE_SOURCE_FIXTURE "/files/xml/hello.xml"));
  const VEX::XS_IMAGE badge = picture("graphics/gui/badge.png");
  EXPECT_EQ(badge.width, 20);
  EXPECT_EQ(badge.height, 10);
}

TEST(data_build, packs_atlases_with_extruded_borders) {
  pugi::xml_document description;
  ASSERT_TRUE(description.load_file(
      (RESOURCES + "xml/atlas/sample_atlas.xml").c_str()));
  const VEX::XS_IMAGE atlas = picture("graphics/main/sample_atlas.png");
  const struct {
    const char *id;
    int width, height;
    uint8_t red, green, blue;
  } cells[] = {{"bar", 30, 6, 0x5b, 0xb0, 0x4a},
               {"dot", 8, 8, 0x2f, 0x9b, 0xd6}};
  for (const auto &expected : cells) {
    const pugi::xml_node cell =
        description.child("images").find_child_by_attribute("id", expected.id);
    ASSERT_TRUE(cell) << expected.id;
    const int x = cell.attribute("aX").as_int();
    const int y = cell.attribute("aY").as_int();
    EXPECT_EQ(cell.attribute("aW").as_int(), expected.width);
    EXPECT_EQ(cell.attribute("aH").as_int(), expected.height);
    // Two pixels all round repeat the cell's own colour.
    for (int dy = -2; dy < expected.height + 2; ++dy)
      for (int dx = -2; dx < expected.width + 2; ++dx) {
        const uint8_t *p = pixel(atlas, x + dx, y + dy);
        ASSERT_EQ(p[0], expected.red)
            << expected.id << " at " << dx << "," << dy;
        ASSERT_EQ(p[1], expected.green);
        ASSERT_EQ(p[2], expected.blue);
        ASSERT_EQ(p[3], 255);
      }
  }
}

TEST(data_build, makes_sounds_from_recipes) {
  const std::string ogg = read(RESOURCES + "sounds/chime.ogg");
  EXPECT_TRUE(datacheck::decodes_as_vorbis(ogg.data(), int32_t(ogg.size())));
}

TEST(data_build, strings_and_fonts_hold_the_same_characters) {
  pugi::xml_document strings;
  ASSERT_TRUE(strings.load_file((RESOURCES + "xml/strings.xml").c_str()));
  VEX::XC_STRING_TABLE table;
  EXPECT_EQ(table.load(&strings), 2);
  EXPECT_STREQ(table.get("arrow"), "Grüße → Wasser");

  pugi::xml_document list;
  ASSERT_TRUE(list.load_file((RESOURCES + "xml/fonts.xml").c_str()));
  const pugi::xml_node entry = list.child("fonts").first_child();
  EXPECT_STREQ(entry.attribute("name").as_string(), "font_fixture");
  // Resource names join a folder and a file with a space.
  EXPECT_STREQ(entry.attribute("texture").as_string(),
               "fonts font_fixture.png");
  EXPECT_STREQ(entry.attribute("xml").as_string(), "fonts font_fixture.xml");
  picture("fonts/font_fixture.png");
  pugi::xml_document font;
  ASSERT_TRUE(font.load_file((RESOURCES + "fonts/font_fixture.xml").c_str()));
  std::set<unsigned> glyphs;
  for (pugi::xml_node glyph : font.child("font").child("chars").children())
    glyphs.insert(glyph.attribute("id").as_uint());
  // as_wide turns the UTF-8 text into wide characters, so each code point, the space included,
  // must be a glyph id.
  for (wchar_t code : pugi::as_wide("Grüße → Wasser Flumara"))
    EXPECT_TRUE(glyphs.count(unsigned(code))) << unsigned(code);
  EXPECT_TRUE(fs::exists(RESOURCES + "fonts/LICENSE-DejaVu.txt"));
}

TEST(data_build, archives_open_only_with_the_build_password) {
  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  VEX::XC_FILE_SYSTEM files(FIXTURE_START_FOLDER);
  datacheck::DECODING_TEXTURES textures;
  datacheck::DECODING_SOUNDS sounds;
  VEX::XC_RESOURCE_MANAGER manager(files, &textures, &sounds);
  ASSERT_EQ(manager.add_repository("xml/Config", VEX::archive_password()), 1);
  // Adding an archive succeeds even with a wrong password; only reading an entry from it fails.
  ASSERT_EQ(manager.add_repository("xml/Levels", "wrong password"), 1);
  // Entries are named by the repository, a space, and the path inside the archive.
  pugi::xml_document *config = manager.get_xml("xml/Config Config/config.xml");
  ASSERT_TRUE(config);
  EXPECT_EQ(
      config->child("config").child("speedOfTape").attribute("text").as_float(),
      1.5f);
  EXPECT_FALSE(manager.get_xml("xml/Levels Levels/level_1.xml"));
}

// A level source becomes the entry the game asks for; its solution stays out.
TEST(data_build, packs_the_level_files_without_their_solutions) {
  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  VEX::XC_FILE_SYSTEM files(FIXTURE_START_FOLDER);
  VEX::XC_RESOURCE_MANAGER manager(files, nullptr, nullptr);
  ASSERT_EQ(manager.add_repository("xml/Levels", VEX::archive_password()), 1);
  pugi::xml_document *level = manager.get_xml("xml/Levels Levels/level_1.xml");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->child("level").attribute("fieldWidth").as_int(), 5);
  const VEX::XC_REPOSITORY *archive = manager.find_repository("xml/Levels");
  ASSERT_TRUE(archive);
  // Exactly one entry, the level itself, so no solution file was packed.
  ASSERT_EQ(archive->entries.size(), 1u);
  EXPECT_EQ(archive->entries.begin()->first, "Levels/level_1.xml");
}

// The password reaches the archive writer through a file only its owner can
// read; no build file that a verbose build prints holds it.
TEST(data_build, keeps_the_password_out_of_the_build_files) {
  const std::string password = VEX::archive_password();
  const std::string secret = DATA_WORK_FOLDER "/secret/archive_password";
  EXPECT_EQ(read(secret), password);
  struct stat status {};
  ASSERT_EQ(stat(secret.c_str(), &status), 0);
  // Only the owner may read or write the secret file.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  std::vector<fs::path> build_files;
  if (fs::exists(BUILD_FOLDER "/build.ninja"))
    build_files.push_back(BUILD_FOLDER "/build.ninja");
  for (const char *folder : {BUILD_FOLDER "/data", FIXTURE_START_FOLDER})
    for (const fs::directory_entry &entry :
         fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && (entry.path().filename() == "build.make" ||
                                      entry.path().filename() == "Makefile"))
        build_files.push_back(entry.path());
  // At least one build file must be found, or the search below would prove nothing.
  ASSERT_FALSE(build_files.empty());
  for (const fs::path &file : build_files)
    EXPECT_EQ(read(file.string()).find(password), std::string::npos) << file;
}

// True when the file holds the text; false also when it cannot be read
// (another test may remove its own output while the folder is walked).
bool holds(const fs::path &path, const std::string &text) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return false;
  struct stat status {};
  bool found = false;
  // Empty files are skipped, since mapping zero bytes fails; memmem then searches the mapped bytes
  // directly.
  if (::fstat(file, &status) == 0 && status.st_size > 0) {
    void *bytes = ::mmap(nullptr, static_cast<size_t>(status.st_size),
                         PROT_READ, MAP_PRIVATE, file, 0);
    if (bytes != MAP_FAILED) {
      found = ::memmem(bytes, static_cast<size_t>(status.st_size), text.data(),
                       text.size()) != nullptr;
      ::munmap(bytes, static_cast<size_t>(status.st_size));
    }
  }
  ::close(file);
  return found;
}

// Every file of the build folder that other users can read, the cache, the
// generated sources, the objects, libraries and programs among them, is
// free of the password: only owner-only files hold it.
TEST(data_build, no_file_others_can_read_holds_the_password) {
  const std::string password = VEX::archive_password();
  ASSERT_FALSE(password.empty());
  std::vector<std::string> holding;
  size_t walked = 0;
  std::error_code error;
  // Folders without permission are skipped, and the first other error ends the walk.
  for (auto entry = fs::recursive_directory_iterator(
           BUILD_FOLDER, fs::directory_options::skip_permission_denied, error);
       entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (error)
      break;
    struct stat status {};
    // lstat does not follow symbolic links; only regular files that other users can read are
    // searched.
    if (::lstat(entry->path().c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode) || (status.st_mode & S_IROTH) == 0)
      continue;
    ++walked;
    if (holds(entry->path(), password))
      holding.push_back(entry->path().string());
  }
  // A walk that checked no file would pass without proving anything.
  EXPECT_GT(walked, 0u);
  EXPECT_EQ(holding, std::vector<std::string>());
}

} // namespace
