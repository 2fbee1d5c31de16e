// The field viewer run as a program over the showcase level.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "fieldview/tool_field_host.hpp"
#include "levelcheck/level_check.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xs_image.hpp"

namespace {

using field_view_test::SYNTHETIC_ATLAS;

const std::string CASES = FIELDVIEW_CASES;

class FieldView : public VEX::RecordingRenderer {
protected:
  // Runs the viewer with the arguments; its exit status.
  int run(const std::string &arguments) {
    const std::string command = std::string(FIELDVIEW_TOOL) + " " + arguments +
                                " > " + files.temp.file("out.txt") + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The showcase played to the level time, with further options.
  int run_showcase(const std::string &png, const std::string &options) {
    return run(CASES + "/showcase.xml --solution " + CASES +
               "/showcase.solution --time 3000 --data " + files.temp.path() +
               " --out " + png + " " + options);
  }
  // Q of the report's "Q quads".
  int32_t quads() {
    const std::string text = output();
    const size_t end = text.find(" quads");
    const size_t start = text.rfind(' ', end - 1);
    return end == std::string::npos ? -1 : std::atoi(text.c_str() + start + 1);
  }
  std::string output() {
    std::ifstream in(files.temp.file("out.txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool read_frame(const std::string &path, VEX::XS_IMAGE &frame) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    return VEX::decode_png(bytes.data(), bytes.size(), frame);
  }
  uint32_t colour_at(const VEX::XS_IMAGE &frame, int32_t x, int32_t y) {
    const uint8_t *p =
        &frame.pixels[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
    return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  // Filtering may move a channel by a few steps.
  static bool near(uint32_t got, uint32_t want) {
    for (int shift = 0; shift <= 16; shift += 8)
      if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) >
          3)
        return false;
    return true;
  }

  field_view_test::FIELD_TEST_DATA files;
};

TEST_F(FieldView, DrawsTheShowcaseWithFlatColourData) {
  // Kept for a reviewer in the test's build folder; mounting the data
  // changes the current folder.
  const std::filesystem::path kept =
      std::filesystem::current_path() / "showcase.png";
  files.mount(*renderer);
  const std::string png = files.temp.file("showcase.png");
  ASSERT_EQ(run_showcase(png, ""), 0) << output();
  EXPECT_NE(output().find(png + ": 1024x768, "), std::string::npos) << output();
  VEX::XS_IMAGE frame;
  ASSERT_TRUE(read_frame(png, frame));
  EXPECT_EQ(frame.width, 1024);
  EXPECT_EQ(frame.height, 768);
  // The 6 x 8 field stands centred with its top row at y 210, so cell
  // (2, 3) spans x 462-511, y 360-409: an empty cell shows the level's tile
  // (without a configuration the first tile theme), a placed straight its
  // body beside the channel the water fills by 3 s, and the wall block at
  // (4..5, 3..4) its pieces, one in each quarter of a cell.
  EXPECT_TRUE(near(colour_at(frame, 600, 300),
                   SYNTHETIC_ATLAS::colour_of("main_elements_tiles_tile1_1")));
  EXPECT_TRUE(near(colour_at(frame, 487, 395),
                   SYNTHETIC_ATLAS::colour_of("main_elements_pipes_pipe5")));
  EXPECT_TRUE(near(colour_at(frame, 485, 378),
                   SYNTHETIC_ATLAS::colour_of("main_elements_water_1_1")));
  EXPECT_TRUE(
      near(colour_at(frame, 581, 389),
           SYNTHETIC_ATLAS::colour_of("main_elements_obstacles_obstacle3_3")));
  std::filesystem::copy_file(png, kept,
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(FieldView, TheGridAddsALineForEveryBorderAndTheWideScreenIsWider) {
  files.mount(*renderer);
  const std::string png = files.temp.file("frame.png");
  ASSERT_EQ(run_showcase(png, ""), 0) << output();
  const int32_t plain = quads();
  ASSERT_EQ(run_showcase(png, "--grid"), 0) << output();
  // 7 vertical and 9 horizontal lines; the data has no font for labels.
  // Only with the same side walls in both runs, whenever they run.
  EXPECT_EQ(quads(), plain + 16) << output();
  ASSERT_EQ(run_showcase(png, "--width 1366"), 0) << output();
  VEX::XS_IMAGE frame;
  ASSERT_TRUE(read_frame(png, frame));
  EXPECT_EQ(frame.width, 1366);
  EXPECT_TRUE(near(colour_at(frame, 487 + 171, 395),
                   SYNTHETIC_ATLAS::colour_of("main_elements_pipes_pipe5")));
}

// On the game's own data the frame shows grass on the empty cells, the
// copper of the laid pipes and the blue of the water in their channel (a
// black or empty frame shows none of them); the viewer names the folder it
// read.
TEST_F(FieldView, DrawsTheShowcaseWithTheGamesData) {
  const std::string png = files.temp.file("shipped.png");
  ASSERT_EQ(run(CASES + "/showcase.xml --solution " + CASES +
                "/showcase.solution --time 3000 --data " +
                FLUMARA_RESOURCES_DIR + " --out " + png),
            0)
      << output();
  EXPECT_NE(output().find(std::string("data: ") + FLUMARA_RESOURCES_DIR + "\n"),
            std::string::npos)
      << output();
  VEX::XS_IMAGE frame;
  ASSERT_TRUE(read_frame(png, frame));
  const auto channels = [&](int32_t x, int32_t y) {
    const uint32_t c = colour_at(frame, x, y);
    return std::array<int, 3>{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF),
                              int(c & 0xFF)};
  };
  // A grass tile right of the pipe: green leads.
  const auto [tr, tg, tb] = channels(600, 300);
  EXPECT_TRUE(tg > 100 && tg > tr + 20 && tg > tb + 20)
      << tr << "," << tg << "," << tb;
  // The water in the straight's channel: blue leads.
  const auto [wr, wg, wb] = channels(487, 380);
  EXPECT_TRUE(wb > 150 && wb > wr + 40 && wb >= wg)
      << wr << "," << wg << "," << wb;
  // The pipe's copper body beside the channel: red, then green, then blue.
  const auto [pr, pg, pb] = channels(470, 378);
  EXPECT_TRUE(pr > 150 && pr > pg + 40 && pg > pb)
      << pr << "," << pg << "," << pb;
}

// The data folder: the one holding Resources/ or Resources/ itself; an
// empty Resources/ is no data, whether nested in the real one (passed
// over) or the only one (the viewer fails and says which it found).
TEST_F(FieldView, TheDataFolderIsOneThatHoldsData) {
  files.mount(*renderer);
  const std::string real = files.temp.path() + "/Resources";
  const std::string empty = files.temp.path() + "/empty";
  std::filesystem::create_directories(real + "/Resources");
  std::filesystem::create_directories(empty + "/Resources");
  const struct {
    std::string given;
    int status;
    std::string said;
  } cases[] = {
      {files.temp.path(), 0, "data: " + real + "\n"},
      {real, 0, "data: " + real + "\n"},
      {real + "/", 0, "data: " + real + "\n"},
      {empty, 1, "the data folder \"" + empty + "/Resources\" holds no data"},
      {empty + "/Resources", 1,
       "the data folder \"" + empty + "/Resources\" holds no data"},
      {files.temp.path() + "/none", 1, "no data folder at"},
  };
  for (const auto &c : cases) {
    const std::string png = files.temp.file("data.png");
    std::filesystem::remove(png);
    EXPECT_EQ(run(CASES + "/showcase.xml --time 0 --data " + c.given +
                  " --out " + png),
              c.status)
        << c.given << "\n"
        << output();
    EXPECT_NE(output().find(c.said), std::string::npos) << c.given << "\n"
                                                        << output();
    EXPECT_EQ(std::filesystem::exists(png), c.status == 0) << c.given;
    VEX::XS_IMAGE frame;
    if (c.status == 0 && read_frame(png, frame)) {
      EXPECT_TRUE(
          near(colour_at(frame, 600, 300),
               SYNTHETIC_ATLAS::colour_of("main_elements_tiles_tile1_1")))
          << c.given << ": the data's tile";
    }
  }
}

// A level that scrolls sideways and is wider than the narrow screen is
// solved at either width: on the wide screen the field scrolls less, so the
// last placements are clicked right of x 1024, where the screen still is.
TEST_F(FieldView, AWideSidewaysLevelIsSolvedAtEitherWidth) {
  files.mount(*renderer);
  for (const char *width : {"1024", "1366"}) {
    SCOPED_TRACE(width);
    const std::string png = files.temp.file(std::string("wide_") + width);
    EXPECT_EQ(run(CASES + "/wide_sideways.xml --solution " + CASES +
                  "/wide_sideways.solution --time 3000 --data " +
                  files.temp.path() + " --width " + width + " --out " + png),
              0)
        << output();
    EXPECT_TRUE(std::filesystem::exists(png));
  }
}

TEST_F(FieldView, ALevelThatDoesNotLoadExitsWithoutAFile) {
  const std::string broken = files.temp.file("broken.xml");
  std::ofstream(broken) << "<level fieldWidth='5'";
  const std::string png = files.temp.file("broken.png");
  EXPECT_EQ(run(broken + " --out " + png), 1);
  EXPECT_NE(output().find("parse:"), std::string::npos) << output();
  EXPECT_FALSE(std::filesystem::exists(png));
}

// The field viewer draws level n of a file named "level_<n>.xml" with its
// world's themes; other names count as no level number.
TEST(FieldViewLevelNumber, ComesFromALevelFileNameElseIsNone) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"level_1.xml", 1},          {"data/levels/level_45.xml", 45},
      {"/tmp/x/level_20.xml", 20}, {"showcase.xml", 0},
      {"level_.xml", 0},           {"level_07.xml", 0},
      {"level_3.xml.bak", 0},      {"level_-3.xml", 0},
      {"level_99999.xml", 0},      {"my_level_3.xml", 0}};
  for (const auto &[path, number] : cases)
    EXPECT_EQ(levelcheck::level_number_of(path), number) << path;
}

} // namespace
