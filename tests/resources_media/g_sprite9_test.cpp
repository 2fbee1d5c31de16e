/*
 * Checks a nine-piece frame whose four corner pictures keep their size while the edges and centre
 * stretch to fill the rest. The pieces come either from attributes of an XML node or from a list
 * of nine file names. Sizes stay unknown until the textures load, and the frame never shrinks
 * below the corners' combined size.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "resources/g_sprite9.hpp"
#include "resources_media/media_fixture.hpp"

namespace VEX_GF {
namespace {

using namespace VEX;

class Sprite9Test : public MediaFixture {
protected:
  void SetUp() override {
    MediaFixture::SetUp();
    image("corner.png", 10, 10);
    image("edge.png", 10, 10);
    image("centre.png", 10, 10);
    mount();
  }
};

TEST_F(Sprite9Test, CornersKeepTheirSizeEdgesAndCentreStretch) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      R"(<frame ul="corner.png" up="edge.png" ur="corner.png" lt="edge.png"
                mid="centre.png" rt="edge.png" dl="corner.png" dn="edge.png"
                dr="corner.png"/>)"));
  G_SPRITE9 frame(document.first_child());
  EXPECT_EQ(frame.ul.get_file(), "corner.png");
  EXPECT_EQ(frame.mid.get_file(), "centre.png");
  // Width reads -1 until the textures give the pieces their sizes.
  EXPECT_EQ(frame.get_width(), -1);

  // Unset width and height both become the minimum.
  frame.load_textures();
  EXPECT_EQ(frame.get_min_width(), 20);
  EXPECT_EQ(frame.get_min_height(), 20);
  EXPECT_EQ(frame.get_width(), 20);
  EXPECT_EQ(frame.get_height(), 20);
  EXPECT_EQ(frame.mid.get_width(), 0);
  EXPECT_EQ(frame.mid.get_height(), 0);

  frame.set_size(100, 50);
  // 100 x 50 minus two 10-pixel corners each way leaves 80 x 30; top and bottom edges take the 80,
  // left and right edges the 30.
  EXPECT_EQ(frame.mid.get_width(), 80);
  EXPECT_EQ(frame.mid.get_height(), 30);
  EXPECT_EQ(frame.up.get_width(), 80);
  EXPECT_EQ(frame.dn.get_width(), 80);
  EXPECT_EQ(frame.lt.get_height(), 30);
  EXPECT_EQ(frame.rt.get_height(), 30);
  EXPECT_EQ(frame.ul.get_width(), 10);
  // Each edge repeats only along its stretched axis, the centre along both.
  EXPECT_TRUE(frame.up.render_state.wrap_u());
  EXPECT_FALSE(frame.up.render_state.wrap_v());
  EXPECT_TRUE(frame.lt.render_state.wrap_v());
  EXPECT_TRUE(frame.mid.render_state.wrap_u() &&
              frame.mid.render_state.wrap_v());

  // Drawn around the frame's position: ul's lower-right corner at
  // (-40, -15) from it, the centre centred on it.
  frame.set_position(200, 100);
  frame.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  ASSERT_EQ(quads.size(), 9u);
  // The fifth quad drawn is the lower-right corner and the ninth the centre.
  const DRAWN_QUAD &ul = quads[0], &dr = quads[4], &mid = quads[8];
  EXPECT_FLOAT_EQ(ul.x1, 160);
  EXPECT_FLOAT_EQ(ul.y1, 85);
  EXPECT_FLOAT_EQ(dr.x0, 240);
  EXPECT_FLOAT_EQ(dr.y0, 115);
  // An 80 x 30 centre around (200, 100) spans 160 to 240 and 85 to 115, and the corners sit just
  // outside it.
  EXPECT_FLOAT_EQ(mid.x0, 160);
  EXPECT_FLOAT_EQ(mid.y0, 85);
  EXPECT_FLOAT_EQ(mid.x1, 240);
  EXPECT_FLOAT_EQ(mid.y1, 115);

  // Never below the minimum.
  frame.set_size(5, 5);
  EXPECT_EQ(frame.get_width(), 20);
  EXPECT_EQ(frame.get_height(), 20);

  frame.unload_textures();
  EXPECT_EQ(references("corner.png"), 0);
  EXPECT_EQ(references("centre.png"), 0);
}

TEST_F(Sprite9Test, WithoutCornerPicturesTheCentreTakesTheWholeSize) {
  // The centre is the fifth of the nine names, and the ninth names a picture that is not in the
  // fixture.
  G_SPRITE9 frame({"", "", "", "", "centre.png", "", "", "", "missing.png"});
  frame.load_textures();
  EXPECT_EQ(frame.get_min_width(), 0);
  EXPECT_EQ(frame.get_min_height(), 0);
  frame.set_size(50, 40);
  // With no corner sizes the minimum is 0, so the centre takes the whole 50 x 40.
  EXPECT_EQ(frame.mid.get_width(), 50);
  EXPECT_EQ(frame.mid.get_height(), 40);
  EXPECT_EQ(frame.centre_width(), 50);
  EXPECT_EQ(frame.centre_height(), 40);
  frame.draw();
  EXPECT_EQ(drawn().size(), 1u) << "pieces without a picture are not drawn";
  frame.unload_textures();
}

} // namespace
} // namespace VEX_GF
