/*
 * Checks the zip writer against an independent reader. Archives built in memory with ZIP_WRITER,
 * and by the zipwriter program, are extracted with unzip through run_program into a scratch
 * folder, and the extracted bytes are compared with what went in. The entries cover stored and
 * deflated methods, with and without a password, including a one-byte, an empty and a 70000-byte
 * entry. The writer must also refuse names it cannot store, and the program must refuse paths
 * outside its base folder as well as missing files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace zipwriter {
namespace {

using tool_tests::run_program;
using tool_tests::scratch_folder;

// The path is absolute because run_program does not search PATH.
const char *const UNZIP = "/usr/bin/unzip";

std::vector<uint8_t> file_bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                              std::istreambuf_iterator<char>());
}

// Compressible runs and bytes of every value, so both methods and the cipher
// see more than plain ASCII.
std::vector<uint8_t> sample(size_t size) {
  std::vector<uint8_t> data;
  for (size_t i = 0; i < size; ++i)
    data.push_back(static_cast<uint8_t>(i % 7 == 0 ? i : 'a' + i % 3));
  return data;
}

TEST(ZipWriterTest, DebiansUnzipReadsEveryKindOfEntry) {
  scratch_folder temp;
  struct CASE {
    const char *name;
    ZIP_METHOD method;
    const char *password;
    size_t size;
  };
  const CASE cases[] = {
      {"plain_stored.bin", ZIP_METHOD::STORED, "", 300},
      {"dir/plain_deflated.xml", ZIP_METHOD::DEFLATED, "", 5000},
      {"Levels/secret_stored.xml", ZIP_METHOD::STORED, "pass word", 1},
      {"Levels/secret_deflated.xml", ZIP_METHOD::DEFLATED, "pass word", 70000},
      {"empty.txt", ZIP_METHOD::DEFLATED, "pass word", 0},
  };
  ZIP_WRITER writer;
  for (const CASE &c : cases)
    ASSERT_TRUE(writer.add(c.name, sample(c.size), c.method, c.password))
        << writer.error;
  const std::string archive = temp.file("out.zip");
  ASSERT_TRUE(writer.save(archive)) << writer.error;

  for (const CASE &c : cases) {
    const std::string into = temp.file(std::string("right/") + c.name);
    // Each entry is extracted on its own with its own password, an empty -P string for the plain
    // ones; unzip recreates the entry's folders under right.
    EXPECT_EQ(run_program(UNZIP, {"-qq", "-P", c.password, archive, c.name,
                                  "-d", temp.file("right")}),
              0)
        << c.name;
    // A missing file reads as no bytes, so this also catches an entry that was never written,
    // except the empty one.
    EXPECT_EQ(file_bytes(into), sample(c.size)) << c.name;
  }
  // With a wrong password the protected entries are refused and not written;
  // the plain ones still come out.
  EXPECT_NE(run_program(UNZIP, {"-qq", "-P", "wrong", archive, "-d",
                                temp.file("wrong")}),
            0);
  // Only the entries without a password may exist under wrong.
  for (const CASE &c : cases)
    EXPECT_EQ(
        std::filesystem::exists(temp.file(std::string("wrong/") + c.name)),
        c.password[0] == '\0')
        << c.name;
}

TEST(ZipWriterTest, RefusesNamesItCannotStore) {
  ZIP_WRITER writer;
  // An empty name and a 70000-byte name, too long for the 16-bit name length of a zip entry, are
  // both refused.
  EXPECT_FALSE(writer.add("", sample(3), ZIP_METHOD::STORED));
  EXPECT_FALSE(
      writer.add(std::string(70000, 'n'), sample(3), ZIP_METHOD::STORED));
  EXPECT_FALSE(writer.error.empty());
  // Nothing was added: the archive is only its end record.
  EXPECT_EQ(writer.finish().size(), 22u);
}

TEST(ZipWriterTest, ProgramPacksFilesFromAFolder) {
  scratch_folder temp;
  std::filesystem::create_directories(temp.file("data/Levels"));
  temp.write("data/Levels/level_1.xml", "<level/>");
  temp.write("pw", "s3cret\n");
  const std::string archive = temp.file("Levels");
  // With -C the entry names are relative to the data folder; the password file ends in a newline,
  // and unzip accepting s3cret shows the newline is not part of the password.
  ASSERT_EQ(run_program(ZIPWRITER_PROGRAM,
                        {"-C", temp.file("data"), "--password-file",
                         temp.file("pw"), archive, "Levels/level_1.xml"}),
            0);
  ASSERT_EQ(run_program(UNZIP, {"-qq", "-P", "s3cret", archive, "-d",
                                temp.file("out")}),
            0);
  EXPECT_EQ(file_bytes(temp.file("out/Levels/level_1.xml")),
            file_bytes(temp.file("data/Levels/level_1.xml")));

  // Names that would leave the archive's tree, and missing files, fail.
  for (const char *name :
       {"../data/Levels/level_1.xml", "/etc/passwd", "Levels/missing.xml"})
    EXPECT_EQ(run_program(ZIPWRITER_PROGRAM, {"-C", temp.file("data"),
                                              temp.file("bad.zip"), name}),
              1)
        << name;
  // A failed run must leave no partial archive behind.
  EXPECT_FALSE(std::filesystem::exists(temp.file("bad.zip")));
}

} // namespace
} // namespace zipwriter
