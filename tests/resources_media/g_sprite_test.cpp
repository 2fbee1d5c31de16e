/*
 * Tests the sprite against the media fixture's PNGs and its recording renderer. The checks cover
 * texture loading, which happens only on request and fixes the size from the first picture, and
 * how XML elements set pivot, position and colour. They also cover anchor pivots, grid frames and
 * pixel rectangles turned into texture coordinates, reference counts held by copies, and borrowed
 * transforms. The last test draws a sprite and hit-tests it through a parent transform. SetUp
 * writes the two images each test uses and mounts the data folder before the test body runs.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "resources/g_sprite.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX_GF {
namespace {

using namespace VEX;

class SpriteTest : public MediaFixture {
protected:
  // The base SetUp runs first, then both images are written, so the data folder already holds them
  // when mount creates the manager.
  void SetUp() override {
    MediaFixture::SetUp();
    image("wide.png", 64, 32);
    image("small.png", 16, 16);
    mount();
  }

  static XS_VECTOR3 pivot_of(const G_SPRITE &sprite) {
    return sprite.get_transform()->pivot;
  }
  static void expect_pivot(const G_SPRITE &sprite, float x, float y) {
    EXPECT_FLOAT_EQ(pivot_of(sprite).x, x);
    EXPECT_FLOAT_EQ(pivot_of(sprite).y, y);
  }
  // Vertex 0 is the upper-left corner and vertex 2 the lower-right. Vertex 1 shares the right u
  // and vertex 3 shares the bottom v, so four comparisons cover the other two corners.
  static void expect_uv(const G_SPRITE &sprite, float left, float top,
                        float right, float bottom) {
    const XS_VERTEX *v = sprite.vertex_array.vertices;
    EXPECT_FLOAT_EQ(v[0].u, left);
    EXPECT_FLOAT_EQ(v[0].v, top);
    EXPECT_FLOAT_EQ(v[2].u, right);
    EXPECT_FLOAT_EQ(v[2].v, bottom);
    EXPECT_FLOAT_EQ(v[1].u, right);
    EXPECT_FLOAT_EQ(v[3].v, bottom);
  }
};

TEST_F(SpriteTest, PictureComesWithLoadTextureAndFixesTheSize) {
  G_SPRITE sprite("wide.png");
  EXPECT_FALSE(sprite.has_texture());
  EXPECT_EQ(sprite.get_texture(), renderer->get_default_texture());
  EXPECT_FALSE(loaded("wide.png"));
  // Until a texture loads the size is -1, so the quad's corners below run from 0 to -1 instead of
  // spanning a real picture.
  EXPECT_EQ(sprite.get_width(), -1);
  const XS_VERTEX *v = sprite.vertex_array.vertices;
  const float corners[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].x, corners[i][0]) << i;
    EXPECT_EQ(v[i].y, corners[i][1]) << i;
    EXPECT_EQ(v[i].color.get(), 0xFFFFFFFFu) << i;
  }

  sprite.load_texture();
  ASSERT_TRUE(sprite.has_texture());
  EXPECT_EQ(references("wide.png"), 1);
  EXPECT_EQ(sprite.get_width(), 64);
  EXPECT_EQ(sprite.get_height(), 32);
  // The pivot lands at the centre of the 64 x 32 picture, half of each side.
  expect_pivot(sprite, 32, 16);

  // Another image is shown at the size of the first.
  sprite.set_file("small.png");
  // Changing the file hands back the old picture's reference and takes one on the new picture,
  // while the width keeps the first picture's 64.
  EXPECT_EQ(references("wide.png"), 0);
  EXPECT_EQ(references("small.png"), 1);
  EXPECT_EQ(sprite.get_width(), 64);
  EXPECT_EQ(sprite.get_texture()->size.x, 16);

  sprite.unload_texture();
  EXPECT_FALSE(sprite.has_texture());
  EXPECT_EQ(references("small.png"), 0);

  // A missing file leaves the sprite without a picture, and unloading it
  // gives nothing back.
  G_SPRITE missing("missing.png");
  missing.load_texture();
  EXPECT_FALSE(missing.has_texture());
  // Unloading a sprite that never got a texture must leave it unchanged and must not fail.
  missing.unload_texture();
  G_SPRITE unnamed;
  unnamed.load_texture();
  EXPECT_FALSE(unnamed.has_texture());
}

// Each row gives the expected pivot, position and packed colour for one XML node. The first two
// rows show that SIZE and HOT_SPOT give the same pivot in either order, 10 x 20 anchored
// down-right. The COLOR row packs 128, 255, 0, 16 as the bytes 80 FF 00 10 from high to low. A
// one-number POS and an unreadable COLOR leave the defaults, and the empty node keeps the pivot at
// the centre of the -1 x -1 quad, -0.5.
TEST_F(SpriteTest, XmlElementsApplyInAFixedOrder) {
  struct CASE {
    const char *node;
    float pivot_x, pivot_y, position_x, position_y;
    uint32_t color;
  };
  const CASE cases[] = {
      {"<s><SIZE>10 20</SIZE><HOT_SPOT>HS_DR</HOT_SPOT></s>", 10, 20, 0, 0,
       0xFFFFFFFFu},
      {"<s><HOT_SPOT>HS_DR</HOT_SPOT><SIZE>10 20</SIZE></s>", 10, 20, 0, 0,
       0xFFFFFFFFu},
      // TRANSFORM resets the transform: POS and the anchor's pivot go.
      {"<s><HOT_SPOT>HS_DR</HOT_SPOT><POS>7 8</POS>"
       "<TRANSFORM>5 6 0 0 0 0 0 0 0 1 1 1</TRANSFORM></s>",
       0, 0, 5, 6, 0xFFFFFFFFu},
      {"<s><SIZE>10 20</SIZE><TRANSFORM>5 6 0 0 0 0 0 0 0 1 1 1</TRANSFORM>"
       "<HOT_SPOT>HS_DR</HOT_SPOT></s>",
       10, 20, 5, 6, 0xFFFFFFFFu},
      {"<s><POS>7 8</POS><COLOR>128 255 0 16</COLOR></s>", -0.5f, -0.5f, 7, 8,
       0x80FF0010u},
      {"<s><POS>7</POS><COLOR>junk</COLOR></s>", -0.5f, -0.5f, 0, 0,
       0xFFFFFFFFu},
      {"<s/>", -0.5f, -0.5f, 0, 0, 0xFFFFFFFFu},
  };
  for (const CASE &c : cases) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(c.node));
    G_SPRITE sprite(document.first_child());
    expect_pivot(sprite, c.pivot_x, c.pivot_y);
    EXPECT_FLOAT_EQ(sprite.get_transform()->position.x, c.position_x) << c.node;
    EXPECT_FLOAT_EQ(sprite.get_transform()->position.y, c.position_y) << c.node;
    EXPECT_EQ(sprite.get_color().get(), c.color) << c.node;
  }

  // A FILE element only names the picture; nothing is loaded until load_texture is called.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<s><FILE>wide.png</FILE></s>"));
  G_SPRITE named(document.first_child());
  EXPECT_EQ(named.get_file(), "wide.png");
  EXPECT_FALSE(loaded("wide.png"));
}

// Worked example for HS_MID: half of 20 x 10 is (10, 5), and adding the offset (1, 2) gives (11,
// 7). For HS_DR the full size plus the offset gives (21, 12).
TEST_F(SpriteTest, PivotOfEveryAnchor) {
  struct CASE {
    int32_t code;
    float x, y;
  };
  // A 20 x 10 quad, offset (1, 2); an unknown code is stored and moves
  // nothing.
  const CASE cases[] = {{HS_MID, 11, 7}, {HS_UL, 1, 2},   {HS_UR, 21, 2},
                        {HS_DL, 1, 12},  {HS_DR, 21, 12}, {HS_MU, 11, 2},
                        {HS_MD, 11, 12}, {HS_ML, 1, 7},   {HS_MR, 21, 7},
                        {9, 21, 7}};
  // One sprite is reused on purpose, so the unknown code 9 shows the pivot left over from the
  // HS_MR row, (21, 7).
  G_SPRITE sprite;
  sprite.set_size(20, 10);
  for (const CASE &c : cases) {
    sprite.set_hot_spot(c.code, 1, 2);
    EXPECT_EQ(sprite.get_hot_spot(), c.code);
    EXPECT_FLOAT_EQ(pivot_of(sprite).x, c.x) << c.code;
    EXPECT_FLOAT_EQ(pivot_of(sprite).y, c.y) << c.code;
  }
}

TEST_F(SpriteTest, AnchorOffsetIsLostOnResize) {
  G_SPRITE sprite;
  sprite.set_size(10, 10);
  sprite.set_hot_spot(HS_UL, 5, 5);
  expect_pivot(sprite, 5, 5);
  // set_size recomputes the pivot from the anchor alone, so the earlier offset of (5, 5) is
  // dropped and HS_UL gives (0, 0).
  sprite.set_size(10, 10);
  expect_pivot(sprite, 0, 0);
  sprite.set_hot_spot(HS_MR, 0, 0);
  // HS_MR puts the pivot at the full width and half the height: (30, 5) for a 30 x 10 quad, then
  // (30, 2) once the height is 4.
  sprite.set_width(30);
  expect_pivot(sprite, 30, 5);
  sprite.set_height(4);
  expect_pivot(sprite, 30, 2);
}

TEST_F(SpriteTest, GridCellsAndTextureCoordinates) {
  G_SPRITE sprite("wide.png");
  sprite.load_texture();
  struct CASE {
    int32_t columns, rows, index;
    float left, top, right, bottom;
  };
  // For a 4 x 2 grid, index 5 is column 5 % 4 = 1 and row 5 / 4 = 1, so u runs from 0.25 to 0.5
  // and v from 0.5 to 1.
  const CASE cases[] = {
      {4, 2, 5, 0.25f, 0.5f, 0.5f, 1.0f},
      {4, 2, 0, 0, 0, 0.25f, 0.5f},
      {4, 2, 3, 0.75f, 0, 1, 0.5f},
      {3, 1, 2, 2.0f / 3, 0, 1, 1},
      {1, 1, 0, 0, 0, 1, 1},
  };
  for (const CASE &c : cases) {
    sprite.set_frame(c.columns, c.rows, c.index);
    expect_uv(sprite, c.left, c.top, c.right, c.bottom);
  }
  // A grid side of 0 counts as one cell, rather than dividing by zero.
  sprite.set_frame(4, 0, 1);
  // With 0 rows the grid has a single row, so index 1 is column 1 of 4 and spans the full height.
  expect_uv(sprite, 0.25f, 0, 0.5f, 1);
  sprite.set_frame(0, 0, 0);
  expect_uv(sprite, 0, 0, 1, 1);

  // On the 64 x 32 texture the four numbers act as pixel edges: 16 / 64 = 0.25, 8 / 32 = 0.25, 32
  // / 64 = 0.5 and 32 / 32 = 1.
  sprite.set_uv_pixels(16, 8, 32, 32);
  expect_uv(sprite, 0.25f, 0.25f, 0.5f, 1);
  sprite.set_size(32, 16);
  // Fitting starts again at the origin and covers 32 / 64 = 0.5 by 16 / 32 = 0.5, which replaces
  // the earlier left and top of 0.25.
  sprite.fit_uv_to_size();
  expect_uv(sprite, 0, 0, 0.5f, 0.5f);
}

TEST_F(SpriteTest, CopiesShareOrDuplicateTheTransformAndTakeThePicture) {
  G_SPRITE owner("wide.png");
  owner.load_texture();
  owner.set_position(3, 4);
  {
    // A copy gets its own transform with the same position and takes an extra reference on the
    // picture, bringing wide.png to 2.
    G_SPRITE copy(owner);
    EXPECT_NE(copy.get_transform(), owner.get_transform());
    EXPECT_EQ(copy.get_transform()->position.x, 3);
    EXPECT_TRUE(copy.has_texture());
    EXPECT_EQ(copy.get_width(), 64);
    EXPECT_EQ(references("wide.png"), 2);

    G_SPRITE assigned("small.png");
    assigned.load_texture();
    // Assignment hands back small.png's reference and takes one on wide.png. Both copies leave
    // scope at the closing brace, so the count falls back to 1.
    assigned = owner;
    EXPECT_EQ(references("small.png"), 0);
    EXPECT_EQ(references("wide.png"), 3);
    EXPECT_EQ(assigned.get_file(), "wide.png");
  }
  EXPECT_EQ(references("wide.png"), 1);

  XS_TRANSFORM3 shared;
  G_SPRITE borrower;
  borrower.set_transform(&shared);
  // A transform handed in from outside is shared by copies rather than duplicated.
  G_SPRITE second(borrower);
  EXPECT_EQ(second.get_transform(), &shared);
}

TEST_F(SpriteTest, HandedTransformIsUsedButNeverFreed) {
  // Both live on the stack: freeing either would be caught at once.
  XS_TRANSFORM3 first, second;
  second.set_position(40, 50, 0);
  {
    G_SPRITE sprite;
    sprite.set_size(10, 10);
    sprite.set_transform(&first);
    EXPECT_FALSE(sprite.owns_transform());
    sprite.set_transform(&second);
    EXPECT_EQ(sprite.get_transform(), &second);
    // The quad is drawn at the second transform's position, (40, 50). The sprite is then destroyed
    // while both transforms still live on the stack.
    sprite.draw();
  }
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].x0, 40);
  EXPECT_FLOAT_EQ(quads[0].y0, 50);
}

TEST_F(SpriteTest, DrawsAndHitTestsThroughTheWorldTransform) {
  XS_TRANSFORM3 window;
  window.set_position(10, 0, 0);
  G_SPRITE sprite("wide.png");
  sprite.load_texture();
  sprite.set_position(100, 50);
  sprite.get_transform()->parent = &window;
  sprite.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 1u);
  // The parent adds 10 to x. The 64 x 32 sprite's pivot of (32, 16) gives x0 = 10 + 100 - 32 = 78
  // and y0 = 50 - 16 = 34. The far corner is 64 and 32 further, at (142, 66).
  EXPECT_FLOAT_EQ(quads[0].x0, 78);
  EXPECT_FLOAT_EQ(quads[0].y0, 34);
  EXPECT_FLOAT_EQ(quads[0].x1, 142);
  EXPECT_FLOAT_EQ(quads[0].y1, 66);

  struct CASE {
    int32_t x, y;
    bool over;
  };
  // The hit test includes both edges of the drawn quad, so 78 and 142 count as over while 77, 143
  // and y = 67 do not.
  const CASE cases[] = {{78, 34, true},  {142, 66, true},  {110, 50, true},
                        {77, 50, false}, {143, 50, false}, {110, 67, false}};
  for (const CASE &c : cases) {
    input.on_mouse_move(c.x, c.y);
    EXPECT_EQ(sprite.is_mouse_over(), c.over) << c.x << "," << c.y;
  }
}

} // namespace
} // namespace VEX_GF
