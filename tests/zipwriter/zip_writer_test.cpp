/*
 * Checks the zip writer against unzip through the platform test support, whose run_program takes
 * the whole command line and returns the exit code along with the captured output. Archives built
 * in memory with ZIP_WRITER, and by the zipwriter program, are read back with unzip -p, which
 * streams an entry to standard output, so no extracted files are needed. Entries cover stored and
 * deflated methods, with and without a password, including one-byte, empty and 70000-byte entries.
 * The writer must also refuse names it cannot store, and the program must refuse paths outside its
 * base folder as well as missing files.
 */
#include <gtest/gtest.h>

#include "platform/test_support.hpp"
#include "zip_writer.hpp"

namespace zipwriter {
namespace {

using test_support::bytes_of;
using test_support::run_program;
using test_support::TEMP_FOLDER;

// Compressible text and bytes of every value, so both methods and the cipher
// see more than plain ASCII.
std::vector<uint8_t> sample(size_t size) {
  std::vector<uint8_t> data;
  for (size_t i = 0; i < size; ++i)
    data.push_back(static_cast<uint8_t>(i % 7 == 0 ? i : 'a' + i % 3));
  return data;
}

TEST(ZipWriterTest, DebiansUnzipReadsEveryKindOfEntry) {
  TEMP_FOLDER temp;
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
  const std::string archive = temp / "out.zip";
  ASSERT_TRUE(writer.save(archive));

  for (const CASE &c : cases) {
    const test_support::RUN_RESULT read =
        run_program({"unzip", "-P", c.password, "-p", archive, c.name});
    EXPECT_EQ(read.exit_code, 0) << c.name;
    EXPECT_EQ(bytes_of(read.output), sample(c.size)) << c.name;
  }
  // A wrong password is refused for the protected entries only.
  const test_support::RUN_RESULT wrong =
      run_program({"unzip", "-P", "wrong", "-t", archive});
  EXPECT_NE(wrong.exit_code, 0);
  EXPECT_NE(wrong.output.find("plain_stored.bin"), std::string::npos);
  EXPECT_NE(wrong.output.find("incorrect password"), std::string::npos);
}

TEST(ZipWriterTest, RefusesNamesItCannotStore) {
  ZIP_WRITER writer;
  // An empty name and a 70000-byte name, too long for the 16-bit name length of a zip entry, are
  // both refused and leave a message in error.
  EXPECT_FALSE(writer.add("", sample(3), ZIP_METHOD::STORED));
  EXPECT_FALSE(
      writer.add(std::string(70000, 'n'), sample(3), ZIP_METHOD::STORED));
  EXPECT_FALSE(writer.error.empty());
  // Nothing was added: the archive is only the end record.
  EXPECT_EQ(writer.finish().size(), 22u);
}

TEST(ZipWriterTest, ProgramPacksFilesFromAFolder) {
  TEMP_FOLDER temp;
  test_support::write_file(temp / "data/Levels/level_1.xml", "<level/>");
  test_support::write_file(temp / "pw", "s3cret\n");
  const std::string archive = temp / "Levels";
  // With -C the entry names are relative to the data folder; the password file ends in a newline,
  // and reading back with s3cret shows the newline is not part of the password.
  const test_support::RUN_RESULT made =
      run_program({ZIPWRITER_PROGRAM, "-C", temp / "data", "--password-file",
                   temp / "pw", archive, "Levels/level_1.xml"});
  ASSERT_EQ(made.exit_code, 0);
  const test_support::RUN_RESULT read = run_program(
      {"unzip", "-P", "s3cret", "-p", archive, "Levels/level_1.xml"});
  // The entry comes back byte for byte.
  EXPECT_EQ(read.output, "<level/>");

  // Names that would leave the archive's tree, and missing files, fail.
  for (const char *name :
       {"../data/Levels/level_1.xml", "/etc/passwd", "Levels/missing.xml"})
    EXPECT_EQ(run_program({ZIPWRITER_PROGRAM, "-C", temp / "data",
                           temp / "bad.zip", name})
                  .exit_code,
              1)
        << name;
}

} // namespace
} // namespace zipwriter
