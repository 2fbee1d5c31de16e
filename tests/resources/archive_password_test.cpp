// The game's archives as the data build writes them: the zipwriter program
// given the build's archive password through a file, as the data build does.
// With the default build setting they must open with the password the game's
// archives have always used. They are checked with the game's own reader:
// the password on another program's command line would show in the process
// list (the archive writer's agreement with Debian's unzip is checked with
// passwords of its own in the zipwriter tests). The password is never
// printed, not even when a check fails.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/archive_password.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

using tool_tests::run_program;

// The CRC-32 of the password the game's archives have always used: the
// test knows it without holding the password itself, so that no program
// of the build shows it as text.
const uLong GAMES_PASSWORD_CRC = 0x4D7C9BC8;

uLong crc_of(const char *text) {
  return crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(text),
               static_cast<uInt>(std::strlen(text)));
}

TEST(ArchivePassword, DefaultBuildArchivesOpenWithTheGamesPassword) {
  if (crc_of(archive_password()) != GAMES_PASSWORD_CRC)
    GTEST_SKIP() << "built with an archive password of its own";

  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  tool_tests::scratch_folder temp;
  file_fixtures::write_file(temp.file("sources/Levels/level_1.xml"),
                            "<level fieldWidth='7'/>");
  file_fixtures::write_file(temp.file("password"), archive_password());
  std::filesystem::create_directories(temp.file("Resources/xml"));
  ASSERT_EQ(
      run_program(ZIPWRITER_PROGRAM,
                  {"-C", temp.file("sources"), "--password-file",
                   temp.file("password"), temp.file("Resources/xml/Levels"),
                   "Levels/level_1.xml"}),
      0);

  // The game's password opens it, another does not.
  const std::string archive = temp.file("Resources/xml/Levels");
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(archive, archive_password()),
            0);
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(archive, "wrong"), -1);

  // The resource manager, mounted as the game mounts it.
  XC_FILE_SYSTEM file_system(temp.path());
  XC_RESOURCE_MANAGER manager(file_system, nullptr, nullptr);
  ASSERT_EQ(manager.add_repository("xml/Levels", archive_password()), 1);
  pugi::xml_document *level = manager.get_xml("xml/Levels Levels/level_1.xml");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->child("level").attribute("fieldWidth").as_int(), 7);
  manager.release_xml(level);
}

} // namespace
} // namespace VEX
