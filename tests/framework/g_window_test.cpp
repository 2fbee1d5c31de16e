// Windows from their files, and their effects at a fixed frame time: where
// they start, end and stand, the fade, unknown effects, slides, re-layout
// for a new screen width, and the order of their hooks.
#include <gtest/gtest.h>

#include <cmath>

#include "resources/comma_locale.hpp"
#include "resources/g_sprite.hpp"
#include "window_fixture.hpp"

namespace framework_tests {
namespace {

using namespace VEX_GF;

// Each row pairs a window file's attributes with what the window must read from them. The empty
// row shows the defaults, with the target in the middle of the 1024 by 768 screen. Effect names
// must match exactly, so 'sh_fade' and 'Wobble' read as SH_UNKNOWN. Layer '-1' wraps to
// 4294967295.
TEST_F(WindowTest, WindowFileAttributes) {
  struct ROW {
    std::string attributes;
    std::string name;
    uint32_t layer;
    bool modal;
    int32_t open, close, pos;
    float time_show;
    float target_x, target_y;
  };
  // The lower-case 'pos_in_pix' reads as POS_RELATIVE, so '0.25 0.5' lands at 256, 384.
  // POS_MIDDLE_SCREEN ignores _position, and POS_IN_PIX with no position stands at 0, 0. _modal
  // takes 'yes' and 'True' as true and '0' as false.
  const std::vector<ROW> rows = {
      {"", "gWindow", 0, false, SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN,
       0.5f, 512, 384},
      {"_name='Pause' layer='-1' _modal='yes' _typeOpen='SH_FADE' "
       "_typeClose='SH_MOMENTAL' _timeShow='0.25'",
       "Pause", 4294967295u, true, SH_FADE, SH_MOMENTAL, POS_MIDDLE_SCREEN,
       0.25f, 512, 384},
      {"layer='7' _modal='0' _typeOpen='sh_fade' _typeClose='Wobble' "
       "_typePos='POS_IN_PIX' _position='100 200'",
       "gWindow", 7, false, SH_UNKNOWN, SH_UNKNOWN, POS_IN_PIX, 0.5f, 100, 200},
      {"_typePos='pos_in_pix' _position='0.25 0.5'", "gWindow", 0, false,
       SH_MOVE_DOWN, SH_MOVE_DOWN, POS_RELATIVE, 0.5f, 256, 384},
      {"_typePos='POS_MIDDLE_SCREEN' _position='10 20' _modal='True'",
       "gWindow", 0, true, SH_MOVE_DOWN, SH_MOVE_DOWN, POS_MIDDLE_SCREEN, 0.5f,
       512, 384},
      {"_typePos='POS_IN_PIX'", "gWindow", 0, false, SH_MOVE_DOWN, SH_MOVE_DOWN,
       POS_IN_PIX, 0.5f, 0, 0},
  };
  // It stays in force for the whole loop, so every row's numbers, such as _timeShow='0.25', are
  // read while it holds.
  resource_tests::COMMA_LOCALE comma;
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.attributes);
    const auto window = window_of("<window " + row.attributes + "/>");
    EXPECT_EQ(window->get_name(), row.name);
    EXPECT_EQ(window->get_layer(), row.layer);
    EXPECT_EQ(window->is_modal(), row.modal);
    EXPECT_EQ(window->get_type_open(), row.open);
    EXPECT_EQ(window->get_type_close(), row.close);
    EXPECT_EQ(window->get_type_pos(), row.pos);
    EXPECT_FLOAT_EQ(window->get_time_show(), row.time_show);
    EXPECT_FLOAT_EQ(window->get_target().position.x, row.target_x);
    EXPECT_FLOAT_EQ(window->get_target().position.y, row.target_y);
    // A window fresh from its file is closed, and with no background element it has no background
    // sprite.
    EXPECT_FALSE(window->is_open());
    EXPECT_EQ(window->get_background(), nullptr);
  }
  // A null node still gives the defaults, and the centred target keeps its x as the fraction 0.5.
  TEST_WINDOW defaults{pugi::xml_node()};
  EXPECT_EQ(defaults.get_name(), "gWindow");
  EXPECT_FLOAT_EQ(defaults.get_target().auto_x, 0.5f);
}

// Colours read as alpha, red, green, blue, so '0 255 0 0' packs to 0x00FF0000. The sprite takes
// SIZE as its width and height and stands at the screen's middle, 512, 384.
TEST_F(WindowTest, TheBackgroundIsCentredSizedAndTinted) {
  const auto window = window_of(
      "<window><background START_COLOR='0 255 0 0' END_COLOR='255 255 0 0' "
      "SIZE='200 100'>pictures/back.png</background></window>");
  G_SPRITE *back = window->get_background();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->get_file(), "pictures/back.png");
  EXPECT_EQ(back->get_width(), 200.0f);
  EXPECT_EQ(back->get_height(), 100.0f);
  EXPECT_EQ(back->get_vertex_color(0), 0x00FF0000u);
  EXPECT_EQ(window->get_end_color().get(), 0xFFFF0000u);
  EXPECT_EQ(back->get_transform()->position.x, 512.0f);
  EXPECT_EQ(back->get_transform()->position.y, 384.0f);

  // A colour with only three numbers is not taken, so the start colour stays opaque white.
  const auto partial = window_of(
      "<window><background START_COLOR='1 2 3'>b.png</background></window>");
  EXPECT_EQ(partial->get_start_color().get(), 0xFFFFFFFFu);
}

// Each row gives, in pixels, where the effect starts and ends. The centred default starts at y
// -0.6 x 768 = -460.8. A relative window using SH_MOVE_RIGHT mirrors its x fraction from 0.25 to
// -0.25, so it starts at -256. The last pixel row starts at 100 + 1024 = 1124 and ends at 200 +
// 768 = 968.
TEST_F(WindowTest, EffectTransformsFromFractionsAndPixels) {
  struct ROW {
    std::string attributes;
    float start_x, start_y, end_x, end_y;
  };
  const std::vector<ROW> rows = {
      // Centred: comes down from fractions (0.5, -0.6), leaves to (0.5, 1).
      {"", 512, -0.6f * 768, 512, 768},
      {"_typePos='POS_IN_PIX' _position='100 200' _typeOpen='SH_MOVE_RIGHT' "
       "_typeClose='SH_MOVE_LEFT'",
       -130, 200, -130, 200},
      {"_typePos='POS_IN_PIX' _position='100 200' _typeClose='SH_MOVE_UP'", 100,
       -250, 100, -250},
      {"_typePos='POS_RELATIVE' _position='0.25 0.5' "
       "_typeOpen='SH_MOVE_RIGHT' _typeClose='SH_MOVE_LEFT'",
       -256, 384, -256, 384},
      {"_typePos='POS_RELATIVE' _position='0.25 0.5' _typeOpen='SH_MOVE_UP' "
       "_typeClose='SH_MOVE_RIGHT'",
       256, 768, 512, 384},
      // Pixel windows leave by a whole screen where the file gives no rule.
      {"_typePos='POS_IN_PIX' _position='100 200' _typeOpen='SH_MOVE_LEFT' "
       "_typeClose='SH_MOVE_DOWN'",
       1124, 200, 100, 968},
      {"_typeOpen='SH_FADE' _typeClose='odd'", 512, 384, 512, 384},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.attributes);
    const auto window = window_of("<window " + row.attributes + "/>");
    EXPECT_NEAR(window->get_start().position.x, row.start_x, 1e-3);
    EXPECT_NEAR(window->get_start().position.y, row.start_y, 1e-3);
    EXPECT_NEAR(window->get_end().position.x, row.end_x, 1e-3);
    EXPECT_NEAR(window->get_end().position.y, row.end_y, 1e-3);
    // No update has run yet, so the window still stands where its opening effect begins.
    EXPECT_NEAR(x_of(*window), row.start_x, 1e-3) << "stands at its start";
    EXPECT_NEAR(y_of(*window), row.start_y, 1e-3);
  }
  const auto relative =
      window_of("<window _typePos='POS_RELATIVE' _position='0.25 0.5' "
                "_typeOpen='SH_MOVE_RIGHT'/>");
  // The start keeps fractions as well as pixels: x is mirrored and y stays at 0.5.
  EXPECT_FLOAT_EQ(relative->get_start().auto_x, -0.25f);
  EXPECT_FLOAT_EQ(relative->get_start().auto_y, 0.5f);
}

// The default window uses SH_MOVE_DOWN both ways over 0.5 s, and the open hooks run at once inside
// open(). After 12 frames the window is between its start and the centre. Twenty-five frames in
// all bring it to ANIM_OPENED with a single opened event.
TEST_F(WindowTest, OpeningAndClosingRunTheirCourseAtAFixedFrameTime) {
  const auto window = window_of("<window/>");
  window->load_resources();
  window->open();
  EXPECT_EQ(window->get_animation(), ANIM_OPENING);
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"load", "open_begin", "open"}));
  frames(*window, 12);
  EXPECT_GT(y_of(*window), -0.6f * 768);
  EXPECT_LT(y_of(*window), 384.0f);
  frames(*window, 13);
  EXPECT_EQ(window->get_animation(), ANIM_OPENED);
  EXPECT_EQ(window->count("opened"), 1);
  // The move takes its start on its first tick and lands one frame later.
  window->update();
  EXPECT_FLOAT_EQ(x_of(*window), 512.0f);
  EXPECT_FLOAT_EQ(y_of(*window), 384.0f);

  window->open();
  EXPECT_EQ(window->count("open_begin"), 1) << "an open window stays as is";

  // close() clears is_open at once while the close effect still runs. Twenty-four updates return
  // WINDOW_UPDATE_CONTINUE without a closed event. The 25th update returns WINDOW_UPDATE_CLOSED,
  // fires closed once and puts the window back at its start.
  window->close();
  EXPECT_FALSE(window->is_open());
  EXPECT_EQ(window->update(), WINDOW_UPDATE_CONTINUE);
  frames(*window, 23);
  EXPECT_EQ(window->count("closed"), 0);
  EXPECT_GT(y_of(*window), 700.0f) << "on its way to (0.5, 1.0)";
  EXPECT_EQ(window->update(), WINDOW_UPDATE_CLOSED);
  EXPECT_EQ(window->count("closed"), 1);
  EXPECT_EQ(window->get_animation(), ANIM_IDLE);
  EXPECT_NEAR(y_of(*window), -0.6f * 768, 1e-3) << "back at its start";
}

// The alpha goes from 0 to 255. Halfway, after 13 of 26 frames, it is near 128, and the full
// course leaves 0xFFFFFFFF. Closing runs the tint back to alpha 0.
TEST_F(WindowTest, AFadeOnlyTintsAndEqualColoursAddNoFade) {
  const auto fading =
      window_of("<window _typeOpen='SH_FADE' _typeClose='SH_FADE'><background "
                "START_COLOR='0 255 255 255' END_COLOR='255 255 255 255'>b.png"
                "</background></window>");
  fading->open();
  frames(*fading, 13);
  const uint32_t alpha = fading->get_background()->get_vertex_color(0) >> 24;
  EXPECT_NEAR(alpha, 128, 12);
  frames(*fading, 13);
  EXPECT_EQ(fading->get_background()->get_vertex_color(0), 0xFFFFFFFFu);
  EXPECT_EQ(fading->count("opened"), 1);
  EXPECT_FLOAT_EQ(y_of(*fading), 384.0f) << "never moves";
  fading->close();
  frames(*fading, 26);
  EXPECT_EQ(fading->get_background()->get_vertex_color(0), 0x00FFFFFFu);
  EXPECT_TRUE(fading->is_closed());
  EXPECT_FLOAT_EQ(y_of(*fading), 384.0f);

  // Both ends of the tint are equal and 'Bounce' is no known effect, so neither colour nor place
  // changes, yet opened still fires. The colour packs 200, 10, 20, 30 as 0xC8, 0x0A, 0x14, 0x1E.
  const auto plain =
      window_of("<window _typeOpen='Bounce' _typeClose='Bounce'><background "
                "START_COLOR='200 10 20 30' END_COLOR='200 10 20 30'>b.png"
                "</background></window>");
  plain->open();
  for (int i = 0; i < 25; ++i) {
    plain->update();
    EXPECT_FLOAT_EQ(y_of(*plain), 384.0f) << "an unknown effect stays put";
  }
  EXPECT_EQ(plain->count("opened"), 1) << "after _timeShow all the same";
  EXPECT_EQ(plain->get_background()->get_vertex_color(0), 0xC80A141Eu);
}

// SH_MOMENTAL puts the window at its pixel place on open(). A slide of -200 over 1 s moves 4
// pixels a frame: 496, then 492. After 52 frames it is idle at 500 - 200 = 300.
TEST_F(WindowTest, ASlideMovesVerticallyAndEndsEvenWithNoDuration) {
  const auto window =
      window_of("<window _typePos='POS_IN_PIX' _position='100 500' "
                "_typeOpen='SH_MOMENTAL'/>");
  window->open();
  EXPECT_FLOAT_EQ(y_of(*window), 500.0f);
  // The opened event would end a slide that runs when it fires.
  frames(*window, 25);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    window->start_slide(-200.0f, 1.0f);
    window->update();
    EXPECT_NEAR(y_of(*window), 496.0f, 0.01f);
    window->update();
    EXPECT_NEAR(y_of(*window), 492.0f, 0.01f);
    frames(*window, 50);
    EXPECT_EQ(window->get_animation(), ANIM_IDLE);
    EXPECT_FLOAT_EQ(y_of(*window), 300.0f);
    EXPECT_FLOAT_EQ(x_of(*window), 100.0f);
    window->reset_position();
    EXPECT_FLOAT_EQ(y_of(*window), 500.0f);
  }
  // With no duration the slide lands in one update, at 500 - 80 = 420.
  window->start_slide(-80.0f, 0.0f);
  window->update();
  EXPECT_EQ(window->get_animation(), ANIM_IDLE);
  EXPECT_FLOAT_EQ(y_of(*window), 420.0f);
}

// The window is closed after 10 of its 25 opening frames. The close hooks run at once, and opened
// is still reported before closed.
TEST_F(WindowTest, AWindowClosedWhileOpeningHearsBothEvents) {
  const auto window = window_of("<window/>");
  window->open();
  frames(*window, 10);
  window->close();
  frames(*window, 30);
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"open_begin", "open", "close_begin",
                                      "close", "opened", "closed"}));
  EXPECT_TRUE(window->is_closed());
}

TEST_F(WindowTest, ReLayoutForTheWideScreen) {
  const auto pixels =
      window_of("<window _typePos='POS_IN_PIX' _position='100 200' "
                "_typeOpen='SH_MOMENTAL'/>");
  const auto centred = window_of("<window _typeOpen='SH_MOMENTAL'/>");
  const auto relative =
      window_of("<window _typePos='POS_RELATIVE' _position='0.25 0.5' "
                "_typeOpen='SH_MOMENTAL'/>");
  const auto hud = window_of("<window _name='HUD_MONEY' _typePos='POS_IN_PIX' "
                             "_position='100 200' _typeOpen='SH_MOMENTAL'/>");
  const auto back = window_of(
      "<window _typePos='POS_IN_PIX'><background>b.png</background></window>");
  for (auto *w : {pixels.get(), centred.get(), relative.get(), hud.get()})
    w->open();
  VEX::set_logical_screen_size(1366, 768);
  VEX::set_gui_screen_size(1366, 768);
  // Each window is laid out for width 1024 and then for 1366, and the checks below hold after both
  // calls.
  for (int round = 0; round < 2; ++round)
    for (auto *w :
         {pixels.get(), centred.get(), relative.get(), hud.get(), back.get()})
      w->relayout_for_width(round == 0 ? 1024 : 1366);
  // A pixel window moves by half the extra width, 100 + (1366 - 1024) / 2 = 271, and keeps its y.
  // A centred window's place, target and start all go to 1366 / 2 = 683.
  EXPECT_FLOAT_EQ(x_of(*pixels), 271.0f);
  EXPECT_FLOAT_EQ(y_of(*pixels), 200.0f);
  EXPECT_FLOAT_EQ(x_of(*centred), 683.0f);
  EXPECT_FLOAT_EQ(centred->get_target().position.x, 683.0f);
  EXPECT_FLOAT_EQ(centred->get_start().position.x, 683.0f);
  EXPECT_FLOAT_EQ(x_of(*relative), 0.25f * 1366);
  EXPECT_FLOAT_EQ(x_of(*hud), 0.0f) << "takes its target's fractions";
  EXPECT_FLOAT_EQ(back->get_background()->get_transform()->position.x, 683);

  // Back on the 1024 screen, the same call with 1366 returns both windows to their first places,
  // 512 and 100.
  VEX::set_logical_screen_size(1024, 768);
  VEX::set_gui_screen_size(1024, 768);
  centred->relayout_for_width(1366);
  EXPECT_FLOAT_EQ(x_of(*centred), 512.0f);
  EXPECT_FLOAT_EQ(centred->get_target().position.x, 512.0f);
  pixels->relayout_for_width(1366);
  EXPECT_FLOAT_EQ(x_of(*pixels), 100.0f);
}

// An unload before any load runs no hook, and neither does a repeated load or unload, so each hook
// appears in the log once.
TEST_F(WindowTest, TexturesAndActivationRunTheirHooksOncePerChange) {
  const auto window = window_of("<window/>");
  window->unload_resources();
  window->load_resources();
  window->load_resources();
  EXPECT_TRUE(window->is_loaded());
  window->unload_resources();
  window->unload_resources();
  window->activate();
  EXPECT_TRUE(window->is_active());
  window->deactivate();
  window->refresh();
  EXPECT_EQ(window->log, (std::vector<std::string>{"load", "unload", "activate",
                                                   "deactivate", "refresh"}));
}

// Widget 41 is built with GE_NONE for both keys, so its release returns null and no id reaches the
// window. Widget 42, added later, makes the release a GE_CLICK that reaches the window as id 42.
TEST_F(WindowTest, OnlyAReleaseThatReportsReachesTheWindow) {
  const auto window = window_of("<window/>");
  window->get_gui().add(
      std::make_unique<REPORTING_WIDGET>(41, VEX::GE_NONE, VEX::GE_NONE));
  EXPECT_EQ(window->on_key_up(1), nullptr);
  EXPECT_TRUE(window->gui_events.empty());
  window->get_gui().add(
      std::make_unique<REPORTING_WIDGET>(42, VEX::GE_DOWN, VEX::GE_CLICK));
  // The press walk answers from the root, which reports nothing.
  EXPECT_EQ(window->on_key_down(1), nullptr);
  EXPECT_TRUE(window->gui_events.empty());
  ASSERT_NE(window->on_key_up(1), nullptr);
  EXPECT_EQ(window->gui_events, std::vector<int32_t>{42});
  EXPECT_EQ(window->get_last_event()->type, VEX::GE_CLICK);
}

} // namespace
} // namespace framework_tests
