#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace VEX {
namespace {

using file_fixtures::bytes_of;
using file_fixtures::write_file;
using zipwriter::ZIP_METHOD;
using zipwriter::ZIP_WRITER;

const char *const PASSWORD = "fixture password";

std::vector<uint8_t> sample(size_t size, uint8_t seed) {
  std::vector<uint8_t> data(size);
  for (size_t i = 0; i < size; ++i)
    data[i] = static_cast<uint8_t>(seed + (i % 5 == 0 ? i : i % 3));
  return data;
}

struct READ {
  int32_t result = 0;
  std::vector<uint8_t> bytes;
};

// Reads through the file system and checks that a failure hands out nothing.
READ read_entry(const XC_FILE_SYSTEM &fs, const std::string &folder,
                const std::string &name, const std::string &password) {
  READ out;
  uint8_t *data = nullptr;
  int32_t size = -7;
  out.result = fs.read_entry(folder, name, password, data, size);
  if (out.result == XC_FILE_SYSTEM::READ_OK) {
    out.bytes.assign(data, data + size);
    std::free(data);
  } else {
    EXPECT_EQ(data, nullptr) << name;
    EXPECT_EQ(size, -7) << name;
  }
  return out;
}

std::vector<uint8_t> with_zero(std::vector<uint8_t> data) {
  data.push_back(0);
  return data;
}

// A data folder with plain files, a folder and a protected archive laid out
// as the game's are, plus a cut-off copy of the archive.
class ArchiveReadTest : public ::testing::Test {
protected:
  void SetUp() override {
    xcLAST_ERROR.clear();
    fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    write_file(temp.file("Resources/plain100.bin"), sample(100, 1));
    write_file(temp.file("Resources/xml/game.xml"), "<game/>");
    ZIP_WRITER writer;
    writer.add("Levels/level_1.xml", sample(3000, 2), ZIP_METHOD::DEFLATED,
               PASSWORD);
    writer.add("Levels/stored.bin", sample(50, 3), ZIP_METHOD::STORED,
               PASSWORD);
    writer.add("Levels/plain.xml", sample(400, 4), ZIP_METHOD::DEFLATED);
    writer.add("data100.bin", sample(100, 5), ZIP_METHOD::STORED);
    writer.add("Levels/", {}, ZIP_METHOD::STORED);
    archive = writer.finish();
    write_file(temp.file("Resources/xml/Levels"), archive);
    write_file(temp.file("Resources/broken"),
               std::vector<uint8_t>(archive.begin(),
                                    archive.begin() + archive.size() / 2));
  }

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::vector<uint8_t> archive;
};

TEST_F(ArchiveReadTest, TestArchivePassword) {
  const std::string levels = temp.file("Resources/xml/Levels");
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(levels, PASSWORD), 0);
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(levels, "wrong"), -1);
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(levels, ""), -1);
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(temp.file("nothing"), ""),
            -1000);
  // minizip refuses to open an archive without entries.
  ZIP_WRITER empty;
  write_file(temp.file("empty.zip"), empty.finish());
  EXPECT_EQ(XC_FILE_SYSTEM::test_archive_password(temp.file("empty.zip"), ""),
            -1000);
}

TEST_F(ArchiveReadTest, ReadTable) {
  struct CASE {
    const char *folder;
    const char *name;
    const char *password;
    int32_t result;
    std::vector<uint8_t> bytes;
  };
  const CASE cases[] = {
      // A folder file carries a 0 after its data, counted in the size.
      {"", "plain100.bin", "", 1, with_zero(sample(100, 1))},
      {"xml", "game.xml", "", 1, with_zero(bytes_of("<game/>"))},
      // An archive entry comes with its exact size.
      {"xml/Levels", "data100.bin", "", 1, sample(100, 5)},
      {"xml/Levels", "Levels/level_1.xml", PASSWORD, 1, sample(3000, 2)},
      {"xml/Levels", "Levels/stored.bin", PASSWORD, 1, sample(50, 3)},
      // A plain entry of a protected repository is still read.
      {"xml/Levels", "Levels/plain.xml", PASSWORD, 1, sample(400, 4)},
      {"xml/Levels", "Levels/", "", 1, {}},
      // Names are compared byte for byte.
      {"xml/Levels", "DATA100.bin", "", -108, {}},
      {"xml/Levels", "level_1.xml", PASSWORD, -108, {}},
      {"xml/Levels", "", PASSWORD, -108, {}},
      {"", "missing.bin", "", -108, {}},
      {"", "xml", "", -108, {}}, // a folder is no file
      {"missing/", "plain100.bin", "", -1, {}},
      // A protected entry without a password is refused.
      {"xml/Levels", "Levels/level_1.xml", "", -1, {}},
      // A cut-off archive has no directory to find entries in.
      {"broken", "data100.bin", "", -1, {}},
  };
  for (const CASE &c : cases) {
    const READ got = read_entry(*fs, c.folder, c.name, c.password);
    EXPECT_EQ(got.result, c.result) << c.folder << " " << c.name;
    EXPECT_EQ(got.bytes, c.bytes) << c.folder << " " << c.name;
  }
}

TEST_F(ArchiveReadTest, WrongPasswordsAreErrorsNeverData) {
  for (const char *password :
       {"Wr0ng-Secret", "fixture passwore", "Fixture password", "q#7"}) {
    xcLAST_ERROR.clear();
    for (const char *name : {"Levels/level_1.xml", "Levels/stored.bin"}) {
      const READ got = read_entry(*fs, "xml/Levels", name, password);
      EXPECT_NE(got.result, 1) << password << " " << name;
      EXPECT_NE(xcLAST_ERROR.find(name), std::string::npos);
      EXPECT_EQ(xcLAST_ERROR.find(password), std::string::npos);
    }
  }
}

TEST_F(ArchiveReadTest, DamagedDataIsRefused) {
  // Offsets inside the fixture: each entry's local header is 30 bytes plus
  // its name, and the entries follow one another.
  auto local_data_offset = [&](const std::string &name) {
    const std::string text(archive.begin(), archive.end());
    return text.find(name) + name.size();
  };
  struct CASE {
    const char *name;
    const char *password;
    int32_t result;
  };
  const CASE cases[] = {
      {"data100.bin", "", -109},             // plain: CRC checked at close
      {"Levels/stored.bin", PASSWORD, -109}, // protected: CRC after decrypt
      {"Levels/plain.xml", "", -109},        // plain deflated
  };
  for (const CASE &c : cases) {
    std::vector<uint8_t> damaged = archive;
    damaged[local_data_offset(c.name) + 20] ^= 0x40;
    write_file(temp.file("Resources/damaged"), damaged);
    xcLAST_ERROR.clear();
    EXPECT_EQ(read_entry(*fs, "damaged", c.name, c.password).result, c.result)
        << c.name;
    EXPECT_FALSE(xcLAST_ERROR.empty());
  }
}

TEST_F(ArchiveReadTest, SizesAreCappedBeforeAllocating) {
  // The central directory record of "data100.bin" claims 3 GiB unpacked.
  std::vector<uint8_t> lying = archive;
  const std::string text(lying.begin(), lying.end());
  const size_t record = text.rfind("PK\x01\x02", text.rfind("data100.bin"));
  ASSERT_NE(record, std::string::npos);
  const uint32_t huge = 3u << 30;
  std::memcpy(&lying[record + 24], &huge, 4);
  write_file(temp.file("Resources/lying"), lying);
  EXPECT_EQ(read_entry(*fs, "lying", "data100.bin", "").result, -1);
  EXPECT_NE(xcLAST_ERROR.find("too large"), std::string::npos);

  // A folder file one byte over the cap (sparse: no disk space taken).
  xcLAST_ERROR.clear();
  const std::string big = temp.file("Resources/big.bin");
  file_fixtures::write_file(big, "");
  ASSERT_EQ(::truncate(big.c_str(), XC_FILE_SYSTEM::MAX_READ_SIZE + 1), 0);
  EXPECT_EQ(read_entry(*fs, "", "big.bin", "").result, -108);
  EXPECT_NE(xcLAST_ERROR.find("too large"), std::string::npos);
}

TEST_F(ArchiveReadTest, ListZipGivesEntriesInArchiveOrder) {
  std::vector<std::string> names;
  XC_FILE_SYSTEM::list_zip(temp.file("Resources/xml/Levels"), names);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Levels/level_1.xml", "Levels/stored.bin",
                       "Levels/plain.xml", "data100.bin", "Levels/"}));
  for (const char *other : {"plain100.bin", "broken", "missing", "xml"}) {
    std::vector<std::string> none;
    XC_FILE_SYSTEM::list_zip(temp.file("Resources/") + other, none);
    EXPECT_TRUE(none.empty()) << other;
  }
}

void expect_emptied(const XC_RESOURCE &record) {
  EXPECT_EQ(record.kind, RES_NONE);
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(record.size, 0);
}

// The records the resource manager hands over: a main-repository file and an
// entry of a repository mounted with a password.
TEST_F(ArchiveReadTest, ResourceRecordsAreFilledAndEmptied) {
  XC_RESOURCE plain("xml/game.xml");
  ASSERT_EQ(fs->read_resource(&plain), 1);
  EXPECT_EQ(plain.kind, RES_BYTES);
  EXPECT_EQ(plain.size, 8);
  EXPECT_STREQ(static_cast<const char *>(plain.data), "<game/>");
  ASSERT_EQ(fs->read_resource(&plain), 1); // the earlier bytes are freed
  XC_FILE_SYSTEM::free_resource(&plain);
  expect_emptied(plain);

  XC_RESOURCE level("Levels/level_1.xml");
  level.name = "Levels/level_1.xml";
  level.folder = "xml/Levels";
  level.password = PASSWORD;
  ASSERT_EQ(fs->read_resource(&level), 1);
  EXPECT_EQ(level.size, 3000);
  level.kind = RES_RAW;
  XC_FILE_SYSTEM::free_resource(&level);
  expect_emptied(level);

  level.password = "Wr0ng-Secret";
  EXPECT_NE(fs->read_resource(&level), 1);
  expect_emptied(level);
  EXPECT_EQ(fs->read_resource(nullptr), -1);
}

TEST_F(ArchiveReadTest, ResourceFilesOpenOnlyInFolders) {
  XC_RESOURCE file("plain100.bin");
  ASSERT_EQ(fs->open_resource_file(&file), 1);
  EXPECT_EQ(file.kind, RES_FILE);
  EXPECT_EQ(file.size, 100);
  EXPECT_EQ(std::fgetc(static_cast<std::FILE *>(file.data)), 1);
  file.count = 3;
  XC_FILE_SYSTEM::close_resource_file(&file);
  expect_emptied(file);
  EXPECT_EQ(file.count, 0);

  XC_RESOURCE entry("data100.bin");
  entry.folder = "xml/Levels";
  EXPECT_EQ(fs->open_resource_file(&entry), 1); // nothing done for archives
  EXPECT_EQ(entry.data, nullptr);
  XC_RESOURCE missing("nothing.bin");
  EXPECT_EQ(fs->open_resource_file(&missing), -108);
  missing.folder = "nowhere/";
  EXPECT_EQ(fs->open_resource_file(&missing), -1);
}

// Info-ZIP puts the sizes after the data and checks the password against the
// modification time instead of the CRC.
TEST_F(ArchiveReadTest, ReadsWhatInfoZipProtected) {
  write_file(temp.file("src/level.xml"), sample(5000, 9));
  write_file(temp.file("src/tiny"), "x");
  for (const char *method : {"-6", "-0"}) {
    const int made = tool_tests::run_program(
        "/usr/bin/zip",
        {"-q", "-j", method, "-P", PASSWORD, temp.file("Resources/infozip.zip"),
         temp.file("src/level.xml"), temp.file("src/tiny")});
    ASSERT_EQ(made, 0) << "zip is missing (scripts/setup-deps)";
    EXPECT_EQ(read_entry(*fs, "infozip.zip", "level.xml", PASSWORD).bytes,
              sample(5000, 9))
        << method;
    EXPECT_EQ(read_entry(*fs, "infozip.zip", "tiny", PASSWORD).bytes,
              bytes_of("x"));
    EXPECT_NE(read_entry(*fs, "infozip.zip", "level.xml", "wrong").result, 1);
    ::unlink((temp.file("Resources/infozip.zip")).c_str());
  }
}

} // namespace
} // namespace VEX
