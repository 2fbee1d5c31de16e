/*
 * Tests the image widget on "panel.png" (40 x 20). An image made by texture name has no quad, no
 * size and no hit area until the container loads textures. After that it draws one quad, anchored
 * on its position by its hot spot, and reports presses and releases inside it. Other tests cover a
 * size set before and after the build, a layout's pivot and hot spot, the texture's reference
 * count across release and reload, a change of texture name, and an image built from a texture
 * already loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_fixture.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

class GuiImage : public GuiFixture {
protected:
  // "panel.png" (40 x 20) by name, at (100, 50).
  XC_GUI_IMAGE &panel(int32_t hot_spot = HS_MID) {
    auto made = std::make_unique<XC_GUI_IMAGE>(1, "panel.png");
    made->set_hot_spot(hot_spot);
    made->set_position(100, 50, 0);
    return static_cast<XC_GUI_IMAGE &>(*container.add(std::move(made)));
  }
  // Takes a reference only to read the handle and gives it straight back, so the counts that other
  // checks read are unchanged.
  uint32_t handle(const std::string &name) {
    XC_TEXTURE *t = manager->get_texture(name);
    manager->release_texture(t);
    return t->get_handle();
  }
};

// Before the load the image draws nothing, has width 0, catches no release and has no mesh.
TEST_F(GuiImage, AnImageByNameIsInertUntilItsTexturesLoad) {
  XC_GUI_IMAGE &image = panel();
  point_at(100, 50);
  container.draw();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(image.get_width(), 0.0f);
  EXPECT_EQ(container.on_key_up(), nullptr);
  EXPECT_EQ(image.get_mesh(), nullptr);

  container.load_textures();
  EXPECT_EQ(image.get_width(), 40.0f);
  EXPECT_EQ(image.get_height(), 20.0f);
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  // HS_MID centres the 40 x 20 quad on (100, 50): x runs 100 - 20 = 80 to 120, y runs 50 - 10 = 40
  // to 60. It uses the whole texture and is drawn white.
  EXPECT_EQ(quads[0].x0, 80.0f);
  EXPECT_EQ(quads[0].y0, 40.0f);
  EXPECT_EQ(quads[0].x1, 120.0f);
  EXPECT_EQ(quads[0].y1, 60.0f);
  EXPECT_EQ(quads[0].texture, handle("panel.png"));
  EXPECT_EQ(quads[0].u0, 0.0f);
  EXPECT_EQ(quads[0].v1, 1.0f);
  EXPECT_EQ(quads[0].color, 0xFFFFFFFFu);
}

struct ANCHOR_CASE {
  int32_t hot_spot;
  float x0, y0;
};

TEST_F(GuiImage, TheHotSpotAnchorsTheQuadOnThePosition) {
  // Each hot spot puts that point of the quad on (100, 50). For example, HS_DR puts the
  // lower-right corner there, so x0 = 100 - 40 = 60 and y0 = 50 - 20 = 30.
  const ANCHOR_CASE cases[] = {
      {HS_MID, 80, 40}, {HS_UL, 100, 50}, {HS_UR, 60, 50},
      {HS_DL, 100, 30}, {HS_DR, 60, 30},  {HS_MU, 80, 50},
      {HS_MD, 80, 30},  {HS_ML, 100, 40}, {HS_MR, 60, 40},
  };
  for (const ANCHOR_CASE &c : cases) {
    container.clear();
    panel(c.hot_spot);
    container.load_textures();
    container.draw();
    const std::vector<DRAWN_QUAD> quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x0, c.x0) << "hot spot " << c.hot_spot;
    EXPECT_EQ(quads[0].y0, c.y0) << "hot spot " << c.hot_spot;
    // Gives the texture back before the next case clears the container and builds a new panel.
    container.release_textures();
  }
}

TEST_F(GuiImage, AReleaseOverTheImageIsReportedAgainByEveryTick) {
  XC_GUI_IMAGE &image = panel();
  container.load_textures();
  point_at(110, 55);
  // The press goes to the image (GE_DOWN) but is not handed up. The release hands up the image's
  // slot with GE_CLICK, and each update keeps handing up that slot.
  EXPECT_EQ(container.on_key_down(), nullptr) << "presses are not handed up";
  EXPECT_EQ(image.get_event_type(), GE_DOWN);
  const XS_GUI_EVENT *click = container.on_key_up();
  ASSERT_EQ(click, &image.event);
  EXPECT_EQ(click->id, 1);
  EXPECT_EQ(click->type, GE_CLICK);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(container.update(), &image.event) << "tick " << i;
  EXPECT_EQ(container.get_last_event_type(), GE_CLICK);

  // A release away from the image resets its event to GE_NONE, so update then reports nothing.
  point_at(300, 300);
  EXPECT_EQ(container.on_key_up(), nullptr);
  EXPECT_EQ(image.get_event_type(), GE_NONE);
  EXPECT_EQ(container.update(), nullptr);
}

TEST_F(GuiImage, ASizeChangesTheDrawnQuadButNotWherePressesAreCaught) {
  XC_GUI_IMAGE &image = panel();
  container.load_textures();
  // After the build, the quad grows to 80 x 40 to the right and down from its corner at (80, 40),
  // because the pivot stays at (20, 10).
  image.set_size(80, 40);
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x0, 80.0f) << "grown from its corner, pivot kept";
  EXPECT_EQ(quads[0].x1, 160.0f);
  EXPECT_EQ(quads[0].y1, 80.0f);
  // The hit area keeps the built 40 x 20 (80..120 by 40..60): (150, 70) misses and (110, 55) hits.
  point_at(150, 70);
  EXPECT_EQ(image.on_key_up(), nullptr);
  point_at(110, 55);
  EXPECT_EQ(image.on_key_up(), &image.event);
}

TEST_F(GuiImage, ALayoutSizeBeforeTheBuildIsKeptForIt) {
  // A SIZE read before the build leaves width 0 until the load. The build then uses 80 x 40
  // centred on (100, 50): x0 = 100 - 40 = 60, y0 = 50 - 20 = 30.
  load_layout(R"(<GUI><IMAGE ID="4" TEXTURE="panel.png">
      <SIZE>80 40</SIZE><POSITION>100 50</POSITION></IMAGE></GUI>)");
  auto &image = static_cast<XC_GUI_IMAGE &>(*container.find(4));
  EXPECT_EQ(image.get_width(), 0.0f);
  container.load_textures();
  EXPECT_EQ(image.get_width(), 80.0f);
  EXPECT_EQ(image.get_height(), 40.0f);
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x0, 60.0f) << "anchored on the sized quad";
  EXPECT_EQ(quads[0].y0, 30.0f);
  // (135, 65) lies inside the sized area of 60..140 by 30..70, but outside an unsized 40 x 20 one.
  point_at(135, 65);
  EXPECT_EQ(image.on_key_down(), &image.event) << "the hit area is sized too";
}

TEST_F(GuiImage, TheBuildReplacesThePivotOfTheLayout) {
  // The TRANSFORM's pivot (5, 5) holds until the build, which moves it to the quad's centre (20,
  // 10).
  load_layout(R"(<GUI><IMAGE ID="4" TEXTURE="panel.png">
      <TRANSFORM>100 50 0 5 5 0 0 0 0 1 1 1</TRANSFORM></IMAGE></GUI>)");
  XC_GUI_OBJECT &image = *container.find(4);
  EXPECT_EQ(image.transform.pivot.x, 5.0f);
  container.load_textures();
  EXPECT_EQ(image.transform.pivot.x, 20.0f) << "the quad's centre";
  EXPECT_EQ(image.transform.pivot.y, 10.0f);
  container.release_textures();
}

TEST_F(GuiImage, ALayoutHotSpotAnchorsTheQuad) {
  // The test expects HOT_SPOT="1" to put the quad's upper-left corner on (100, 50).
  load_layout(R"(<GUI><IMAGE ID="4" TEXTURE="panel.png" HOT_SPOT="1">
      <SIZE>80 40</SIZE><POSITION>100 50</POSITION></IMAGE></GUI>)");
  container.load_textures();
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x0, 100.0f) << "its upper-left corner on the position";
  EXPECT_EQ(quads[0].y0, 50.0f);
  container.release_textures();
}

TEST_F(GuiImage, ReleasedTexturesComeBackAtTheNextLoad) {
  XC_GUI_IMAGE &image = panel();
  container.load_textures();
  EXPECT_EQ(references("panel.png"), 1);
  // After the release the count falls to 0 and the mesh shows the manager's default texture. A new
  // load brings back the reference, the width and the same quad.
  container.release_textures();
  EXPECT_EQ(references("panel.png"), 0);
  EXPECT_EQ(image.get_mesh()->get_texture(), manager->default_texture());
  container.load_textures();
  EXPECT_EQ(references("panel.png"), 1);
  EXPECT_EQ(image.get_width(), 40.0f);
  container.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x0, 80.0f);
  EXPECT_EQ(quads[0].texture, handle("panel.png"));
  container.release_textures();
}

TEST_F(GuiImage, ANewTextureNameBuildsTheImageAnewAtItsSize) {
  XC_GUI_IMAGE &image = panel();
  // Before a quad exists, the new name is only stored. Once built, renaming at once gives back
  // badge.png, takes panel.png and rebuilds at 40 wide.
  image.set_texture_name("badge.png");
  EXPECT_EQ(image.get_mesh(), nullptr) << "without a quad only the name";
  container.load_textures();
  EXPECT_EQ(image.get_width(), 16.0f);
  image.set_texture_name("panel.png");
  EXPECT_EQ(references("badge.png"), 0);
  EXPECT_EQ(references("panel.png"), 1);
  EXPECT_EQ(image.get_width(), 40.0f);
  container.release_textures();
}

TEST_F(GuiImage, AnImageFromATextureIsBuiltAtOnce) {
  XC_TEXTURE *badge = texture("badge.png");
  // A widget given a loaded texture is built in its constructor: width 16, pivot at its centre 8.
  // It takes its own reference, so destroying it leaves the caller's count at 1, which the test
  // gives back.
  auto made = std::make_unique<XC_GUI_IMAGE>(2, badge);
  EXPECT_TRUE(made->is_built());
  EXPECT_EQ(made->get_width(), 16.0f);
  EXPECT_EQ(made->transform.pivot.x, 8.0f);
  EXPECT_EQ(made->widget_type, GT_IMAGE);
  made.reset();
  EXPECT_EQ(references("badge.png"), 1) << "the caller's reference stays";
  manager->release_texture(badge);
}

} // namespace
} // namespace VEX
