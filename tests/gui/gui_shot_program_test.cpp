// The gui_shot program end to end: the gallery written as a PNG of the
// screen's size, and usage errors. Needs a display (label gl).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/xs_image.hpp"
#include "tools/scratch_folder.hpp"

namespace {

// This folder is passed to the program as --data and holds gallery.xml.
const std::string DATA = FLUMARA_TEST_DATA_DIR "/gui";

TEST(GuiShotProgram, WritesTheGalleryAtEitherWidth) {
  tool_tests::scratch_folder out;
  // Both widths are accepted; each PNG must come out at that width and 768 high.
  for (const char *width : {"1024", "1366"}) {
    const std::string png = out.file(std::string("gallery_") + width + ".png");
    // Exit code 0 means success. The output path comes last, after the layout.
    ASSERT_EQ(tool_tests::run_program(GUI_SHOT_PROGRAM,
                                      {"--data", DATA, "--width", width,
                                       DATA + "/gallery.xml", png}),
              0)
        << width;
    std::ifstream file(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    VEX::XS_IMAGE image;
    ASSERT_TRUE(VEX::decode_png(bytes.data(), bytes.size(), image)) << width;
    EXPECT_EQ(image.width, std::stoi(width));
    EXPECT_EQ(image.height, 768);
  }
}

// On a decode failure the test records a non-fatal failure and returns the image as it stands.
VEX::XS_IMAGE read_png(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  VEX::XS_IMAGE image;
  EXPECT_TRUE(VEX::decode_png(bytes.data(), bytes.size(), image)) << path;
  return image;
}

TEST(GuiShotProgram, InputStepsDragThePanelBeforeTheShot) {
  // The gallery's panel 35 (360 x 240) starts centred at (840, 640); a
  // press on it and a move by (-20, -30) drag it there, so its lower right
  // corner no longer covers (1005, 745).
  tool_tests::scratch_folder out;
  const std::string still = out.file("still.png"),
                    moved = out.file("moved.png");
  // The shot taken with no input steps is the reference.
  ASSERT_EQ(
      tool_tests::run_program(GUI_SHOT_PROGRAM,
                              {"--data", DATA, DATA + "/gallery.xml", still}),
      0);
  // The steps run in the order given: pointer to the panel's centre (840, 640), press, move to
  // (820, 610), which is (-20, -30), then release. The layout and the output path follow.
  ASSERT_EQ(tool_tests::run_program(
                GUI_SHOT_PROGRAM,
                {"--data", DATA, "--move", "840", "640", "--press", "--move",
                 "820", "610", "--release", DATA + "/gallery.xml", moved}),
            0);
  const VEX::XS_IMAGE before = read_png(still), after = read_png(moved);
  ASSERT_EQ(before.width, 1024);
  ASSERT_EQ(after.width, 1024);
  // The offset of the red byte of pixel (1005, 745) in a 1024-wide RGBA buffer is (745 x 1024 +
  // 1005) x 4.
  const size_t at = (size_t(745) * 1024 + 1005) * 4;
  EXPECT_GT(before.pixels[at], 120) << "wood before the drag";
  EXPECT_LT(after.pixels[at], 60) << "the dark screen after it";
}

// Exit code 2 marks a usage error: no --data, width 800, or a --move with one number. Exit code 1
// marks a layout file that does not exist.
TEST(GuiShotProgram, RefusesBadUsageAndMissingInput) {
  tool_tests::scratch_folder out;
  const std::string png = out.file("x.png");
  EXPECT_EQ(tool_tests::run_program(GUI_SHOT_PROGRAM, {DATA + "/gallery.xml"}),
            2);
  EXPECT_EQ(tool_tests::run_program(
                GUI_SHOT_PROGRAM,
                {"--data", DATA, "--width", "800", DATA + "/gallery.xml", png}),
            2);
  EXPECT_EQ(tool_tests::run_program(
                GUI_SHOT_PROGRAM, {"--data", DATA, DATA + "/missing.xml", png}),
            1);
  EXPECT_EQ(tool_tests::run_program(
                GUI_SHOT_PROGRAM,
                {"--data", DATA, DATA + "/gallery.xml", "--move", "5", png}),
            2)
      << "a move without both numbers";
  // After all four failed runs, the scratch folder still holds no file.
  EXPECT_TRUE(out.names().empty()) << "nothing written on a failure";
}

} // namespace
