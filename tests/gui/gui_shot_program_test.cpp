// The gui_shot program end to end: the gallery written as a PNG of the
// screen's size, and usage errors. Needs a display (label gl).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/xs_image.hpp"
#include "tools/scratch_folder.hpp"

namespace {

const std::string DATA = FLUMARA_TEST_DATA_DIR "/gui";

TEST(GuiShotProgram, WritesTheGalleryAtEitherWidth) {
  tool_tests::scratch_folder out;
  for (const char *width : {"1024", "1366"}) {
    const std::string png = out.file(std::string("gallery_") + width + ".png");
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
  EXPECT_TRUE(out.names().empty()) << "nothing written on a failure";
}

} // namespace
