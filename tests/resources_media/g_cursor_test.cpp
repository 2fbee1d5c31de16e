/*
 * Checks the cursor against a media fixture. It loads a description that names a picture and gives
 * that document back. Once its texture is loaded and it is visible, it draws one quad with its
 * upper-left corner at the mouse. A second load reuses the same sprite and swaps only its picture.
 */
#include <gtest/gtest.h>

#include "resources/g_cursor.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX_GF {
namespace {

using namespace VEX;

class CursorTest : public MediaFixture {
protected:
  void SetUp() override {
    MediaFixture::SetUp();
    image("pointer.png", 24, 24);
    image("hand.png", 32, 32);
    text("xml/gCursor.xml", "<cursor><file>pointer.png</file></cursor>");
    // The root element's name differs from gCursor.xml's and the load still succeeds, so only the
    // file child counts.
    text("xml/hand.xml", "<anything><file>hand.png</file></anything>");
    mount({"xml"});
  }
};

TEST_F(CursorTest, DrawnAtTheMouseOnlyWhenLoadedAndVisible) {
  G_CURSOR cursor;
  input.on_mouse_move(300, 200);
  cursor.draw();
  EXPECT_TRUE(drawn().empty()) << "nothing before a load";
  EXPECT_FALSE(cursor.load("xml missing.xml"));
  EXPECT_EQ(cursor.get_sprite(), nullptr);

  ASSERT_TRUE(cursor.load("xml gCursor.xml"));
  EXPECT_EQ(references("xml gCursor.xml"), 0);
  EXPECT_FALSE(cursor.get_sprite()->has_texture());
  cursor.load_texture();
  cursor.draw();
  std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].x0, 300);
  EXPECT_FLOAT_EQ(quads[0].y0, 200);
  // A 24 x 24 picture drawn from the mouse at (300, 200) ends at (324, 224), yet the sprite's own
  // position stays 0, so the mouse is added only when drawing.
  EXPECT_FLOAT_EQ(quads[0].x1, 324);
  EXPECT_FLOAT_EQ(quads[0].y1, 224);
  EXPECT_EQ(cursor.get_sprite()->get_transform()->position.x, 0);

  cursor.set_visible(false);
  cursor.draw();
  EXPECT_TRUE(drawn().empty());
  cursor.set_visible(true);
  cursor.unload_texture();
  EXPECT_EQ(references("pointer.png"), 0);
}

TEST_F(CursorTest, SecondLoadKeepsTheSpriteAndSwapsItsImage) {
  G_CURSOR cursor;
  ASSERT_TRUE(cursor.load("xml gCursor.xml"));
  cursor.load_texture();
  G_SPRITE *sprite = cursor.get_sprite();
  ASSERT_TRUE(cursor.load("xml hand.xml"));
  EXPECT_EQ(cursor.get_sprite(), sprite);
  EXPECT_EQ(sprite->get_file(), "hand.png");
  EXPECT_EQ(references("pointer.png"), 0);
  EXPECT_EQ(references("hand.png"), 1);
  EXPECT_EQ(sprite->get_width(), 24) << "the first image's size stays";
  EXPECT_EQ(sprite->get_hot_spot(), HS_UL);
}

} // namespace
} // namespace VEX_GF
