/*
 * Tests of letterbox_for and the mouse mapping of XC_MAIN_WINDOW. The logical picture is scaled
 * evenly to fit the desktop and centred, and the tests check the scale, the offsets, the clip
 * rectangle and the share of the desktop the picture covers. Screen points are then expected to
 * map back into logical pixels.
 */
#include "platform/xs_letterbox.hpp"

#include <gtest/gtest.h>

#include "platform/xc_main_window.hpp"

using namespace VEX;

TEST(Letterbox, TableOfDesktops) {
  struct Case {
    int32_t dw, dh, lw, lh;
    float scale, ox, oy;
    int32_t clip[4];
    float picture_x, picture_y;
  };
  // Trace for the first row: scale is min(1920/1024, 1080/768) = 1.40625, so the picture is 1440
  // wide. That gives an offset of (1920-1440)/2 = 240 and picture_x = 1440/1920 = 0.75. The
  // 2048x1536 row has no bars but still is not identity.
  const Case cases[] = {
      {1920, 1080, 1024, 768, 1.40625f, 240, 0, {240, 0, 1680, 1080}, 0.75f, 1},
      {1366, 768, 1024, 768, 1.0f, 171, 0, {171, 0, 1195, 768}, 0.7496340f, 1},
      {1280, 1024, 1024, 768, 1.25f, 0, 32, {0, 32, 1280, 992}, 1, 0.9375f},
      {2048, 1536, 1024, 768, 2.0f, 0, 0, {0, 0, 2048, 1536}, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh);
    const XS_LETTERBOX box = letterbox_for(c.dw, c.dh, c.lw, c.lh);
    EXPECT_FALSE(box.identity);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offset_x, c.ox);
    EXPECT_FLOAT_EQ(box.offset_y, c.oy);
    EXPECT_EQ(box.clip_left, c.clip[0]);
    EXPECT_EQ(box.clip_top, c.clip[1]);
    EXPECT_EQ(box.clip_right, c.clip[2]);
    EXPECT_EQ(box.clip_bottom, c.clip[3]);
    EXPECT_NEAR(box.picture_x, c.picture_x, 1e-6);
    EXPECT_NEAR(box.picture_y, c.picture_y, 1e-6);
  }
}

TEST(Letterbox, LogicalSizeOfTheDesktopMapsNothing) {
  const XS_LETTERBOX box = letterbox_for(1024, 768, 1024, 768);
  EXPECT_TRUE(box.identity);
  EXPECT_EQ(box.scale, 1.0f);
  EXPECT_EQ(box.offset_x, 0.0f);
  EXPECT_EQ(box.picture_x, 1.0f);
}

TEST(Letterbox, FullScreenWindowMapsTheMouseIntoThePicture) {
  XC_MAIN_WINDOW window(1920, 1080);
  window.set_mode(1024, 768, true, true);
  // The corner maps to (1679-240)/1.40625 ≈ 1023.3 and 1079/1.40625 ≈ 767.3, so results are cut
  // down to whole pixels. The centre maps to exactly 512, 384.
  const int32_t points[][4] = {
      {240, 0, 0, 0}, {1679, 1079, 1023, 767}, {960, 540, 512, 384}};
  for (const auto &p : points) {
    int32_t x = -1, y = -1;
    window.screen_to_game(p[0], p[1], x, y);
    EXPECT_EQ(x, p[2]);
    EXPECT_EQ(y, p[3]);
    EXPECT_EQ(window.screen_to_game_point(XS_POINT(p[0], p[1])),
              XS_POINT(p[2], p[3]));
  }
  int32_t w = 0, h = 0;
  // The desktop size is expected to match the one the window was constructed with.
  get_desktop_size(w, h);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 1080);
  EXPECT_EQ(get_desktop_size().x, 1920);
}

TEST(Letterbox, WindowedAndUnflaggedFullScreen) {
  XC_MAIN_WINDOW window(1920, 1080);
  // Windowed mode maps screen points to game points unchanged.
  window.set_mode(1024, 768, false, true);
  int32_t x = 0, y = 0;
  window.screen_to_game(300, 200, x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  // Full screen never changes the display mode, so the picture is always
  // letterboxed there and the mouse follows it, flag or not.
  window.set_mode(1024, 768, true, false);
  window.screen_to_game(240, 0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}
