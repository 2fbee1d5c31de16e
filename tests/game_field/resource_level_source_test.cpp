/*
 * Builds a scratch data folder holding a password-protected zip at Resources/xml/Levels, registers
 * it with a resource manager, and loads levels from it through RESOURCE_LEVEL_DOCUMENT_SOURCE. The
 * zip holds one level exactly as LEVEL_DESCRIPTION::save writes it and one truncated level. The
 * tests check that a good level loads and hands its document back (reference count 0), that
 * missing and unparsable numbers fail while keeping the level already loaded, and that a source
 * built without a manager reads the global xcRESOURCE_MANAGER at load time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "game/field/level_description.hpp"
#include "game/field/resource_level_document_source.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "playable_level.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace game {
namespace {

using zipwriter::ZIP_METHOD;
using zipwriter::ZIP_WRITER;

const char *const PASSWORD = "level password";

// A data folder whose protected archive "xml/Levels" holds level 3 (as the
// level editor writes it) and a level 4 that does not parse.
class ResourceLevelSource : public testing::Test {
protected:
  void SetUp() override {
    // The playable elements span 4 columns and 3 rows from (0, 0), so a 4x3 field holds them;
    // saving then zipping the saved bytes puts the editor's own file format into the archive.
    pugi::xml_document playable;
    ASSERT_TRUE(playable.load_string(("<level fieldWidth='4' fieldHeight='3'>" +
                                      test::PLAYABLE_LEVEL{}.all() + "</level>")
                                         .c_str()));
    LEVEL_DESCRIPTION made;
    ASSERT_TRUE(made.load_document(3, playable));
    ASSERT_TRUE(made.save(temp.file("made"))) << made.error();
    ZIP_WRITER levels;
    levels.add("Levels/level_3.xml",
               file_fixtures::read_file(
                   temp.file("made/" + LEVEL_DESCRIPTION::file_name(3))),
               ZIP_METHOD::DEFLATED, PASSWORD);
    // An unclosed tag, so this entry is found but does not parse.
    levels.add("Levels/level_4.xml", file_fixtures::bytes_of("<level"),
               ZIP_METHOD::DEFLATED, PASSWORD);
    file_fixtures::write_file(temp.file("Resources/xml/Levels"),
                              levels.finish());
    fs = std::make_unique<VEX::XC_FILE_SYSTEM>(temp.path());
    manager = std::make_unique<VEX::XC_RESOURCE_MANAGER>(*fs, nullptr, nullptr);
    // The repository is opened with the same password the entries were written with.
    ASSERT_EQ(manager->add_repository("xml/Levels", PASSWORD), 1);
  }

  // Reads the count kept on the resource named for the level, to show whether a load left its
  // document held.
  int32_t references(int32_t number) const {
    return manager->find(LEVEL_DESCRIPTION::resource_name(number))->count;
  }

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> fs;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
};

TEST_F(ResourceLevelSource, LoadsLevelsFromTheProtectedArchive) {
  RESOURCE_LEVEL_DOCUMENT_SOURCE source(manager.get());
  LEVEL_DESCRIPTION level;
  ASSERT_TRUE(level.load(3, source)) << level.error();
  EXPECT_EQ(level.number(), 3);
  EXPECT_EQ(references(3), 0); // the document was given back

  // Missing and broken levels fail, and the level read before stays.
  EXPECT_FALSE(level.load(7, source));
  EXPECT_FALSE(level.load(4, source));
  // The failure message names the broken file.
  EXPECT_NE(level.error().find("level_4.xml"), std::string::npos);
  EXPECT_EQ(level.number(), 3);
}

TEST_F(ResourceLevelSource, UsesTheEngineManagerWhenGivenNone) {
  RESOURCE_LEVEL_DOCUMENT_SOURCE source;
  LEVEL_DESCRIPTION level;
  VEX::xcRESOURCE_MANAGER = nullptr;
  EXPECT_FALSE(level.load(3, source)); // no manager: every level is missing
  VEX::xcRESOURCE_MANAGER = manager.get();
  EXPECT_TRUE(level.load(3, source)) << level.error();
  // Cleared again so the global never points at this fixture's manager after the fixture is
  // destroyed.
  VEX::xcRESOURCE_MANAGER = nullptr;
}

} // namespace
} // namespace game
