// The game's archives as the data build writes them: the zipwriter program
// given the build's archive password through a file, as the data build does.
// With the default build setting they must open with the password the game's
// archives have always used, for Debian's unzip and for the resource manager.
// The password is never printed, not even when a check fails.
#include <gtest/gtest.h>

#include <pugixml.hpp>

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

const char *const UNZIP = "/usr/bin/unzip";
const char *const GAMES_PASSWORD = "mobek";

TEST(ArchivePassword, DefaultBuildArchivesOpenWithTheGamesPassword) {
  if (std::strcmp(archive_password(), GAMES_PASSWORD) != 0)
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

  // Debian's unzip with the game's password, and refusing another.
  EXPECT_EQ(run_program(UNZIP, {"-qq", "-P", GAMES_PASSWORD,
                                temp.file("Resources/xml/Levels"), "-d",
                                temp.file("unpacked")}),
            0);
  EXPECT_EQ(file_fixtures::read_file(temp.file("unpacked/Levels/level_1.xml")),
            file_fixtures::bytes_of("<level fieldWidth='7'/>"));
  EXPECT_NE(run_program(UNZIP, {"-qq", "-P", "wrong",
                                temp.file("Resources/xml/Levels"), "-d",
                                temp.file("refused")}),
            0);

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
