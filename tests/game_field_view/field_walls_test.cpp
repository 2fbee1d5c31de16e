// The wall layers as they reach the device: which pieces of obstacle type 3
// each cell shows for its neighbours, where, in what order; the shadows, the
// side walls beside levels that scroll up and the obstacles on their walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game/field_view/piece_offsets.hpp"
#include "game/field_view/wall_pieces.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;
using field_view_test::ids_of;
using IDS = std::vector<std::string>;

const std::string WALL_ID = "main_elements_obstacles_obstacle3_";

// A wall piece as drawn: its number and its anchor (the hot spot: the
// centre, or the upper-left corner of pieces 14 to 17).
struct PIECE {
  int32_t n;
  float x, y;
};

bool operator==(const PIECE &a, const PIECE &b) {
  return a.n == b.n && std::abs(a.x - b.x) < 0.01f &&
         std::abs(a.y - b.y) < 0.01f;
}
std::ostream &operator<<(std::ostream &out, const PIECE &p) {
  return out << p.n << "@(" << p.x << "," << p.y << ")";
}
using PIECES = std::vector<PIECE>;

std::vector<int32_t> numbers(const PIECES &pieces) {
  std::vector<int32_t> out;
  for (const PIECE &p : pieces)
    out.push_back(p.n);
  return out;
}

// A 15 x 12 field (seam column 7) at the origin (100, 50) of a 1024 screen,
// which starts the visible window at 137; on a level that scrolls sideways
// unless a test says otherwise. Only the layers a suite looks at are on.
struct WallLayers : field_view_test::FIELD_VIEW_FIXTURE {
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    data = test::make_level(15, 12);
    data.scrollingType = 1;
  }
  // Rows of the grid from the top: '#' a plain wall, a digit that obstacle
  // type, anything else free.
  void grid(const std::vector<std::string> &rows) {
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        const char c = rows[y][x];
        if (c == '#')
          test::put_obstacle(data, int32_t(x), int32_t(y), 3);
        else if (c >= '1' && c <= '8')
          test::put_obstacle(data, int32_t(x), int32_t(y), c - '0');
      }
  }
  // The data is mounted once per test; a later start makes a new renderer.
  void start(bool walls, bool shadows, bool obstacles) {
    if (!mounted_)
      mount();
    mounted_ = true;
    renderer_ = std::make_unique<FIELD_RENDERER>(host);
    renderer_->setup(&data);
    renderer_->load_sprites();
    renderer_->set_origin(100.0f, 50.0f);
    renderer_->drawTiles = renderer_->drawPipes = false;
    renderer_->drawWalls = walls;
    renderer_->drawShadows = shadows;
    renderer_->drawObstacles = obstacles;
    sprites();
  }
  std::vector<DRAWN_SPRITE> frame() {
    renderer_->draw(-1, -1);
    return sprites();
  }
  // The wall pieces among the sprites, anchors relative to cell (x, y)'s
  // centre.
  PIECES pieces(const std::vector<DRAWN_SPRITE> &drawn, int32_t x = 0,
                int32_t y = 0) const {
    const VEX::XS_VECTOR2 c = renderer_->cell_centre(x, y);
    PIECES out;
    for (const DRAWN_SPRITE &s : drawn) {
      if (s.id.rfind(WALL_ID, 0) != 0)
        continue;
      const int32_t n = std::stoi(s.id.substr(WALL_ID.size()));
      const float corner = n >= 14 && n <= 17 ? 12.5f : 0.0f;
      out.push_back({n, s.x - corner - c.x, s.y - corner - c.y});
    }
    return out;
  }
  PIECES cell_pieces(int32_t x, int32_t y, int32_t half) {
    renderer_->draw_wall_cell(x, y, half);
    return pieces(sprites(), x, y);
  }

  std::unique_ptr<FIELD_RENDERER> renderer_;
  bool mounted_ = false;
};

using FieldWalls = WallLayers;

TEST_F(FieldWalls, LoneWallShowsItsBodyOnly) {
  grid({"", "", "", "..#"});
  start(true, false, false);
  EXPECT_EQ(pieces(frame(), 2, 3), (PIECES{{2, 5, 5}}));
}

TEST_F(FieldWalls, PairInTheLeftHalfJoins) {
  grid({"", "", "", "..##"});
  start(true, false, false);
  EXPECT_EQ(pieces(frame(), 2, 3), (PIECES{{2, 5, 5},
                                           {5, 25, -25},
                                           {6, 25, 25},
                                           {2, 55, 5},
                                           {7, 25, 25},
                                           {8, 25, -25},
                                           {13, 25, 25}}));
}

// A free cell between walls shows the inner corner pieces in table order.
TEST_F(FieldWalls, FreeCellsBetweenWallsShowInnerCorners) {
  grid({"", "", "..#.........#", ".#...........#"});
  start(true, false, false);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  EXPECT_EQ(numbers(pieces(drawn)),
            (std::vector<int32_t>{6, 2, 5, 2, 7, 9, 8, // left half
                                  7, 3, 8, 3, 6, 10, 5}));
  const PIECES left = pieces(drawn, 2, 3);
  EXPECT_EQ(left[5], (PIECE{9, -25, -25}));
  EXPECT_EQ(left[6], (PIECE{8, -25, -25}));
  const PIECES right = pieces(drawn, 12, 3);
  EXPECT_EQ(right[12], (PIECE{10, 25, -25}));
  EXPECT_EQ(right[13], (PIECE{5, 25, -25}));
}

TEST_F(FieldWalls, WallAcrossTheSeamUsesTheMiddlePieces) {
  grid({"", "", "", "......##"}); // (6, 3) and (7, 3) at width 15
  start(true, false, false);
  EXPECT_EQ(pieces(frame(), 7, 3), (PIECES{{2, -45, 5},
                                           {5, -25, -25},
                                           {6, -25, 25},
                                           {4, 0, 5},
                                           {7, -25, 25},
                                           {8, -25, -25},
                                           {13, -25, 25}}));
}

// The middle wall's lower-left neighbour is drawn again over it.
TEST_F(FieldWalls, MiddleWallRedrawsTheLeftWallBelowIt) {
  grid({"", "", "", ".......#", "......#"});
  start(true, false, false);
  EXPECT_EQ(pieces(frame(), 7, 3), (PIECES{{6, -25, 25},
                                           {2, -45, 55},
                                           {5, -25, 25},
                                           {3, -5, 5},
                                           {7, -25, 25},
                                           {2, -45, 55},
                                           {5, -25, 25},
                                           {8, -25, 25}}));
}

TEST_F(FieldWalls, EdgeColumnsJoinTheirSides) {
  grid({"", "", "", "", "", "#.............#"});
  data.scrollingType = 0;
  start(true, false, false);
  // Column -1 is wall on a level that scrolls up: L, UL and DL are set, so
  // the end piece 13 never shows.
  EXPECT_EQ(cell_pieces(0, 5, -1),
            (PIECES{{2, 5, 5}, {7, -25, 25}, {8, -25, -25}}));
  data.scrollingType = 1;
  EXPECT_EQ(cell_pieces(0, 5, -1), (PIECES{{2, 5, 5}}));
  // Column fieldWidth is wall for every kind of level.
  EXPECT_EQ(cell_pieces(14, 5, 1),
            (PIECES{{3, -5, 5}, {5, 25, -25}, {6, 25, 25}}));
  EXPECT_TRUE(cell_pieces(14, 5, 0).empty());
}

TEST_F(FieldWalls, OneColumnGridReadsNothingOutside) {
  for (const int32_t kind : {0, 1}) {
    data = test::make_level(1, 3);
    data.scrollingType = kind;
    grid({".", "#", "."});
    start(true, true, true);
    renderer_->set_origin(487.0f, 50.0f); // the visible window's start
    PIECES drawn;
    for (const PIECE &p : pieces(frame(), 0, 0))
      if (p.n < 14)
        drawn.push_back(p);
    ASSERT_FALSE(drawn.empty());
    if (kind == 1) {
      EXPECT_EQ(numbers(drawn), (std::vector<int32_t>{6, 3, 5, 6, 10, 5}))
          << "walls of a one-column grid";
    }
    for (const PIECE &p : drawn)
      EXPECT_NE(p.n, 4) << "no seam without a column left of it";
  }
}

TEST_F(FieldWalls, CulledByTheCellCentre) {
  grid({"#"});
  start(true, false, false);
  const struct {
    float originX, originY;
    bool drawn;
  } cases[] = {
      {137.0f - 125.0f, 0.0f, true},  // x = start - 100
      {137.0f - 125.5f, 0.0f, false}, // just beyond
      {137.0f + 1391.0f, 0.0f, true}, // x = start + 1416
      {137.0f + 1391.5f, 0.0f, false}, {100.0f, -75.0f, true}, // y = -50
      {100.0f, -75.5f, false},         {100.0f, 825.0f, true}, // y = 850
      {100.0f, 825.5f, false}};
  for (const auto &c : cases) {
    renderer_->set_origin(c.originX, c.originY);
    EXPECT_EQ(cell_pieces(0, 0, -1).size(), c.drawn ? 1u : 0u)
        << c.originX << " " << c.originY;
  }
}

// Only the wall cells of the grid are culled: the left wall drawn again
// over the seam is drawn wherever it lies.
TEST_F(FieldWalls, LeftWallDrawnAgainIsNotCulled) {
  start(true, false, false);
  renderer_->set_origin(-5000.0f, -5000.0f);
  renderer_->draw_wall_cell_left(2, 3);
  EXPECT_EQ(pieces(sprites(), 2, 3), (PIECES{{2, 5, 5}}));
  EXPECT_TRUE(cell_pieces(2, 3, -1).empty());
}

// Every key a piece is placed by is one the offsets table holds.
TEST(WallPieces, EveryKeyIsAnOffsetKey) {
  const OBSTACLE_PIECE_OFFSETS known = read_piece_offsets(nullptr);
  for (const WALL_TABLE *table :
       {&WALL_LEFT, &WALL_LEFT_EMPTY, &WALL_RIGHT, &WALL_RIGHT_EMPTY,
        &WALL_SEAM, &SHADOW_LEFT, &SHADOW_RIGHT})
    for (int32_t i = 0; i < table->size; ++i) {
      const WALL_PIECE &row = table->rows[i];
      if (row.xKey.empty() && row.yKey.empty())
        continue; // the middle column's shadow corner has no offset
      EXPECT_EQ(known.count(row.xKey), 1u) << row.xKey;
      EXPECT_EQ(known.count(row.yKey), 1u) << row.yKey;
      EXPECT_NE(row.xKey.find(std::to_string(row.piece)), std::string::npos)
          << row.xKey << " for piece " << row.piece;
    }
}

using FieldShadows = WallLayers;

TEST_F(FieldShadows, LoneWallCastsItsFourCorners) {
  grid({"", "", "", "..#", "", "", "...........#"});
  start(false, true, false);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  const PIECES left = pieces(drawn, 2, 3);
  EXPECT_EQ(
      PIECES(left.begin(), left.begin() + 4),
      (PIECES{{14, 11, -19}, {15, 11, 12}, {16, -20, 12}, {17, -20, -19}}));
  const PIECES right = pieces(drawn, 11, 6);
  EXPECT_EQ(
      PIECES(right.begin() + 4, right.end()),
      (PIECES{{14, -11, -19}, {15, -11, 12}, {16, -42, 12}, {17, -42, -19}}));
}

TEST_F(FieldShadows, LastLeftColumnMovesItsCornerShadow) {
  grid({"", "", "", ".......#", "......#"});
  start(false, true, false);
  const PIECES drawn = pieces(frame(), 6, 4);
  EXPECT_EQ(PIECES(drawn.begin(), drawn.begin() + 5), (PIECES{{15, 11, 12},
                                                              {16, -20, 12},
                                                              {17, -20, -19},
                                                              {22, 8, -13},
                                                              {23, 35, 8}}));
}

TEST_F(FieldShadows, MiddleColumnShadowsOnItsLeft) {
  const struct {
    std::vector<std::string> rows;
    PIECE expected;
  } cases[] = {
      {{"", "", "", "", "......#", ".......#"}, {23, -32, 8}}, // UL, not L
      {{"", "", "", "", "", "......##"}, {21, -22, 39}},       // L
  };
  for (const auto &c : cases) {
    data = test::make_level(15, 12);
    data.scrollingType = 1;
    grid(c.rows);
    start(false, true, false);
    const PIECES drawn = pieces(frame(), 7, 5);
    EXPECT_EQ(drawn.back(), c.expected);
    for (const PIECE &p : drawn)
      EXPECT_NE(p.n, c.expected.n == 23 ? 21 : 23);
  }
}

// The shadow along a wall's side edge (piece 19) falls where the wall joins
// its neighbour on the far side from the light and nothing stands below:
// in the left half beside a wall on its left with D and DL free, in the
// right half beside one on its right with D and DR free.
TEST_F(FieldShadows, TheSideEdgeShadowNeedsTheCellsBelowFree) {
  const struct {
    const char *what;
    std::vector<std::string> rows;
    int32_t x;
    bool drawn;
  } cases[] = {
      {"left half, L", {"", "", "", "", "..##"}, 3, true},
      {"left half, L and D", {"", "", "", "", "..##", "...#"}, 3, false},
      {"left half, L and DL", {"", "", "", "", "..##", "..#"}, 3, false},
      {"left half, L, D and DL", {"", "", "", "", "..##", "..##"}, 3, false},
      {"left half, D only", {"", "", "", "", "...#", "...#"}, 3, false},
      {"right half, R", {"", "", "", "", "...........##"}, 11, true},
      {"right half, R and D",
       {"", "", "", "", "...........##", "...........#"},
       11,
       false},
      {"right half, R and DR",
       {"", "", "", "", "...........##", "............#"},
       11,
       false},
  };
  for (const auto &c : cases) {
    data = test::make_level(15, 12);
    data.scrollingType = 1;
    grid(c.rows);
    start(false, true, false);
    // Anchored half a cell towards the neighbour, shifted by the shadow.
    const PIECE side_edge =
        c.x < 7 ? PIECE{19, -25 + 11, 12} : PIECE{19, 25 - 11, 12};
    int32_t found = 0;
    for (const PIECE &p : pieces(frame(), c.x, 4))
      found += p == side_edge ? 1 : 0;
    EXPECT_EQ(found, c.drawn ? 1 : 0) << c.what;
  }
}

// The shadow along a wall's top edge takes its x offset from piece 18's
// record and its y offset from piece 19's; the unkeyed piece 23 moves by
// none.
TEST_F(FieldShadows, OffsetsComeFromTheirKeys) {
  files.write("objects.xml", "<shadows><left_side>"
                             "<obstacle3_18 offsetX='3' offsetY='100'/>"
                             "<obstacle3_19 offsetX='200' offsetY='7'/>"
                             "</left_side><right_side>"
                             "<obstacle3_18 offsetX='4' offsetY='9'/>"
                             "</right_side></shadows>");
  grid({"", "", "..#.........#", "..#.........#"});
  start(false, true, false);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  bool left = false, right = false;
  for (const PIECE &p : pieces(drawn, 2, 3))
    if (p.n == 18 && p.x < 100.0f) {
      EXPECT_EQ(p, (PIECE{18, 0 + 11 + 3, -25 + 12 + 7}));
      left = true;
    }
  for (const PIECE &p : pieces(drawn, 12, 3))
    if (p.n == 18 && p.x > -100.0f) {
      EXPECT_EQ(p, (PIECE{18, 0 - 11 + 4, -25 + 12 + 9}));
      right = true;
    }
  EXPECT_TRUE(left && right);
}

using SideWalls = WallLayers;

// The grid walls' shadows lie under the side walls, and both under the
// grid walls: shadows, side walls, walls.
TEST_F(SideWalls, ShadowsComeBeforeTheSideWallsAndTheWallsAfter) {
  data.scrollingType = 0;
  grid({"", "", "", "", ".....#"});
  start(true, true, false);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  const VEX::XS_VECTOR2 wall = renderer_->cell_centre(5, 4);
  int32_t last_shadow = -1, first_side = -1, grid_body = -1;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].id.rfind(WALL_ID, 0) != 0)
      continue;
    const int32_t n = std::stoi(drawn[i].id.substr(WALL_ID.size()));
    const bool near_wall = std::abs(drawn[i].x - wall.x) < 60 &&
                           std::abs(drawn[i].y - wall.y) < 60;
    if (n >= 14 && near_wall)
      last_shadow = int32_t(i);
    if (n == 2 && drawn[i].x < 100.0f && first_side < 0)
      first_side = int32_t(i);
    if (n == 2 && near_wall)
      grid_body = int32_t(i);
  }
  ASSERT_GE(last_shadow, 0);
  ASSERT_GE(first_side, 0);
  ASSERT_GE(grid_body, 0);
  EXPECT_LT(last_shadow, first_side);
  EXPECT_LT(first_side, grid_body);
}

// A level that scrolls sideways is wider than the screen; one that scrolls
// up or down stands between walls.
TEST_F(SideWalls, OnlyOnLevelsThatScrollUpOrDown) {
  for (const int32_t kind : {1, 3}) {
    data.scrollingType = kind;
    start(false, false, false);
    EXPECT_TRUE(frame().empty()) << kind;
  }
  for (const int32_t kind : {0, 2}) {
    data.scrollingType = kind;
    start(false, false, false);
    EXPECT_FALSE(frame().empty()) << kind;
  }
}

// Row 0 and rows beside a wall at the grid's edge get no strip shadow; the
// strip corner follows a wall above.
TEST_F(SideWalls, ShadowStripsFollowTheEdgeColumns) {
  data.scrollingType = 0;
  grid({"", "..............#", "#", "", "", "", "", "", "", "", "", ""});
  start(false, false, false);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  PIECES leftStrip, rightStrip;
  for (const PIECE &p : pieces(drawn, -1, 0))
    if (p.n == 18 || p.n == 22 || p.n == 20)
      (p.x < 500.0f ? leftStrip : rightStrip).push_back(p);
  ASSERT_EQ(leftStrip.size(), 10u); // rows 1, 3..11
  EXPECT_EQ(leftStrip[0], (PIECE{18, 11, 50 - 13}));
  EXPECT_EQ(leftStrip[1], (PIECE{22, 36, 150 - 13}));
  ASSERT_EQ(rightStrip.size(), 10u); // rows 2..11
  EXPECT_EQ(rightStrip[0], (PIECE{20, 16 * 50 - 36, 100 - 13}));
  EXPECT_EQ(rightStrip[1], (PIECE{18, 16 * 50 - 11, 150 - 13}));
}

TEST_F(SideWalls, AreasAreWallWithAnEndTowardsAFreeEdge) {
  data = test::make_level(6, 3);
  data.scrollingType = 0;
  grid({"", "", "#....#"});
  start(false, false, false);
  renderer_->set_origin(362.0f, 50.0f); // the visible window's start
  const PIECES drawn = pieces(frame(), -1, 1);
  int32_t ends = 0;
  for (const PIECE &p : drawn)
    if (p.n == 11 || p.n == 12) {
      ++ends;
      EXPECT_EQ(p, (PIECE{p.n, p.n == 11 ? 25.0f : 7 * 50 - 25.0f, -25}));
    }
  EXPECT_EQ(ends, 2); // row 1 only: row 0 never, row 2 beside a wall
  // The 300 px grid leaves 362 px to each edge of the 1024 screen: eight
  // columns a side reach it (a ninth would stand more than a cell off the
  // screen), three rows, five pieces each.
  EXPECT_EQ(drawn.size(), 2u * 8u * 3u * 5u + 2u + 2u); // and two strips
}

TEST_F(SideWalls, DecorationsFromTheirLayout) {
  data = test::make_level(6, 3);
  data.scrollingType = 0;
  start(false, false, false);
  renderer_->set_origin(362.0f, 50.0f);
  FIELD_RENDERER::GRID_MAP layout, angles;
  layout[0][2] = SIDE_BLOCK_PART; // left column -4, block anchored in row 2
  angles[0][2] = 90;
  layout[0][1] = 2;
  layout[1][1] = 3;
  layout[1][2] = 4;
  layout[3][0] = SIDE_SINGLE; // left column -1
  angles[3][0] = 180;
  layout[5][1] = SIDE_SINGLE; // right column 7
  renderer_->set_side_layout(layout, angles);
  std::vector<DRAWN_SPRITE> decorations;
  for (const DRAWN_SPRITE &s : frame())
    if (s.id.rfind(WALL_ID, 0) != 0)
      decorations.push_back(s);
  // Each rolled area repeats once more towards the screen's edge, four
  // columns further out: left columns -5 and -8, right column 11.
  const std::string single = "main_elements_obstacles_obstacle7_1";
  const std::string block = "main_elements_obstacles_obstacle8_1";
  ASSERT_EQ(ids_of(decorations),
            (IDS{single, single, block, block, single, single}));
  for (const int32_t i : {0, 1}) {
    EXPECT_FLOAT_EQ(decorations[i].x, renderer_->cell_centre(-5 + 4 * i, 0).x);
    EXPECT_FLOAT_EQ(decorations[i].angle, 180.0f);
  }
  for (const int32_t i : {2, 3}) {
    const VEX::XS_VECTOR2 anchor = renderer_->cell_centre(-8 + 4 * (i - 2), 2);
    EXPECT_FLOAT_EQ(decorations[i].x, anchor.x + 25.0f);
    EXPECT_FLOAT_EQ(decorations[i].y, anchor.y - 25.0f);
    EXPECT_FLOAT_EQ(decorations[i].angle, 90.0f);
  }
  EXPECT_FLOAT_EQ(decorations[4].x, renderer_->cell_centre(11, 1).x);
  EXPECT_FLOAT_EQ(decorations[5].x, renderer_->cell_centre(7, 1).x);
  EXPECT_FLOAT_EQ(decorations[5].angle, 0.0f);
}

// The walls keep to the rows from -50 down, decorations from -100; across
// the screen they reach as far as a cell beyond both edges: with the 300 px
// grid at x 362 of the 1024 screen, eight columns a side, each rolled area
// (and its one decoration) drawn twice.
TEST_F(SideWalls, CullBounds) {
  data = test::make_level(6, 1);
  data.scrollingType = 0;
  start(false, false, false);
  FIELD_RENDERER::GRID_MAP layout, angles;
  layout[0][0] = layout[7][0] = SIDE_SINGLE;
  renderer_->set_side_layout(layout, angles);
  const struct {
    float originX, originY;
    size_t walls, decorations;
  } cases[] = {
      {362.0f, -75.5f, 0, 4},  // row 0 above y -50: walls culled
      {362.0f, -125.5f, 0, 0}, // and above -100 the decorations too
      {362.0f, 50.0f, 16, 4},
  };
  for (const auto &c : cases) {
    renderer_->set_origin(c.originX, c.originY);
    size_t walls = 0, decorations = 0;
    for (const DRAWN_SPRITE &s : frame()) {
      if (s.id == WALL_ID + "3" || s.id == WALL_ID + "2")
        ++walls;
      else if (s.id.rfind("main_elements_obstacles_obstacle7", 0) == 0)
        ++decorations;
    }
    EXPECT_EQ(walls, c.walls) << c.originX << " " << c.originY;
    EXPECT_EQ(decorations, c.decorations) << c.originX << " " << c.originY;
  }
}

using FieldObstacles = WallLayers;

TEST_F(FieldObstacles, ObstaclesStandOnTheirWalls) {
  grid({"", "", "", "..1", "", "", "", "", "", "", "", "#"});
  test::put_block(data, 5, 7, CELL_OBSTACLE, 4, 90);
  start(true, false, true);
  const std::vector<DRAWN_SPRITE> drawn = frame();
  std::vector<DRAWN_SPRITE> own;
  size_t wallsBefore = 0;
  for (const DRAWN_SPRITE &s : drawn) {
    if (s.id.rfind(WALL_ID, 0) == 0)
      wallsBefore += own.empty() ? 1 : 0;
    else
      own.push_back(s);
  }
  EXPECT_EQ(wallsBefore, pieces(drawn).size()); // the walls lie under them
  for (const PIECE &p : pieces(drawn))
    EXPECT_NE(p.n, 1) << "a plain wall has no sprite of its own";
  ASSERT_EQ(ids_of(own), (IDS{"main_elements_obstacles_obstacle1_1",
                              "main_elements_obstacles_obstacle4_1"}));
  const VEX::XS_VECTOR2 one = renderer_->cell_centre(2, 3);
  EXPECT_FLOAT_EQ(own[0].x, one.x);
  EXPECT_FLOAT_EQ(own[0].y, one.y);
  const VEX::XS_VECTOR2 block = renderer_->four_cell_centre(5, 7, 90);
  EXPECT_FLOAT_EQ(own[1].x, block.x);
  EXPECT_FLOAT_EQ(own[1].y, block.y);
  EXPECT_FLOAT_EQ(own[1].angle, 90.0f);
}

} // namespace
} // namespace game
