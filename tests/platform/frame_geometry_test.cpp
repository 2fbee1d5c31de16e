// The frame filter's geometry worked out on the CPU: where triangles land
// (frame_coverage), what changed between frames (frame_damage) and which
// texels are opaque (texture_opacity), at the exact edges where a pixel too
// few is a stale pixel on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/frame_coverage.hpp"
#include "platform/frame_damage.hpp"
#include "platform/texture_opacity.hpp"

using namespace VEX;

namespace {

// Sizes whose pixel coordinates are exact in clip space.
constexpr int32_t W = 128, H = 64;

// A point at pixel (x, y) of the W x H target, rows from the bottom, at
// depth w (the clip coordinates scaled by it).
XS_CLIP_POINT at(double x, double y, double w = 1.0) {
  // Only x, y and w are set; the target is flat, so the tests need no depth.
  XS_CLIP_POINT p;
  // Pixel x maps to clip space as x / (W / 2) - 1, so pixel 0 is -1 and pixel W is +1 (with W =
  // 128, x = 96 gives 0.5); multiplying by w means the divide by w lands on the same pixel.
  p.x = float((x / (W / 2.0) - 1.0) * w);
  p.y = float((y / (H / 2.0) - 1.0) * w);
  // A negative w puts the point behind the eye, which the tests use to check that such points are
  // refused.
  p.w = float(w);
  return p;
}

// A plain pixel pair for the case tables; at() turns it into clip space only when a case is run.
struct XS_XY {
  double x, y;
};

} // namespace

// Areas are worked by hand: legs of 20 give 200; with the left edge at x = 0 the hypotenuse
// crosses at y = 20, leaving 10 x 10 / 2 = 50; above H = 64 a corner of 50 is cut, leaving 150;
// and left_half crosses (54,10)-(74,30) at (64, 20), leaving 50.
TEST(FrameCoverage, FilledPixelsAreTheTrianglesAreaInsideTheTarget) {
  const XS_PIXEL_RECT left_half{0, 0, W / 2, H};
  const struct {
    const char *what;
    XS_XY a, b, c;
    const XS_PIXEL_RECT *within;
    double pixels;
  } cases[] = {
      {"inside", {10, 10}, {30, 10}, {10, 30}, nullptr, 200},
      {"half past the left edge", {-10, 10}, {10, 10}, {-10, 30}, nullptr, 50},
      {"past the top edge", {10, 54}, {30, 54}, {10, 74}, nullptr, 150},
      {"touching the right edge from outside",
       {128, 10},
       {148, 10},
       {128, 30},
       nullptr,
       0},
      {"over the whole target",
       {-1000, -1000},
       {2000, -1000},
       {-1000, 2000},
       nullptr,
       W * H},
      {"within a rectangle", {54, 10}, {74, 10}, {74, 30}, &left_half, 50},
  };
  // SCOPED_TRACE names the failing case, since every case goes through the same expectation.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(filled_pixels(at(c.a.x, c.a.y), at(c.b.x, c.b.y),
                              at(c.c.x, c.c.y), W, H, c.within),
                c.pixels, 1e-3);
  }
  // The same triangle seen from further away (clip coordinates scaled).
  EXPECT_NEAR(filled_pixels(at(10, 10, 3), at(30, 10, 3), at(10, 30, 3), W, H),
              200, 1e-3);
  // One vertex with w = -1 is enough to give zero.
  EXPECT_EQ(filled_pixels(at(10, 10, -1), at(30, 10), at(10, 30), W, H), 0)
      << "a point behind the eye is not measured";
}

// A triangle counts as outside only when all three points lie beyond one and the same side; lying
// on the edge (x = 128) or beyond different sides does not count.
TEST(FrameCoverage, OnlyTrianglesBeyondOneSideAreOutsideTheTarget) {
  const struct {
    const char *what;
    XS_XY a, b, c;
    bool outside;
  } cases[] = {
      {"right of it", {129, 10}, {140, 10}, {135, 30}, true},
      {"left of it", {-20, 10}, {-1, 10}, {-5, 30}, true},
      {"above it", {10, 65}, {30, 70}, {20, 99}, true},
      {"below it", {10, -1}, {30, -9}, {20, -20}, true},
      {"on its right edge", {128, 10}, {140, 10}, {135, 30}, false},
      {"reaching in by a pixel", {127, 10}, {140, 10}, {135, 30}, false},
      // Every point outside, each beyond another side: the triangle
      // crosses the target.
      {"around it", {-1000, -1000}, {2000, -1000}, {-1000, 2000}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        outside_target(at(c.a.x, c.a.y), at(c.b.x, c.b.y), at(c.c.x, c.c.y)),
        c.outside);
  }
}

// covers_target reads six clip points, the two triangles of a quad, and must be exact to the
// pixel: a thousandth short fails, while the camera's ten-thousandth turns still pass.
TEST(FrameCoverage, AQuadCoversTheTargetOnlyWhenItReachesEveryEdge) {
  // Corners in the renderer's order: top-left, top-right, bottom-right,
  // bottom-left; triangles (0, 1, 2) and (0, 2, 3).
  const auto quad = [](XS_XY p0, XS_XY p1, XS_XY p2, XS_XY p3,
                       double w0 = 1.0) {
    // Corner 0 appears in both triangles (indices 0 and 3 of the six), so a w0 of -1 puts a vertex
    // of each half behind the eye.
    const XS_XY corners[4] = {p0, p1, p2, p3};
    const int32_t order[6] = {0, 1, 2, 0, 2, 3};
    std::vector<XS_CLIP_POINT> six;
    for (int32_t k : order)
      six.push_back(at(corners[k].x, corners[k].y, k == 0 ? w0 : 1.0));
    return six;
  };
  const struct {
    const char *what;
    std::vector<XS_CLIP_POINT> six;
    bool covers;
  } cases[] = {
      {"exactly the target", quad({0, H}, {W, H}, {W, 0}, {0, 0}), true},
      {"beyond it", quad({-5, H + 5}, {W + 5, H + 5}, {W + 5, -5}, {-5, -5}),
       true},
      {"a pixel short of the right edge",
       quad({0, H}, {W - 1, H}, {W - 1, 0}, {0, 0}), false},
      {"a thousandth short of the bottom",
       quad({0, H}, {W, H}, {W, 0.001}, {0, 0.001}), false},
      {"corners a ten-thousandth apart: the camera's turns",
       quad({0, H}, {W, H + 0.0001}, {W, 0}, {-0.0001, 0}), true},
      {"turned a little", quad({0, H + 2}, {W, H}, {W, -2}, {0, 0}), false},
      {"a corner behind the eye", quad({0, H}, {W, H}, {W, 0}, {0, 0}, -1),
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(covers_target(c.six.data(), W, H), c.covers);
  }
  // Both halves along the same side of the diagonal leave a corner bare.
  std::vector<XS_CLIP_POINT> same_half = quad({0, H}, {W, H}, {W, 0}, {0, 0});
  // Both triangles become (0, 1, 2), so the bottom-left corner is covered by neither.
  same_half[3] = same_half[0], same_half[4] = same_half[1];
  same_half[5] = same_half[2];
  EXPECT_FALSE(covers_target(same_half.data(), W, H));
}

// major and minor are texels per pixel along the footprint's two axes. 16 texels over 15 pixels
// gives 16/15; over 32 pixels gives 0.5; in the mixed case the larger, 16/15, is the major.
TEST(FrameCoverage, AFootprintTellsTexelsPerPixelOnItsLargerAxis) {
  // A 16 x 16 texture on a triangle whose legs are `across` and `down`
  // pixels long, turned by `degrees`.
  const auto footprint = [](double across, double down, double degrees,
                            double w2 = 1.0) {
    const double turn = degrees * M_PI / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    // The second point runs along the turned x axis and the third along its perpendicular, so
    // turning keeps the leg lengths. Only the third point takes w2, so a w2 of 1.5 gives a w that
    // varies across the triangle.
    XS_CLIP_POINT p[3] = {at(40, 40), at(40 + c * across, 40 + s * across),
                          at(40 - s * down, 40 + c * down, w2)};
    XS_VERTEX v[3];
    // v[0] keeps its default uv; u = 1 on v[1] spans the texture's 16 texels along the across leg,
    // and v = 1 on v[2] does the same along the down leg.
    v[1].set_uv(1, 0);
    v[2].set_uv(0, 1);
    const XS_VERTEX *uv[3] = {&v[0], &v[1], &v[2]};
    return texture_footprint(p, uv, W, H, 16, 16);
  };
  const struct {
    const char *what;
    double across, down, degrees;
    double major, minor;
  } cases[] = {
      {"1:1", 16, 16, 0, 1.0, 1.0},
      {"a pixel smaller: shrunk", 15, 15, 0, 16.0 / 15.0, 16.0 / 15.0},
      {"a pixel larger: magnified", 17, 17, 0, 16.0 / 17.0, 16.0 / 17.0},
      {"1:1 turned", 16, 16, 30, 1.0, 1.0},
      {"twice as large turned", 32, 32, 45, 0.5, 0.5},
      {"1:1 across, stretched down", 16, 32, 0, 1.0, 0.5},
      {"stretched across, a pixel short down", 32, 15, 0, 16.0 / 15.0, 0.5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const XS_FOOTPRINT f = footprint(c.across, c.down, c.degrees);
    ASSERT_TRUE(f.known);
    EXPECT_NEAR(f.major, c.major, 1e-4);
    EXPECT_NEAR(f.minor, c.minor, 1e-4);
  }
  // Each of these three inputs must give an unknown footprint, never a guessed ratio.
  EXPECT_FALSE(footprint(16, 16, 0, -1).known) << "a point behind the eye";
  EXPECT_FALSE(footprint(16, 16, 0, 1.5).known) << "a depth-varying w";
  EXPECT_FALSE(footprint(0, 0, 0).known) << "no area";
}

TEST(FrameDamage, ABoxHoldsEveryPixelTheRasteriserMayTouch) {
  const struct {
    const char *what;
    std::vector<XS_CLIP_POINT> points;
    double half_size;
    XS_PIXEL_RECT box;
  } cases[] = {
      // The centres of pixels 10..19 lie inside; a pixel more each way for
      // the rasteriser's rounding.
      {"whole pixels", {at(10, 20), at(20, 30)}, 0, {9, 19, 21, 31}},
      {"half a pixel more", {at(10, 20), at(20, 30)}, 0.5, {8, 18, 22, 32}},
      {"between pixels", {at(10.3, 20.7), at(19.2, 29.9)}, 0, {9, 19, 21, 31}},
      {"clipped to the target",
       {at(-10, -10), at(W + 10, 30)},
       0,
       {0, 0, W, 31}},
      {"a point behind the eye", {at(10, 20), at(20, 30, -1)}, 0, {0, 0, W, H}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(clip_box(c.points.data(), c.points.size(), c.half_size, W, H),
              c.box);
  }
}

// Overlapping or touching rectangles merge into their bounding box: 0..15 squared is 225. In the
// third case 5..25 touches both 0..10 and 20..30, so all three become 30 x 10 = 300. A rectangle
// of zero width adds nothing.
TEST(FrameDamage, AreasMergeIntoFewRectanglesThatHoldThemAndDoNotOverlap) {
  const struct {
    const char *what;
    std::vector<XS_PIXEL_RECT> added;
    size_t rectangles;
    int64_t area;
  } cases[] = {
      {"apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, 2, 200},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 1, 225},
      {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 1, 200},
      {"one reaching two others",
       {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 5}},
       1,
       300},
      {"empty", {{5, 5, 5, 20}}, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    XC_DAMAGE damage;
    for (const XS_PIXEL_RECT &r : c.added)
      damage.add(r);
    EXPECT_EQ(damage.rects().size(), c.rectangles);
    EXPECT_EQ(damage.area(), c.area);
  }

  // Many small areas: at most the limit of rectangles, none overlapping
  // another, every area held by one of them.
  std::mt19937 random(7);
  // The fixed seed makes a failing step repeat on every run.
  std::uniform_int_distribution<int32_t> place(0, 1000), size(1, 40);
  XC_DAMAGE damage;
  std::vector<XS_PIXEL_RECT> added;
  for (int32_t i = 0; i < 200; ++i) {
    const int32_t x = place(random), y = place(random);
    added.push_back({x, y, x + size(random), y + size(random)});
    damage.add(added.back());
    const auto &rects = damage.rects();
    ASSERT_LE(rects.size(), XC_DAMAGE::MOST_RECTANGLES);
    int64_t sum = 0;
    // The rectangles are checked pairwise for overlap, and area() must equal their summed areas,
    // so no pixel is counted twice.
    for (size_t a = 0; a < rects.size(); ++a) {
      sum += rects[a].area();
      for (size_t b = a + 1; b < rects.size(); ++b)
        ASSERT_FALSE(overlap(rects[a], rects[b]));
    }
    ASSERT_EQ(damage.area(), sum);
    // Each rectangle added so far must lie whole inside a single damage rectangle after every
    // merge.
    for (const XS_PIXEL_RECT &r : added) {
      bool held = false;
      for (const XS_PIXEL_RECT &d : rects)
        held = held ||
               (d.x0 <= r.x0 && d.y0 <= r.y0 && r.x1 <= d.x1 && r.y1 <= d.y1);
      ASSERT_TRUE(held) << "an area was lost at step " << i;
    }
  }
}

// Blocks are 8 x 8 texels; texel (16, 0) has alpha 0xFE, which makes the block of texels 16..23 in
// the top row not opaque.
TEST(TextureOpacity, OnlyBoxesWhoseSamplesReadOpaqueBlocksAreOpaque) {
  // 32 x 16 texels, opaque but for texel (16, 0): blocks of 8 x 8, the
  // third block of the top row not opaque.
  constexpr int32_t TW = 32, TH = 16;
  std::vector<uint32_t> pixels(TW * TH, 0xFF808080u);
  pixels[16] = 0xFE808080u;
  XC_TEXTURE_OPACITY opacity;
  opacity.set(1, TW, TH, pixels.data());
  const std::vector<uint32_t> solid(TW * TH, 0xFF000000u);
  opacity.set(2, TW, TH, solid.data());
  // Texture 3 is given without pixels, and texture 9 is never given; opaque() must answer false
  // for both.
  opacity.set(3, TW, TH, nullptr);

  // Converts a texel position to a u coordinate; 15.4 texels is 15.4 / 32.
  const auto u = [](double texel) { return float(texel / TW); };
  const struct {
    const char *what;
    uint32_t texture;
    float u0, v0, u1, v1;
    bool wraps;
    // Linear sampling reaches half a texel past the box, so u1 at 15.5 reads texel 16 and v0 at 8
    // texels reads row 7. Any box past an edge, or wrapping, is opaque only when the whole texture
    // is opaque, as texture 2 is.
    bool opaque;
  } cases[] = {
      {"the first two blocks", 1, 0, 0, u(15.4), 1, false, true},
      {"half a texel on: linear reads texel 16", 1, 0, 0, u(15.5), 1, false,
       false},
      {"the last block", 1, u(24.5), 0, 1, 1, false, true},
      {"half a texel back: linear reads texel 23", 1, u(24.4), 0, 1, 1, false,
       false},
      {"below the third block: linear reads its last row", 1, u(16), 0.5f,
       u(24), 1, false, false},
      {"below the third block by half a texel", 1, u(16), 8.5f / TH, u(24), 1,
       false, true},
      {"past the texture's edge", 1, -0.01f, 0, u(8), 1, false, false},
      {"wrapping", 1, 0, 0, u(8), 1, true, false},
      {"wholly opaque, wrapping", 2, -1, -1, 2, 2, true, true},
      {"pixels unknown", 3, 0, 0, u(4), 0.1f, false, false},
      {"never given", 9, 0, 0, u(4), 0.1f, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(opacity.opaque(c.texture, c.u0, c.v0, c.u1, c.v1, c.wraps),
              c.opaque);
  }
}
