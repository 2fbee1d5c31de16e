// The water inside the pipes as it reaches the device: for each shape, entry
// side and fill, which water pictures are drawn, cropped how, at what size
// and corner, in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;

// Drawn ids are this prefix, then the kind, then the frame, as in "main_elements_water_3_1".
// std::stoi stops at the second underscore, so it reads only the kind.
const std::string WATER_ID = "main_elements_water_";

// A water piece: its kind, crop (fractions of its picture), signed size and
// upper-left corner.
struct PIECE {
  // a0,b0 is the crop's upper-left fraction and a1,b1 its lower-right. A branch drawn backwards
  // has a1 < a0 and a negative w.
  int32_t kind;
  float a0, b0, a1, b1;
  int32_t w, h;
  float x, y;
};

std::ostream &operator<<(std::ostream &out, const PIECE &p) {
  return out << "kind " << p.kind << " crop " << p.a0 << "," << p.b0 << "-"
             << p.a1 << "," << p.b1 << " size " << p.w << "x" << p.h << " at "
             << p.x << "," << p.y;
}
// A tolerance of 1e-3 absorbs float rounding in crop fractions and corners. Sizes are integers and
// must match exactly.
bool near(float a, float b) {
  return std::abs(a - b) < 1e-3f;
}
bool operator==(const PIECE &a, const PIECE &b) {
  return a.kind == b.kind && near(a.a0, b.a0) && near(a.b0, b.b0) &&
         near(a.a1, b.a1) && near(a.b1, b.b1) && a.w == b.w && a.h == b.h &&
         near(a.x, b.x) && near(a.y, b.y);
}
using PIECES = std::vector<PIECE>;

// Cell (4, 5) of a 15 x 12 field at the origin (100, 50) has its centre at
// (325, 325). The synthetic water pictures of kind k are 20 + k by 30 px.
struct PipeWater : field_view_test::FIELD_VIEW_FIXTURE {
  // The ground, pipe, wall, shadow and obstacle layers are switched off so only water sprites
  // remain. The final sprites() call drains whatever setup drew, leaving each test an empty list.
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    mount();
    data = test::make_level(15, 12);
    data.scrollingType = 1;
    renderer_ = std::make_unique<FIELD_RENDERER>(host);
    renderer_->setup(&data);
    renderer_->load_sprites();
    renderer_->set_origin(100.0f, 50.0f);
    renderer_->set_water_visible(true);
    renderer_->drawTiles = renderer_->drawPipes = renderer_->drawWalls = false;
    renderer_->drawShadows = renderer_->drawObstacles = false;
    sprites();
  }
  // Overwrites the cell each time, so a single cell can serve one case after another. fill is in
  // percent.
  FIELD_CELL &pipe(int32_t type, int32_t angle, int32_t entry, float fill,
                   int32_t x = 4, int32_t y = 5, int32_t part = 0) {
    FIELD_CELL &cell = test::put_pipe(data, x, y, type, angle, part);
    cell.waterEntrySide = entry;
    cell.waterFill = fill;
    return cell;
  }
  // Maps each drawn sprite's UV corners (vertex 0 and vertex 2) back to fractions of frame 1's UV
  // rectangle. A u0 of uMin + 0.25 * uSpan becomes 0.25. Spans are rounded to the nearest pixel.
  PIECES decode(const std::vector<DRAWN_SPRITE> &drawn) const {
    PIECES out;
    for (const DRAWN_SPRITE &s : drawn) {
      EXPECT_EQ(s.id.rfind(WATER_ID, 0), 0u) << s;
      const int32_t kind = std::stoi(s.id.substr(WATER_ID.size()));
      const WATER_SPRITE_UV uv = renderer_->water_sprite_uv(kind, 1);
      out.push_back({kind, (s.u0 - uv.uMin) / uv.uSpan,
                     (s.v0 - uv.vMin) / uv.vSpan, (s.u2 - uv.uMin) / uv.uSpan,
                     (s.v2 - uv.vMin) / uv.vSpan, int32_t(std::lround(s.spanX)),
                     int32_t(std::lround(s.spanY)), s.cornerX, s.cornerY});
    }
    return out;
  }
  PIECES cell_water(int32_t x = 4, int32_t y = 5) {
    renderer_->draw_cell_water(x, y);
    return decode(sprites());
  }

  std::unique_ptr<FIELD_RENDERER> renderer_;
};

TEST_F(PipeWater, PiecesByShapeEntryAndFill) {
  // A branch grows only past 0.74, so at fill 80 its fraction is 0.06. p2at661 is the bend's
  // turning fraction at 66.1, about 0.6111.
  const float g80 = 0.8f - 0.74f; // a branch at fill 80
  const float p2at661 = float(0.61f + (0.661f - 0.66) * 0.39f / 0.34);
  const struct {
    const char *what;
    int32_t type, angle, entry;
    float fill;
    PIECES pieces;
  } cases[] = {
      {"straight from the right, nearly full",
       5,
       0,
       SIDE_RIGHT,
       99.9f,
       {{2, 0.001f, 0, 1, 1, 21, 30, 325 + 25 - 49.95f + 1, 313}}},
      {"straight from the right, full",
       5,
       0,
       SIDE_RIGHT,
       100.0f,
       {{2, 0, 0, 1, 1, 22, 30, 300, 313}}},
      {"T through below 64: the run only",
       2,
       0,
       SIDE_UP,
       63.9f,
       {{1, 0, 0, 1, 0.639f, 21, 19, 313, 300}}},
      {"T through at 64: the branch mirrored",
       2,
       0,
       SIDE_UP,
       64.0f,
       {{1, 0, 0, 1, 0.64f, 21, 19, 313, 300},
        {2, 0.74f, 0, 0.64f, 1, -2, 30, 337, 313}}},
      {"T through at 74: the branch of no width",
       2,
       0,
       SIDE_UP,
       74.0f,
       {{1, 0, 0, 1, 0.74f, 21, 22, 313, 300},
        {2, 0.74f, 0, 0.74f, 1, 0, 30, 337, 313}}},
      {"T through full: the branch to the edge",
       2,
       0,
       SIDE_UP,
       100.0f,
       {{1, 0, 0, 1, 1, 21, 30, 313, 300},
        {2, 0.74f, 0, 1, 1, 5, 30, 337, 313}}},
      {"T at its stem: stopped run, down then up",
       2,
       0,
       SIDE_RIGHT,
       80.0f,
       {{2, 0.26f, 0, 1, 1, 16, 30, 313, 313},
        {1, 0, 0.74f, 1, 0.8f, 21, 1, 313, 337},
        {1, 0, 0, 1, g80, 21, 1, 313, 313 - 50 * g80 + 1}}},
      {"cross from the left: up, down, then the run",
       3,
       0,
       SIDE_LEFT,
       80.0f,
       {{1, 0, 0, 1, g80, 21, 1, 313, 313 - 50 * g80 + 1},
        {1, 0, 0.74f, 1, 0.8f, 21, 1, 313, 337},
        {2, 0, 0, 0.8f, 1, 17, 30, 300, 313}}},
      {"bend below 66: the entry channel grows",
       4,
       0,
       SIDE_UP,
       65.9f,
       {{4, 0.39f, 0, 1, 0.82375f, 14, 24, 300 + 0.39f * 24, 300}}},
      // 66 / 100 in float lies just above 0.66: the whole length shows.
      {"bend at 66",
       4,
       0,
       SIDE_UP,
       66.0f,
       {{4, 0.39f, 0, 1, 1, 14, 30, 300 + 0.39f * 24, 300}}},
      {"bend at 66.1",
       4,
       0,
       SIDE_UP,
       66.1f,
       {{4, 1 - p2at661, 0, 1, 1, 14, 30, 300 + (1 - p2at661) * 24, 300}}},
      {"bend from the right towards the top",
       4,
       90,
       SIDE_RIGHT,
       40.0f,
       {{5, 0.5f, 0.39f, 1, 1, 12, 18, 325 + 25 - 0.5f * 25 + 1,
         300 + 0.39f * 30}}},
      {"overfull draws nothing", 2, 0, SIDE_UP, 100.5f, {}},
      {"no entry side", 5, 0, -1, 50.0f, {}},
      {"an entry side that is none", 5, 0, 4, 50.0f, {}},
      {"equipment", 15, 0, SIDE_UP, 10.0f, {}},
  };
  // Sprites are drained after every case, so each comparison sees only that case's pieces.
  for (const auto &c : cases) {
    pipe(c.type, c.angle, c.entry, c.fill);
    EXPECT_EQ(cell_water(), c.pieces) << c.what;
  }
}

// Every piece's crop, size and corner, for each shape by its open sides and
// entry side: runs, stopped runs, branches in their order, and the eight
// bends in both halves of their fill.
TEST_F(PipeWater, EveryPieceSitsAtItsCorner) {
  const float cx = 325, cy = 325;
  // Pictures of kind k are (20 + k) x 30.
  const auto W = [](int32_t kind) { return float(20 + kind); };
  const float H = 30;
  // Truncates toward zero, so a branch width of -0.1 * 22 = -2.2 becomes -2, as in the fill-64
  // case above.
  const auto t = [](float v) { return int32_t(v); };
  // The pieces at the fraction f (fill / 100).
  const auto piece = [&](const std::string &name, float f) -> PIECE {
    // c caps a stopped run at 0.74. g is how far a branch has grown past 0.74 and is negative
    // below it.
    const float c = std::min(f, 0.74f), g = f - 0.74f;
    // The bend's entry leg grows as f / 0.8 up to fill 66 (0.825 at 66) and jumps to 1 after it.
    // Meanwhile p2 holds 0.61 until 0.66, then rises linearly to 0.61 + 0.34 * 0.39 / 0.34 = 1 at
    // full.
    const float p1 = f <= 0.66 ? float(f / 0.8) : 1.0f;
    const float p2 =
        f < 0.66 ? 0.61f : float(0.61f + (f - 0.66) * 0.39f / 0.34);
    // Pieces anchored at the right or bottom edge are shifted by one pixel while not yet full.
    // That is below 100 for runs and branches, below 74 for stopped runs, and at or below 66 for
    // bends.
    const float one = f < 1 ? 1.0f : 0.0f, stop = f < 0.74f ? 1.0f : 0.0f;
    const float early = f <= 0.66 ? 1.0f : 0.0f;
    if (name == "run top")
      return {1, 0, 0, 1, f, t(W(1)), t(f * H), cx - 12, cy - 25};
    // The piece is anchored at the cell's right edge (350) and extends 50f to the left. At fill 80
    // the corner is 350 - 40 + 1 = 311 and the width is t(17.6) = 17.
    if (name == "run right")
      return {2,      1 - f, 0, 1, 1, t(f * W(2)), t(H), cx + 25 - 50 * f + one,
              cy - 12};
    if (name == "run bottom")
      return {1,        0,       1 - f,
              1,        1,       t(W(1)),
              t(f * H), cx - 12, cy + 25 - 50 * f + one};
    if (name == "run left")
      return {2, 0, 0, f, 1, t(f * W(2)), t(H), cx - 25, cy - 12};
    if (name == "stopped top")
      return {1, 0, 0, 1, c, t(W(1)), t(c * H), cx - 12, cy - 25};
    if (name == "stopped right")
      return {2,      1 - c,       0,    1,
              1,      t(c * W(2)), t(H), cx + 25 - 50 * c + stop,
              cy - 12};
    if (name == "stopped bottom")
      return {1,        0,       1 - c,
              1,        1,       t(W(1)),
              t(c * H), cx - 12, cy + 25 - 50 * c + stop};
    if (name == "stopped left")
      return {2, 0, 0, c, 1, t(c * W(2)), t(H), cx - 25, cy - 12};
    // Drawn from the run's far side at cx + 12, cropped from 0.74 to f, so it widens rightwards as
    // fill passes 74.
    if (name == "branch right")
      return {2, 0.74f, 0, f, 1, t(g * W(2)), t(H), cx + 12, cy - 12};
    if (name == "branch left")
      return {2,      0, 0, g, 1, t(g * W(2)), t(H), cx - 12 - 50 * g + one,
              cy - 12};
    if (name == "branch down")
      return {1, 0, 0.74f, 1, f, t(W(1)), t(g * H), cx - 12, cy + 12};
    if (name == "branch up")
      return {
          1, 0, 0, 1, g, t(W(1)), t(g * H), cx - 12, cy - 12 - 50 * g + one};
    if (name == "bend top to left")
      return {4,      1 - p2,       0,         1,
              p1,     t(p2 * W(4)), t(p1 * H), cx - 25 + (1 - p2) * W(4),
              cy - 25};
    if (name == "bend left to top")
      return {4,         0,       1 - p2,
              p1,        1,       t(p1 * W(4)),
              t(p2 * H), cx - 25, cy - 25 + (1 - p2) * H};
    // The 36 here is a fixed offset, not the synthetic picture width W(5) = 25.
    if (name == "bend top to right")
      return {5, 0, 0, p2, p1, t(p2 * W(5)), t(p1 * H), cx + 25 - 36, cy - 25};
    if (name == "bend right to top")
      return {5,
              1 - p1,
              1 - p2,
              1,
              1,
              t(p1 * W(5)),
              t(p2 * H),
              cx + 25 - p1 * W(5) + early,
              cy - 25 + (1 - p2) * H};
    if (name == "bend right to bottom")
      return {6,           1 - p1,       0,         1,
              p2,          t(p1 * W(6)), t(p2 * H), cx + 25 - p1 * W(6) + early,
              cy + 25 - 36};
    if (name == "bend bottom to right")
      return {6,
              0,
              1 - p1,
              p2,
              1,
              t(p2 * W(6)),
              t(p1 * H),
              cx + 25 - 36,
              cy + 25 - p1 * H + early};
    if (name == "bend bottom to left")
      return {7,
              1 - p2,
              1 - p1,
              1,
              1,
              t(p2 * W(7)),
              t(p1 * H),
              cx - 25 + 36 - p2 * W(7),
              cy + 25 - p1 * H + early};
    // The last name is checked, so a misspelt name fails instead of silently standing for this
    // piece.
    EXPECT_EQ(name, "bend left to bottom");
    return {7, 0, 0, p1, p2, t(p1 * W(7)), t(p2 * H), cx - 25, cy + 25 - 36};
  };
  struct WATER_CASE {
    const char *open; // the open sides: U, R, D, L
    int32_t entry;
    float fill;
    std::vector<std::string> pieces;
  };
  std::vector<WATER_CASE> cases = {
      {"UD", SIDE_UP, 80, {"run top"}},
      {"RL", SIDE_RIGHT, 80, {"run right"}},
      {"UD", SIDE_DOWN, 80, {"run bottom"}},
      {"RL", SIDE_LEFT, 80, {"run left"}},
      {"UD", SIDE_DOWN, 100, {"run bottom"}},
      // A T entered at its stem: the run stops, the branches grow along
      // the through line, the right one first.
      {"URL", SIDE_UP, 80, {"stopped top", "branch right", "branch left"}},
      {"RDL", SIDE_DOWN, 80, {"stopped bottom", "branch right", "branch left"}},
      {"URD", SIDE_RIGHT, 80, {"stopped right", "branch down", "branch up"}},
      {"UDL", SIDE_LEFT, 80, {"stopped left", "branch down", "branch up"}},
      {"URD", SIDE_RIGHT, 60, {"stopped right"}},
      {"RDL", SIDE_DOWN, 60, {"stopped bottom"}},
      {"RDL",
       SIDE_DOWN,
       100,
       {"stopped bottom", "branch right", "branch left"}},
      // A T entered along its through line: the run and one branch.
      {"URD", SIDE_UP, 90, {"run top", "branch right"}},
      {"UDL", SIDE_DOWN, 90, {"run bottom", "branch left"}},
      {"URL", SIDE_LEFT, 90, {"run left", "branch up"}},
      {"RDL", SIDE_RIGHT, 90, {"run right", "branch down"}},
      // A cross: both branches under the run.
      {"URDL", SIDE_UP, 80, {"branch right", "branch left", "run top"}},
      {"URDL", SIDE_RIGHT, 80, {"branch up", "branch down", "run right"}},
      {"URDL", SIDE_DOWN, 80, {"branch right", "branch left", "run bottom"}},
      {"URDL", SIDE_LEFT, 80, {"branch up", "branch down", "run left"}},
  };
  // The bends, each both ways, in the channel's growth and in the turn.
  const struct {
    const char *open;
    int32_t entry;
    const char *name;
  } bends[] = {
      {"UL", SIDE_UP, "bend top to left"},
      {"UL", SIDE_LEFT, "bend left to top"},
      {"UR", SIDE_UP, "bend top to right"},
      {"UR", SIDE_RIGHT, "bend right to top"},
      {"RD", SIDE_RIGHT, "bend right to bottom"},
      {"RD", SIDE_DOWN, "bend bottom to right"},
      {"DL", SIDE_DOWN, "bend bottom to left"},
      {"DL", SIDE_LEFT, "bend left to bottom"},
  };
  // 50 and 90 fall on each side of 66, testing the growing entry leg and the turn.
  for (const auto &b : bends)
    for (const float fill : {50.0f, 90.0f})
      cases.push_back({b.open, b.entry, fill, {b.name}});

  for (const WATER_CASE &c : cases) {
    // Index 0 to 3 follows the order U, R, D, L, the order the lookup string gives.
    bool sides[4] = {};
    for (const char *side = c.open; *side; ++side)
      sides[std::string("URDL").find(*side)] = true;
    int32_t type = 0;
    float angle = 0;
    // Finds the pipe type and angle whose open sides match the set. The case fails if no pipe has
    // them.
    ASSERT_TRUE(pipe_for_open_sides(sides, type, angle)) << c.open;
    pipe(type, int32_t(angle), c.entry, c.fill);
    PIECES expected;
    for (const std::string &name : c.pieces)
      expected.push_back(piece(name, c.fill / 100));
    EXPECT_EQ(cell_water(), expected)
        << c.open << " entered at " << c.entry << ", fill " << c.fill;
  }
}

// The end piece's picture is turned to lay its entry edge on the entry
// side; its channel is 21 px long.
TEST_F(PipeWater, EndPieceTurnsToItsEntry) {
  const struct {
    int32_t angle, entry;
    float fill, turn, x, y;
    int32_t height;
  } cases[] = {{90, SIDE_UP, 52.0f, 180, 337, 321, 30},
               {90, SIDE_UP, 26.0f, 180, 337, 310, 15},
               {180, SIDE_RIGHT, 26.0f, 270, 325 + 25 - 10 + 1, 337, 15},
               {0, SIDE_LEFT, 52.0f, 90, 300 + 21, 313, 30},
               {270, SIDE_DOWN, 52.0f, 0, 313, 350 - 21, 30}};
  for (const auto &c : cases) {
    // Type 1 draws one kind-3 picture. Its width stays the full 23 px (20 + 3) while its height
    // scales with fill: 30 at 52 and 15 at 26.
    pipe(1, c.angle, c.entry, c.fill);
    renderer_->draw_cell_water(4, 5);
    const std::vector<DRAWN_SPRITE> drawn = sprites();
    ASSERT_EQ(drawn.size(), 1u) << c.entry;
    EXPECT_EQ(drawn[0].id, WATER_ID + "3_1");
    EXPECT_FLOAT_EQ(drawn[0].angle, c.turn) << c.entry;
    EXPECT_NEAR(drawn[0].cornerX, c.x, 1e-3) << c.entry;
    EXPECT_NEAR(drawn[0].cornerY, c.y, 1e-3) << c.entry;
    EXPECT_FLOAT_EQ(drawn[0].width, 23.0f);
    EXPECT_FLOAT_EQ(drawn[0].height, float(c.height));
  }
}

// Each cell of a two-cell piece shows its own part's bend at its own centre.
TEST_F(PipeWater, TwoCellPieceDrawsEachPart) {
  // Part 0 entered from below draws kind 6 at cx + 25 - 36 = 314. Part 1 at (5, 5), centre 375,
  // entered from the left, draws kind 4 at its left edge, 350.
  pipe(6, 0, SIDE_DOWN, 100.0f, 4, 5, 0);
  pipe(6, 0, SIDE_LEFT, 100.0f, 5, 5, 1);
  renderer_->draw(-1, -1);
  const PIECES drawn = decode(sprites());
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, 6);
  EXPECT_FLOAT_EQ(drawn[0].x, 325 + 25 - 36);
  EXPECT_EQ(drawn[1].kind, 4);
  EXPECT_FLOAT_EQ(drawn[1].x, 375 - 25);
}

// The layer culls by the cell centre before the pipe layers do.
TEST_F(PipeWater, CellsBelowTheWaterBandAreNotDrawn) {
  pipe(5, 0, SIDE_LEFT, 100.0f);
  // The cell centre sits at originY + 275. An origin of 525 puts it at 800, which is drawn; 545
  // puts it at 820, which is culled.
  const struct {
    float originY;
    size_t drawn;
  } cases[] = {{800.0f - 275.0f, 1}, {820.0f - 275.0f, 0}};
  for (const auto &c : cases) {
    renderer_->set_origin(100.0f, c.originY);
    renderer_->draw(-1, -1);
    EXPECT_EQ(sprites().size(), c.drawn) << c.originY;
  }
}

TEST_F(PipeWater, CropShowsPartOfThePicture) {
  // Vertex 0 carries the upper-left UV and vertex 2 the lower-right. Each maps linearly, as uMin +
  // fraction * uSpan.
  renderer_->crop_water_sprite(0.0f, 0.0f, 1.0f, 1.0f, 9, 1);
  renderer_->crop_water_sprite(0.25f, 0.5f, 0.75f, 1.0f, 2, 3);
  const WATER_SPRITE_UV uv = renderer_->water_sprite_uv(2, 3);
  const VEX::XS_VERTEX *v =
      renderer_->water_sprite(2, 3)->vertex_array.vertices;
  EXPECT_FLOAT_EQ(v[0].u, uv.uMin + 0.25f * uv.uSpan);
  EXPECT_FLOAT_EQ(v[0].v, uv.vMin + 0.5f * uv.vSpan);
  EXPECT_FLOAT_EQ(v[2].u, uv.uMin + 0.75f * uv.uSpan);
  EXPECT_FLOAT_EQ(v[2].v, uv.vMin + 1.0f * uv.vSpan);
}

} // namespace
} // namespace game
