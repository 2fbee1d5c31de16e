// The loading screen on the recording renderer with fake frame times: the
// splash sequence, skipping, missing files and descriptions, the background
// and where the splashes sit.
#include <gtest/gtest.h>

#include <vector>

#include "bots/bot_ticks.hpp"
#include "bots/screen_size.hpp"
#include "data_folder.hpp"
#include "framework/g_loader_screen.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_png_prefetch.hpp"

namespace VEX {
namespace {

using game::G_LOADER_SCREEN;
using game::gLoaderActive;

int32_t no_task(XC_LOADER *) {
  return 1;
}

std::string splash_xml(const std::string &file, bool centred = true) {
  return "<splash><FILE>" + file + "</FILE><POS>5 6</POS>" +
         (centred ? "<HOT_SPOT>HS_UL</HOT_SPOT>" : "") + "</splash>";
}

class LoaderScreen : public RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    gLoaderActive = true;
    data.image("splash/one.png", 255, 0, 0);
    data.image("splash/two.png", 0, 255, 0);
    data.image("splash/three.png", 0, 0, 255);
  }

  // A description of the given splashes, 1 s each, fading over 0.5 s.
  std::unique_ptr<G_LOADER_SCREEN>
  screen_of(const std::vector<std::string> &files,
            const std::string &attributes = "") {
    std::string xml =
        "<loading><splashes time_per_splash='1' time_fade='0.5' " + attributes +
        ">";
    for (const std::string &file : files)
      xml += splash_xml(file);
    data.description(xml + "</splashes></loading>");
    return mounted();
  }
  std::unique_ptr<G_LOADER_SCREEN> mounted() {
    data.mount();
    auto screen = std::make_unique<G_LOADER_SCREEN>(&no_task);
    screen->on_finished = &finished.record;
    return screen;
  }
  // Updates of dt until the screen hands over (at most n); the update
  // numbers at which the current splash changed.
  std::vector<int> changes(G_LOADER_SCREEN &screen, float dt, int n) {
    std::vector<int> at;
    xcFRAME_DELTA = dt;
    for (int i = 1; i <= n && gLoaderActive; ++i) {
      const int32_t before = screen.current;
      screen.update();
      if (screen.current != before || !gLoaderActive)
        at.push_back(i);
    }
    return at;
  }
  uint8_t alpha(const G_LOADER_SCREEN &screen, size_t i) {
    return uint8_t(screen.splash(i)->get_vertex_color(0) >> 24);
  }

  DATA_FOLDER data;
  FINISH_COUNTER finished;
};

// Each splash gives way once its own timer reaches its time; time beyond it
// is dropped. The update after the third change hands over, once.
TEST_F(LoaderScreen, ThreeSplashesHandOverOnceEach) {
  auto screen =
      screen_of({"splash/one.png", "splash/two.png", "splash/three.png"});
  ASSERT_EQ(screen->splash_count(), 3u);
  EXPECT_EQ(screen->time_per_splash, 1.0f);
  EXPECT_EQ(screen->fade_time, 0.5f);
  // 0.3 s frames: 1.2 s on the fourth; a carried 0.2 s would change on the
  // seventh.
  EXPECT_EQ(changes(*screen, 0.3f, 100), (std::vector<int>{4, 8, 12, 13}));
  EXPECT_EQ(screen->current, 3);
  EXPECT_FALSE(gLoaderActive);
  EXPECT_EQ(finished.calls, 1);
  screen->update();
  EXPECT_EQ(finished.calls, 1);
}

TEST_F(LoaderScreen, KeySkipsOneWithTheOldSplashFadingOver) {
  auto screen = screen_of({"splash/one.png", "splash/two.png"});
  xcFRAME_DELTA = 0.6f;
  screen->update();
  screen->skip_splash();
  EXPECT_EQ(screen->current, 1);
  EXPECT_EQ(screen->timer, 0.0f);
  EXPECT_EQ(alpha(*screen, 0), 255);
  // The fade writes its start colour on its first tick.
  xcFRAME_DELTA = 0.25f;
  screen->update();
  EXPECT_EQ(alpha(*screen, 0), 255);
  screen->update();
  EXPECT_NEAR(alpha(*screen, 0), 128, 2);
  EXPECT_EQ(alpha(*screen, 1), 255);
  EXPECT_EQ(screen->timer, 0.5f);
  screen->update();
  EXPECT_EQ(screen->splash(0)->get_vertex_color(0), 0x00FFFFFFu);
  EXPECT_TRUE(screen->bots.empty());
  EXPECT_EQ(screen->current, 1);
}

TEST_F(LoaderScreen, ManyKeysInOneFrameFinishOnTheNextUpdate) {
  auto screen = screen_of({"splash/one.png", "splash/two.png"});
  for (int i = 0; i < 3; ++i)
    screen->skip_splash();
  EXPECT_EQ(screen->current, 3);
  EXPECT_TRUE(gLoaderActive);
  xcFRAME_DELTA = 0.01f;
  screen->update();
  EXPECT_FALSE(gLoaderActive);
  EXPECT_EQ(finished.calls, 1);
}

TEST_F(LoaderScreen, MissingSplashFileIsSkipped) {
  auto screen =
      screen_of({"splash/one.png", "splash/missing.png", "splash/three.png"});
  ASSERT_EQ(screen->splash_count(), 2u);
  EXPECT_EQ(screen->splash(1)->get_texture()->size.x, 64);
  EXPECT_EQ(changes(*screen, 0.5f, 100), (std::vector<int>{2, 4, 5}));
}

TEST_F(LoaderScreen, MissingDescriptionFinishesAtOnce) {
  auto screen = mounted();
  EXPECT_EQ(screen->splash_count(), 0u);
  EXPECT_EQ(screen->time_per_splash, 2.0f);
  EXPECT_EQ(screen->fade_time, 0.2f);
  xcFRAME_DELTA = 0.01f;
  screen->update();
  EXPECT_FALSE(gLoaderActive);
  EXPECT_EQ(finished.calls, 1);
}

TEST_F(LoaderScreen, DescriptionWithoutSplashesKeepsTheDefaults) {
  data.description("<loading><other time_per_splash='5'/></loading>");
  auto screen = mounted();
  EXPECT_EQ(screen->splash_count(), 0u);
  EXPECT_EQ(screen->time_per_splash, 2.0f);
}

TEST_F(LoaderScreen, SplashesSitAtTheMiddleOfTheLogicalScreen) {
  set_logical_screen_size(1366, 768);
  data.description("<loading><splashes>" + splash_xml("splash/one.png") +
                   splash_xml("splash/two.png", false) +
                   "</splashes></loading>");
  auto screen = mounted();
  set_logical_screen_size(1024, 768);
  ASSERT_EQ(screen->splash_count(), 2u);
  const XS_TRANSFORM3 &centred = *screen->splash(0)->get_transform();
  EXPECT_EQ(centred.position.x, 683.0f);
  EXPECT_EQ(centred.position.y, 384.0f);
  EXPECT_EQ(centred.pivot.x, 32.0f);
  EXPECT_EQ(centred.pivot.y, 16.0f);
  const XS_TRANSFORM3 &plain = *screen->splash(1)->get_transform();
  EXPECT_EQ(plain.position.x, 683.0f);
  EXPECT_EQ(plain.pivot.x, 0.0f);
}

// The background colour covers the resolution and is drawn only under
// opaque splashes; the windows are drawn once the splashes are done.
TEST_F(LoaderScreen, BackgroundUnderOpaqueSplashesOnly) {
  auto screen = screen_of({"splash/one.png", "splash/two.png"},
                          "back_color='255 10 20 30'");
  XC_TEXTURE *back = screen->back.get_texture();
  ASSERT_NE(back, nullptr);
  const std::vector<uint8_t> &texels = device->textures.at(back->get_handle());
  ASSERT_EQ(texels.size(), 16u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(std::vector<uint8_t>(texels.begin() + 4 * i,
                                   texels.begin() + 4 * i + 4),
              (std::vector<uint8_t>{30, 20, 10, 255}));
  EXPECT_EQ(screen->back.get_width(), 1024.0f);
  EXPECT_EQ(screen->back.get_height(), 768.0f);
  EXPECT_EQ(screen->back.get_transform()->position.x, 512.0f);

  FINISH_COUNTER windows;
  screen->on_render_windows = &windows.record;
  auto draws = [&] {
    const int32_t before = renderer->counts.draw_requests;
    screen->render();
    return renderer->counts.draw_requests - before;
  };
  EXPECT_EQ(draws(), 4); // back, two, back, one
  xcFRAME_DELTA = 0.1f;
  screen->skip_splash();
  screen->update();
  screen->update();
  EXPECT_EQ(draws(), 3); // one is fading: no back under it
  screen->skip_splash();
  screen->update();
  screen->update();
  EXPECT_EQ(windows.calls, 0);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(windows.calls, 1);
}

TEST_F(LoaderScreen, ShortBackColourIsWhite) {
  auto screen = screen_of({"splash/one.png"}, "back_color='10 20'");
  XC_TEXTURE *back = screen->back.get_texture();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(device->textures.at(back->get_handle())[0], 255);
}

TEST_F(LoaderScreen, DestructionGivesTexturesBack) {
  const size_t before = renderer->texture_count();
  auto screen =
      screen_of({"splash/one.png", "splash/two.png"}, "back_color='255 0 0 0'");
  EXPECT_EQ(renderer->texture_count(), before + 3);
  screen->skip_splash(); // a fade still running
  screen.reset();
  EXPECT_EQ(renderer->texture_count(), before);
}

// Once handed over the screen is never drawn again, and its screen-sized
// splash pictures used to stay on the device for the whole game.
TEST_F(LoaderScreen, ReleasedPicturesGoBackAndOnlyTheWindowsAreDrawn) {
  const size_t before = renderer->texture_count();
  auto screen =
      screen_of({"splash/one.png", "splash/two.png"}, "back_color='255 0 0 0'");
  FINISH_COUNTER windows;
  screen->on_render_windows = &windows.record;
  screen->skip_splash();
  screen->skip_splash(); // both fades still running
  screen->release_pictures();
  EXPECT_EQ(renderer->texture_count(), before);
  xcFRAME_DELTA = 0.1f;
  screen->update();
  screen->skip_splash();
  const int32_t draws = renderer->counts.draw_requests;
  screen->render();
  EXPECT_EQ(renderer->counts.draw_requests, draws);
  EXPECT_EQ(windows.calls, 1);
  EXPECT_EQ(finished.calls, 1);
  screen.reset();
  EXPECT_EQ(renderer->texture_count(), before);
}

// The splashes decoded before the engine starts are the next screen's
// pictures, even where the files changed meanwhile; the screen after it
// reads the files again.
TEST_F(LoaderScreen, PrefetchedSplashesGoOnlyToTheNextScreen) {
  data.description("<loading><splashes>" + splash_xml("splash/one.png") +
                   splash_xml("splash/two.png") + "</splashes></loading>");
  data.mount();
  G_LOADER_SCREEN::prefetch_splashes();
  ASSERT_NE(G_LOADER_SCREEN::prefetched_splashes(), nullptr);
  G_LOADER_SCREEN::prefetched_splashes()->wait();
  data.image("splash/one.png", 0, 0, 255, 16, 8);

  auto sizes = [](const G_LOADER_SCREEN &screen) {
    std::vector<int32_t> widths;
    for (size_t i = 0; i < screen.splash_count(); ++i)
      widths.push_back(screen.splash(i)->get_texture()->size.x);
    return widths;
  };
  auto first = mounted();
  EXPECT_EQ(G_LOADER_SCREEN::prefetched_splashes(), nullptr);
  EXPECT_EQ(sizes(*first), (std::vector<int32_t>{64, 64}));
  auto second = mounted();
  EXPECT_EQ(sizes(*second), (std::vector<int32_t>{16, 64}));
}

} // namespace
} // namespace VEX
