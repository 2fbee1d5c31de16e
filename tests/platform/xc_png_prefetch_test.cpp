// Pictures decoded on a thread are handed out once each, exactly as decoded;
// a file that could not be read or decoded is left to the caller.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_fixtures.hpp"
#include "platform/xc_png_prefetch.hpp"
#include "platform/xs_thread.hpp"
#include "tools/scratch_folder.hpp"

using namespace VEX;

namespace {

XS_IMAGE picture(int32_t width, int32_t height, uint8_t shade) {
  XS_IMAGE image;
  image.width = width;
  image.height = height;
  for (int32_t i = 0; i < width * height; ++i)
    image.pixels.insert(image.pixels.end(), {shade, uint8_t(i), 7, 255});
  return image;
}

TEST(PngPrefetch, HandsOutEachDecodedPictureOnce) {
  tool_tests::scratch_folder folder;
  const XS_IMAGE small = picture(3, 2, 10), wide = picture(40, 5, 200);
  file_fixtures::write_file(folder.file("small.png"), encode_png(small));
  file_fixtures::write_file(folder.file("wide.png"), encode_png(wide));
  folder.write("broken.png", "\x89PNG not really");

  XC_PNG_PREFETCH prefetch;
  ASSERT_TRUE(
      prefetch.start({folder.file("small.png"), folder.file("wide.png"),
                      folder.file("broken.png"), folder.file("missing.png")}));
  EXPECT_FALSE(prefetch.start({folder.file("small.png")})) << "started twice";

  XS_IMAGE taken;
  ASSERT_TRUE(prefetch.take(folder.file("wide.png"), taken));
  EXPECT_EQ(taken.width, 40);
  EXPECT_EQ(taken.height, 5);
  EXPECT_EQ(taken.pixels, wide.pixels);
  ASSERT_TRUE(prefetch.take(folder.file("small.png"), taken));
  EXPECT_EQ(taken.pixels, small.pixels);

  const std::string refused[] = {"small.png", "broken.png", "missing.png",
                                 "never-asked.png"};
  for (const std::string &name : refused)
    EXPECT_FALSE(prefetch.take(folder.file(name), taken)) << name;
}

// A large picture in the folder, a hundred times over: a list whose thread
// surely still decodes when start answers.
std::vector<std::string> long_list(tool_tests::scratch_folder &folder) {
  file_fixtures::write_file(folder.file("big.png"),
                            encode_png(picture(512, 512, 1)));
  return std::vector<std::string>(100, folder.file("big.png"));
}

// Destroyed while its thread still decodes: it waits for the thread, which
// writes into it.
TEST(PngPrefetch, DroppedUntakenWhileDecoding) {
  tool_tests::scratch_folder folder;
  {
    XC_PNG_PREFETCH prefetch;
    ASSERT_TRUE(prefetch.start(long_list(folder)));
  }
  EXPECT_TRUE(running_threads().empty());
}

// A fork while the thread decodes (the window system's start may launch a
// D-Bus session) waits for the decoding to end: the child must not inherit
// the locks the thread holds.
TEST(PngPrefetch, AForkWaitsUntilTheDecodingEnds) {
  tool_tests::scratch_folder folder;
  XC_PNG_PREFETCH prefetch;
  ASSERT_TRUE(prefetch.start(long_list(folder)));
  const pid_t child = fork();
  if (child == 0)
    _exit(0);
  EXPECT_TRUE(running_threads().empty()) << "decoding through the fork";
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  XS_IMAGE taken;
  EXPECT_TRUE(prefetch.take(folder.file("big.png"), taken));
}

} // namespace
