// The field viewer run as a program over the showcase level.
#include <gtest/gtest.h>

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
