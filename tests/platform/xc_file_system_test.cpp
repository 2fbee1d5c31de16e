/*
 * Tests the XC_FILE_SYSTEM helpers against real files inside a scratch folder that each test gets
 * to itself. The helpers covered are creating and entering the Resources data folder, building
 * nested paths, listing a folder sorted and filtered, reading a file's leading magic value,
 * copying, saving, loading, renaming, removing and truncating, and building the per-user folder
 * from XDG variables. The fixture clears xcLAST_ERROR before each test and also holds a
 * CURRENT_FOLDER_KEEPER, because the constructor under test changes the process's current folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

using file_fixtures::write_file;

// Returns "" when getcwd fails, for example on a path longer than the buffer.
std::string current_folder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

// Every test runs over a fresh start folder of its own.
class FileSystemTest : public ::testing::Test {
protected:
  void SetUp() override { xcLAST_ERROR.clear(); }
  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
};

TEST_F(FileSystemTest, DataFolderIsCreatedAndMadeCurrent) {
  XC_FILE_SYSTEM fs(temp.path() + "/");
  EXPECT_EQ(XC_FILE_SYSTEM::instance, &fs);
  // The base folder keeps its trailing '/' and the resources folder adds "Resources/". The current
  // folder is reported without a trailing '/'. exists gives 2 for a folder, 1 for a file and 0 for
  // nothing.
  EXPECT_EQ(fs.get_base_folder(), temp.path() + "/");
  EXPECT_EQ(fs.get_resources_folder(), temp.path() + "/Resources/");
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("Resources")), 2);
  EXPECT_EQ(fs.get_current_folder(), temp.path() + "/Resources");
  // Relative paths now start inside the data folder.
  EXPECT_EQ(XC_FILE_SYSTEM::exists("Resources"), 0);
  EXPECT_TRUE(xcLAST_ERROR.empty());
}

TEST_F(FileSystemTest, DataFolderThatCannotBeMadeIsReported) {
  // A plain file named Resources blocks the folder. The constructor must report it with this exact
  // text and leave the current folder where it was.
  write_file(temp.file("Resources"), "a file in the way");
  const std::string before = current_folder();
  XC_FILE_SYSTEM fs(temp.path());
  EXPECT_EQ(xcLAST_ERROR, "Cant create \"Resources\"directory");
  EXPECT_EQ(current_folder(), before);
}

TEST_F(FileSystemTest, ExecutableFolderHoldsThisProgram) {
  const std::string folder = XC_FILE_SYSTEM::executable_folder();
  EXPECT_EQ(XC_FILE_SYSTEM::exists(folder), 2);
  EXPECT_EQ(XC_FILE_SYSTEM::exists(folder + "/platform_file_system_test"), 1);
}

TEST_F(FileSystemTest, MakePathCreatesEveryMissingFolder) {
  ASSERT_TRUE(XC_FILE_SYSTEM::make_path(temp.file("a")));
  // Backslashes and slashes may be mixed, and a trailing separator is allowed. Making a path that
  // already exists still succeeds, while a file in the way or an empty path fails.
  EXPECT_TRUE(XC_FILE_SYSTEM::make_path(temp.path() + "\\a\\b/c/"));
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("a/b/c")), 2);
  EXPECT_TRUE(XC_FILE_SYSTEM::make_path(temp.file("a/b"))); // already there

  write_file(temp.file("file"), "x");
  EXPECT_FALSE(XC_FILE_SYSTEM::make_path(temp.file("file")));
  EXPECT_FALSE(XC_FILE_SYSTEM::make_path(temp.file("file/below")));
  EXPECT_FALSE(XC_FILE_SYSTEM::make_path(""));
}

TEST_F(FileSystemTest, ListFolderIsSortedAndFiltered) {
  for (const char *name : {"b.xml", "a.png", "C.xml", "noext", "x.xml.bak"})
    write_file(temp.file(name), "");
  XC_FILE_SYSTEM::make_path(temp.file("zeta.xml"));
  XC_FILE_SYSTEM::make_path(temp.file("alpha"));

  struct CASE {
    bool folders;
    const char *extension;
    std::vector<std::string> expected;
  };
  // Names sort bytewise, so "C.xml" comes before "a.png". Extensions match case-sensitively and
  // only the last one counts, which excludes "x.xml.bak". Folders are listed only when asked for.
  // Results are appended after whatever the vector already held.
  const CASE cases[] = {
      {false, "*", {"C.xml", "a.png", "b.xml", "noext", "x.xml.bak"}},
      {false, "xml", {"C.xml", "b.xml"}},
      {false, "XML", {}},
      {true, "*", {"alpha", "zeta.xml"}},
      {true, "xml", {"zeta.xml"}},
  };
  for (const CASE &c : cases) {
    std::vector<std::string> names{"kept"};
    XC_FILE_SYSTEM::list_folder(temp.path(), names, c.folders, c.extension);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(names, expected) << c.folders << c.extension;
  }
  std::vector<std::string> none;
  XC_FILE_SYSTEM::list_folder(temp.file("missing"), none, false, "*");
  EXPECT_TRUE(none.empty());
}

TEST_F(FileSystemTest, FileMagic) {
  write_file(temp.file("image.png"),
             std::string("\x89PNG\r\n\x1a\n", 8) + std::string(20, '\0'));
  write_file(temp.file("archive"), std::string("PK\x03\x04", 4) + "rest");
  write_file(temp.file("packed.rar"), std::string("Rar!\x1a\x07", 6));
  write_file(temp.file("short"), "PK");
  write_file(temp.file("text.txt"), "hello world");
  write_file(temp.file("line"), "P\nK\x03\x04");
  struct CASE {
    const char *name;
    int32_t expected;
  };
  // Each expected value is the file's first four bytes taken low byte first. A shorter file and
  // the two other files give 0, while a missing path or a folder gives -1.
  const CASE cases[] = {
      {"image.png", 0x474E5089},
      {"archive", 0x04034B50},
      {"packed.rar", 0x21726152},
      {"short", 0},
      {"text.txt", 0},
      {"line", 0},
      {"missing", -1},
  };
  for (const CASE &c : cases)
    EXPECT_EQ(XC_FILE_SYSTEM::file_magic(temp.file(c.name)), c.expected)
        << c.name;
  EXPECT_EQ(XC_FILE_SYSTEM::file_magic(temp.path()), -1);
}

TEST_F(FileSystemTest, CopyTakesFilesAndFolderTrees) {
  write_file(temp.file("src/one.txt"), "one");
  write_file(temp.file("src/sub/two.txt"), "two");
  write_file(temp.file("old.txt"), "old contents");

  // The destination comes first and the source second. Copying onto an existing file replaces its
  // contents, and copying a folder creates the missing parents of its destination.
  EXPECT_TRUE(
      XC_FILE_SYSTEM::copy(temp.file("old.txt"), temp.file("src/one.txt")));
  EXPECT_EQ(file_fixtures::read_file(temp.file("old.txt")),
            file_fixtures::bytes_of("one"));
  EXPECT_TRUE(XC_FILE_SYSTEM::copy(temp.file("dst/deeper"), temp.file("src")));
  EXPECT_EQ(file_fixtures::read_file(temp.file("dst/deeper/sub/two.txt")),
            file_fixtures::bytes_of("two"));
  EXPECT_FALSE(XC_FILE_SYSTEM::copy(temp.file("x"), temp.file("missing")));
  EXPECT_FALSE(XC_FILE_SYSTEM::copy("", temp.file("src/one.txt")));
  // A copy into its own tree stops instead of running forever.
  EXPECT_FALSE(
      XC_FILE_SYSTEM::copy(temp.file("src/sub/again"), temp.file("src")));
}

TEST_F(FileSystemTest, SaveLoadRenameRemove) {
  const char text[] = "saved bytes";
  // save_bytes returns 1 on success. It returns -1 for null data or a missing folder, so unlike
  // truncate_file it creates no folders.
  EXPECT_EQ(XC_FILE_SYSTEM::save_bytes(temp.file("f.bin"), text, 11), 1);
  EXPECT_EQ(XC_FILE_SYSTEM::save_bytes(temp.file("f.bin"), nullptr, 1), -1);
  EXPECT_EQ(XC_FILE_SYSTEM::save_bytes(temp.file("no/folder/f"), text, 11), -1);
  char back[11];
  EXPECT_EQ(XC_FILE_SYSTEM::load_bytes(temp.file("f.bin"), back, 11), 1);
  EXPECT_EQ(std::string(back, 11), "saved bytes");
  // Asking for 12 bytes from an 11-byte file fails with -1.
  EXPECT_EQ(XC_FILE_SYSTEM::load_bytes(temp.file("f.bin"), back, 12), -1);

  // As with copy, the new name comes first.
  EXPECT_TRUE(XC_FILE_SYSTEM::rename(temp.file("g.bin"), temp.file("f.bin")));
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("f.bin")), 0);

  write_file(temp.file("tree/a/b.txt"), "b");
  ASSERT_EQ(::symlink(temp.path().c_str(), (temp.file("tree/up")).c_str()), 0);
  // The tree holds a link back up to the scratch folder. Removing the tree deletes the link
  // without following it, so g.bin survives.
  EXPECT_TRUE(XC_FILE_SYSTEM::remove(temp.file("tree")));
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("tree")), 0);
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("g.bin")), 1); // the link's target
  EXPECT_FALSE(XC_FILE_SYSTEM::remove(temp.file("tree")));
}

TEST_F(FileSystemTest, TruncateEmptiesOnlyExistingFiles) {
  write_file(temp.file("t/full.txt"), "some text");
  EXPECT_EQ(XC_FILE_SYSTEM::truncate_file(temp.file("t/full.txt")), 1);
  EXPECT_TRUE(file_fixtures::read_file(temp.file("t/full.txt")).empty());
  // The folders are made, but no file is created.
  EXPECT_EQ(XC_FILE_SYSTEM::truncate_file(temp.file("new/dir/none.txt")), 0);
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("new/dir")), 2);
  EXPECT_EQ(XC_FILE_SYSTEM::exists(temp.file("new/dir/none.txt")), 0);
  EXPECT_EQ(XC_FILE_SYSTEM::truncate_file("no_folder_part.txt"), 0);
}

TEST_F(FileSystemTest, UserFolderFollowsXdgRules) {
  const char *saved_data = std::getenv("XDG_DATA_HOME");
  const char *saved_home = std::getenv("HOME");
  const std::string keep_data = saved_data ? saved_data : "";
  const std::string keep_home = saved_home ? saved_home : "";

  ::setenv("HOME", temp.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(XC_FILE_SYSTEM::app_data_folder(), temp.file(".local/share"));
  ::setenv("XDG_DATA_HOME", (temp.file("data/")).c_str(), 1);
  EXPECT_EQ(XC_FILE_SYSTEM::app_data_folder(), temp.file("data"));

  const std::string folder =
      XC_FILE_SYSTEM::user_folder("../Pluvo: Games", "Flumara/\x01 Ünd");
  // In each part, ':', '/' and control characters become '_', and the leading "../" yields one
  // '_'. Non-ASCII letters stay, and the folder is created with mode 0700.
  EXPECT_EQ(folder, temp.file("data/_Pluvo_ Games/Flumara__ Ünd/"));
  struct stat status;
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  // A part that is ".." or empty becomes "_".
  EXPECT_EQ(XC_FILE_SYSTEM::user_folder("..", ""), temp.file("data/_/_/"));

  // Restores both variables, unsetting those that were absent before, so later tests see the
  // original environment.
  saved_data ? ::setenv("XDG_DATA_HOME", keep_data.c_str(), 1)
             : ::unsetenv("XDG_DATA_HOME");
  saved_home ? ::setenv("HOME", keep_home.c_str(), 1) : ::unsetenv("HOME");
}

} // namespace
} // namespace VEX
