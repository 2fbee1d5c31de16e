#include <gtest/gtest.h>

#include <functional>

#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace {

using test::make_piece;
using test::put_block;
using test::put_obstacle;
using test::put_pipe;

// The scene's click: the piece is turned by a quarter up to three times
// until it fits. Answers whether it fits.
bool turn_to_fit(const LEVEL_FIELD &field, PIPE_PIECE &piece,
                 VEX::XS_POINT at) {
  for (int32_t turn = 0; turn < 4; ++turn) {
    if (field.can_place(&piece, at.x, at.y))
      return true;
    if (turn < 3)
      piece.rotate_clockwise();
  }
  return false;
}

TEST(Placement, SideTestOfEveryNeighbour) {
  struct CASE {
    const char *name;
    int32_t type, angle;
    VEX::XS_POINT cell;
    std::function<void(LEVEL_DATA &)> build;
    bool fits;
  };
  const auto bend_right = [](LEVEL_DATA &d) { put_pipe(d, 3, 2, 4, 0); };
  const CASE cases[] = {
      {"straight between an empty cell and a bend opening towards it",
       5,
       0,
       {2, 2},
       bend_right,
       true},
      {"the same with an obstacle on its open left",
       5,
       0,
       {2, 2},
       [&](LEVEL_DATA &d) {
         bend_right(d);
         put_obstacle(d, 1, 2);
       },
       false},
      {"an obstacle beside a closed side",
       5,
       0,
       {2, 2},
       [&](LEVEL_DATA &d) {
         bend_right(d);
         put_obstacle(d, 2, 1);
       },
       true},
      {"a cross on the top row opens out of the grid",
       3,
       0,
       {2, 0},
       [](LEVEL_DATA &d) { put_pipe(d, 2, 1, 5, 90); },
       false},
      {"a closed side facing a pipe that opens towards it",
       5,
       0,
       {2, 2},
       [&](LEVEL_DATA &d) {
         bend_right(d);
         put_pipe(d, 2, 1, 5, 90);
       },
       false},
      {"an opening towards a pipe that is closed back",
       5,
       0,
       {2, 2},
       [](LEVEL_DATA &d) { put_pipe(d, 3, 2, 5, 90); },
       false},
      {"closed towards a closed pipe, joined elsewhere",
       5,
       90,
       {2, 2},
       [](LEVEL_DATA &d) {
         put_pipe(d, 3, 2, 5, 90);
         put_pipe(d, 2, 1, 5, 90);
       },
       true},
      {"an opening towards a type 14 pipe",
       1,
       0,
       {2, 2},
       [&](LEVEL_DATA &d) {
         bend_right(d);
         put_block(d, 0, 2, CELL_PIPE, 14);
       },
       false},
      {"closed towards a type 13 pipe",
       1,
       180,
       {2, 2},
       [&](LEVEL_DATA &d) {
         bend_right(d);
         put_block(d, 0, 2, CELL_PIPE, 13);
       },
       true},
      {"an opening towards equipment joins it",
       1,
       0,
       {2, 2},
       [](LEVEL_DATA &d) { put_block(d, 0, 2, CELL_PIPE, 15); },
       true},
      {"closed towards equipment, joined nowhere",
       1,
       180,
       {2, 2},
       [](LEVEL_DATA &d) { put_block(d, 0, 2, CELL_PIPE, 15); },
       false},
      {"accepted on every side but joined nowhere",
       5,
       0,
       {2, 2},
       [](LEVEL_DATA &) {},
       false},
      {"an occupied cell", 5, 0, {3, 2}, bend_right, false},
      {"outside the grid", 5, 0, {5, 2}, bend_right, false},
      {"two cells, the first joined from above",
       7,
       0,
       {2, 2},
       [](LEVEL_DATA &d) { put_pipe(d, 2, 1, 5, 90); },
       true},
      {"two cells, the second out of the grid",
       7,
       0,
       {4, 2},
       [](LEVEL_DATA &d) { put_pipe(d, 4, 1, 5, 90); },
       false},
      {"two cells, the second occupied",
       7,
       0,
       {2, 2},
       [](LEVEL_DATA &d) {
         put_pipe(d, 2, 1, 5, 90);
         put_obstacle(d, 3, 2);
       },
       false},
      {"two cells, the second's open side refused",
       7,
       0,
       {2, 2},
       [](LEVEL_DATA &d) {
         put_pipe(d, 2, 1, 5, 90);
         put_obstacle(d, 3, 3);
       },
       false},
  };
  for (const CASE &c : cases) {
    test::TEST_FIELD_HOST host;
    LEVEL_DATA data = test::make_level(5, 5);
    c.build(data);
    LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f);              // the grid at the screen corner
    host.point_at(c.cell.x, c.cell.y, 30, 30); // two cells run right
    const auto piece = make_piece(c.type, float(c.angle));
    EXPECT_EQ(field.can_place(piece.get(), host.pointer.x, host.pointer.y),
              c.fits)
        << c.name;
  }
  LEVEL_DATA data = test::make_level(5, 5);
  LEVEL_FIELD field;
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  EXPECT_FALSE(field.can_place(nullptr, 10, 10));
  EXPECT_FALSE(field.can_place(make_piece(13).get(), 10, 10));
}

TEST(Placement, TurnsAPieceUpToThreeTimesToFit) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(5, 5);
  put_pipe(data, 3, 2, 5, 0);  // opens towards (2, 2) from the right
  put_pipe(data, 2, 3, 5, 90); // and from below
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  host.point_at(2, 2);

  const auto bend = make_piece(4);
  ASSERT_TRUE(turn_to_fit(field, *bend, host.pointer));
  EXPECT_EQ(bend->angle(), 180); // right and down
  ASSERT_TRUE(field.place_piece(bend.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(data.cell(2, 2).pipeType, 4);
  EXPECT_EQ(data.cell(2, 2).pipeAngle, 180);
  EXPECT_THAT(field.last_placed_cell(0), IsVector(VEX::XS_VECTOR2(2.0f, 2.0f)));

  // No turn of an end piece fits between two openings.
  host.point_at(4, 3);
  put_pipe(data, 4, 4, 5, 90);
  put_pipe(data, 4, 2, 5, 90);
  field.rebuild_open_connections();
  const auto end = make_piece(1);
  EXPECT_FALSE(turn_to_fit(field, *end, host.pointer));
  EXPECT_EQ(end->angle(), 270);
  EXPECT_FALSE(field.place_piece(end.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(data.cell(4, 3).contentType, CELL_EMPTY);
}

TEST(Placement, TwoCellPiecesAnchorByThePointer) {
  const struct {
    int32_t angle, ox, oy;
    VEX::XS_POINT part0, part1;
  } cases[] = {
      {0, 10, 25, {4, 3}, {5, 3}},   {0, 25, 25, {5, 3}, {6, 3}},
      {0, 40, 25, {5, 3}, {6, 3}},   {90, 25, 10, {5, 2}, {5, 3}},
      {90, 25, 40, {5, 3}, {5, 4}},  {180, 40, 25, {6, 3}, {5, 3}},
      {180, 25, 25, {5, 3}, {4, 3}}, {270, 25, 40, {5, 4}, {5, 3}},
      {270, 25, 10, {5, 3}, {5, 2}},
  };
  for (const auto &c : cases) {
    test::TEST_FIELD_HOST host;
    LEVEL_DATA data = test::make_level(8, 8);
    LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
    host.point_at(5, 3, c.ox, c.oy);
    const VEX::XS_VECTOR2 anchor = field.two_cell_anchor(7, c.angle, 5, 3);
    EXPECT_THAT(anchor,
                IsVector(VEX::XS_VECTOR2(float(c.part0.x), float(c.part0.y))))
        << c.angle << " at " << c.ox << ", " << c.oy;
    EXPECT_THAT(field.two_cell_anchor(3, c.angle, 5, 3),
                IsVector(VEX::XS_VECTOR2(5.0f, 3.0f)));

    // Laid where the anchor says, joined by a cross beside part 0's turned
    // upper opening.
    const auto piece = make_piece(7, float(c.angle));
    const VEX::XS_POINT up =
        neighbour_cell(c.part0.x, c.part0.y, (c.angle / 90) % 4);
    put_pipe(data, up.x, up.y, 3);
    field.rebuild_open_connections();
    ASSERT_TRUE(field.place_piece(piece.get(), host.pointer.x, host.pointer.y))
        << c.angle;
    EXPECT_EQ(data.cell(c.part0.x, c.part0.y).pipePartNumber, 0);
    EXPECT_EQ(data.cell(c.part1.x, c.part1.y).pipePartNumber, 1);
    EXPECT_EQ(data.cell(c.part1.x, c.part1.y).pipeAngle, c.angle);
    EXPECT_THAT(field.last_placed_cell(1),
                IsVector(VEX::XS_VECTOR2(float(c.part1.x), float(c.part1.y))));
  }
}

// A coin pays whatever pipe lies on it; the shop's share goes to the
// player, the level counts the coin at its own value. The cell keeps its
// money for the reward of the very pipe it expected, which takes it once.
TEST(Placement, CoinCellsPay) {
  test::TEST_FIELD_HOST host;
  host.shop[5] = 2;
  host.config["shop_5_upgrade2_value"] = 50;
  LEVEL_DATA data = test::make_level(6, 4);
  put_pipe(data, 1, 2, 5, 0);
  const auto coin_at = [&data](int32_t x, int32_t y, int32_t coins) {
    FIELD_CELL &cell = data.cell(x, y);
    cell.isSpecial = true;
    cell.givesMoney = coins;
    cell.targetPipeType = 5;
    return &cell;
  };
  FIELD_CELL *first = coin_at(2, 2, 7);
  coin_at(3, 2, 4);
  coin_at(4, 2, 3);
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner

  host.point_at(2, 2);
  const auto straight = make_piece(5);
  ASSERT_TRUE(
      field.place_piece(straight.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(host.playerMoney, 10); // 7 + 3.5, truncated
  EXPECT_EQ(host.collectedMoney, 7);
  EXPECT_EQ(host.coins, std::vector<VEX::XS_POINT>(1, VEX::XS_POINT(2, 2)));
  ASSERT_EQ(host.effects.size(), 1u);
  EXPECT_EQ(host.effects[0].kind, EFFECT_COIN);
  EXPECT_EQ(host.effects[0].x, 125.0f);
  EXPECT_EQ(host.effects[0].y, 125.0f);
  EXPECT_FALSE(first->isSpecial);
  EXPECT_EQ(first->givesMoney, 7);
  // The straight lies at 0 degrees: only that very pipe matches.
  const struct {
    int32_t type, angle;
    bool matches;
  } targets[] = {{5, 90, false}, {4, 0, false}, {5, 0, true}};
  for (const auto &target : targets) {
    first->targetPipeType = target.type;
    first->targetPipeAngle = target.angle;
    EXPECT_EQ(field.piece_matches_special(straight.get(), host.pointer.x,
                                          host.pointer.y),
              target.matches)
        << target.type << " at " << target.angle;
  }
  EXPECT_EQ(
      field.take_cell_money(straight.get(), host.pointer.x, host.pointer.y), 7);
  EXPECT_EQ(
      field.take_cell_money(straight.get(), host.pointer.x, host.pointer.y), 0);

  // A two-cell piece pays part 0's cell first; at tutorial step 8 the coins
  // are paid but not recorded.
  host.tutorialStep = 8;
  host.shop.clear();
  host.point_at(3, 2, 40, 25);
  const auto twin = make_piece(11); // right, down, left | right, left
  ASSERT_TRUE(field.place_piece(twin.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(host.playerMoney, 10 + 4 + 3);
  EXPECT_EQ(host.collectedMoney, 7 + 4 + 3);
  ASSERT_EQ(host.effects.size(), 3u);
  EXPECT_EQ(host.effects[1].x, 175.0f);
  EXPECT_EQ(host.effects[2].x, 225.0f);
  EXPECT_EQ(host.coins.size(), 1u);
  // Type 11 lies where the coins expected type 5.
  EXPECT_FALSE(
      field.piece_matches_special(twin.get(), host.pointer.x, host.pointer.y));
  EXPECT_EQ(field.take_cell_money(twin.get(), host.pointer.x, host.pointer.y),
            4);
  EXPECT_EQ(data.cell(4, 2).givesMoney, 0);
}

// The reward for the pipe a coin expected goes by what a player sees: that
// kind of pipe opening to the same sides, however often it was turned. Each
// kind's four turns by how they look (equal letters look alike): the
// straight and the S-shaped and symmetric two-cell pieces look the same
// turned half round, the cross at every turn. A coin cell pays 5 here; a
// two-cell coin lies on the cells its pipe covers, and a two-cell piece
// turned a quarter off lies across them, on one coin cell only.
TEST(Placement, TheExpectedPipeIsTheOneThatLooksTheSameAtAnyTurn) {
  const char *const looks[13] = {"",     "abcd", "abcd", "aaaa", "abcd",
                                 "abab", "abab", "abab", "abcd", "abab",
                                 "abcd", "abcd", "abcd"};
  for (int32_t type = 1; type <= 12; ++type) {
    for (int32_t expected = 0; expected < 4; ++expected) {
      for (int32_t laid = 0; laid < 4; ++laid) {
        test::TEST_FIELD_HOST host;
        LEVEL_DATA data = test::make_level(7, 7);
        const int32_t expectedAngle = expected * 90;
        const int32_t laidAngle = laid * 90;
        if (pipe_cell_count(type) == 1)
          put_pipe(data, 3, 3, type, expectedAngle);
        else
          test::put_two_cell_pipe(data, 3, 3, type, expectedAngle);
        // The pipe goes under its coins, as the level load hides it.
        VEX::XS_POINT anchor(3, 3);
        for (int32_t x = 0; x < 7; ++x)
          for (int32_t y = 0; y < 7; ++y) {
            FIELD_CELL &cell = data.cell(x, y);
            if (cell.contentType != CELL_PIPE)
              continue;
            // Half round, part 0 of the laid piece lies on part 1's cell.
            if (cell.pipePartNumber == 1 && (laid - expected + 4) % 4 == 2)
              anchor = VEX::XS_POINT(x, y);
            FIELD_CELL coin;
            coin.isSpecial = true;
            coin.givesMoney = 5;
            coin.targetPipeType = cell.pipeType;
            coin.targetPipeAngle = cell.pipeAngle;
            coin.targetPipePartNumber = cell.pipePartNumber;
            cell = coin;
          }
        if (pipe_cell_count(type) == 1)
          put_pipe(data, anchor.x, anchor.y, type, laidAngle);
        else
          test::put_two_cell_pipe(data, anchor.x, anchor.y, type, laidAngle);
        LEVEL_FIELD field(&host);
        field.setup(data);
        field.set_origin(0.0f, 0.0f); // the grid at the screen corner
        host.point_at(anchor.x, anchor.y);
        const auto piece = make_piece(type, float(laidAngle));
        const bool same = looks[type][expected] == looks[type][laid];
        EXPECT_EQ(field.reward_exact_pipe(piece.get(), host.pointer.x,
                                          host.pointer.y),
                  same ? 5 : 0)
            << "type " << type << " expected at " << expectedAngle
            << ", laid at " << laidAngle;
        EXPECT_EQ(host.playerMoney, same ? 5 : 0);
        EXPECT_EQ(host.collectedMoney, 0) << "the reward finds no coin";
      }
    }
  }
}

TEST(Placement, SolvedOnlyWithoutOpenConnectionsAndWithStartJoinedToFinal) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(5, 2);
  put_pipe(data, 0, 0, 1, 180).isStarting = true; // opens right
  put_pipe(data, 2, 0, 1, 0).isFinal = true;      // opens left
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  EXPECT_FALSE(field.is_solved());
  host.point_at(1, 0);
  ASSERT_TRUE(
      field.place_piece(make_piece(5).get(), host.pointer.x, host.pointer.y));
  EXPECT_TRUE(field.is_solved());

  // A loose pipe that leaves an opening keeps the level open...
  put_pipe(data, 4, 1, 1, 0);
  field.rebuild_open_connections();
  EXPECT_FALSE(field.is_solved());
  // ...and start and final apart never solve it.
  data.cell(4, 1) = FIELD_CELL();
  data.cell(1, 0) = FIELD_CELL();
  put_pipe(data, 1, 0, 1, 0);
  put_pipe(data, 3, 0, 1, 0);
  put_pipe(data, 2, 0, 1, 180).isFinal = true;
  field.rebuild_open_connections();
  EXPECT_EQ(field.open_connection_count(), 0);
  EXPECT_FALSE(field.is_solved());
}

TEST(Placement, RemovesWholeContents) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(6, 6);
  put_block(data, 1, 2, CELL_OBSTACLE, 4, 90); // (1..2, 2..3)
  test::put_two_cell_pipe(data, 4, 4, 7, 90);  // (4, 4) and (4, 5)
  put_block(data, 4, 1, CELL_PIPE, 16);        // (4..5, 0..1)
  put_pipe(data, 0, 0, 3);
  data.cell(4, 5).isSpecial = true;
  data.cell(4, 5).givesMoney = 5;
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  field.set_origin(0.0f, 100.0f);

  EXPECT_EQ(field.remove_content(2, 3, true), CELL_OBSTACLE);
  for (const VEX::XS_POINT cell : {VEX::XS_POINT(1, 2), VEX::XS_POINT(1, 3),
                                   VEX::XS_POINT(2, 2), VEX::XS_POINT(2, 3)})
    EXPECT_EQ(data.cell(cell.x, cell.y).contentType, CELL_EMPTY);
  ASSERT_EQ(host.effects.size(), 1u);
  EXPECT_EQ(host.effects[0].kind, EFFECT_EXPLOSION);
  EXPECT_EQ(host.effects[0].y, 100.0f + 175.0f);

  EXPECT_EQ(field.remove_content(4, 5, false), CELL_PIPE);
  EXPECT_EQ(data.cell(4, 4).contentType, CELL_EMPTY);
  EXPECT_TRUE(data.cell(4, 5).isSpecial);   // the coin shows again...
  EXPECT_EQ(data.cell(4, 5).givesMoney, 0); // ...worth nothing

  EXPECT_EQ(field.remove_content(5, 0, true), CELL_PIPE); // 2x2 stays
  EXPECT_EQ(data.cell(5, 0).pipeType, 16);
  EXPECT_EQ(host.effects.size(), 2u);
  EXPECT_EQ(field.remove_content(3, 3, true), CELL_EMPTY);
  EXPECT_EQ(field.remove_content(-1, 3, true), CELL_EMPTY);
  EXPECT_EQ(host.effects.size(), 2u);
  EXPECT_EQ(field.open_connection_count(), 2); // around the cross

  field.clear_all();
  EXPECT_EQ(data.cell(0, 0).contentType, CELL_EMPTY);
  EXPECT_EQ(data.cell(4, 1).pipeType, 16);
  EXPECT_EQ(field.open_connection_count(), 0);
  EXPECT_THAT(field.last_placed_cell(0), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));
  // One explosion for the cross and one for each cell of the 2x2 pipe.
  EXPECT_EQ(host.effects.size(), 2u + 1u + 4u);
}

TEST(Placement, CompletionFitShowsTheMatchingPieceGrey) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::make_level(4, 4);
  put_pipe(data, 1, 0, 5, 90); // opens down into (1, 1)
  put_pipe(data, 0, 1, 5, 0);  // opens right into (1, 1)
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  const auto piece = make_piece(7, 90.0f);
  piece->set_white();
  field.auto_fit_piece(1, 1, piece.get());
  EXPECT_EQ(piece->type(), 4);
  EXPECT_EQ(piece->angle(), 0); // up and left
  EXPECT_THAT(piece->position(), IsVector(VEX::XS_VECTOR2(75.0f, 75.0f)));
  EXPECT_TRUE(piece->is_visible());
  EXPECT_EQ(piece->sprite()->get_vertex_color(0), 0x96646464u);

  field.auto_fit_piece(3, 3, piece.get()); // nothing opens into it
  EXPECT_FALSE(piece->is_visible());
  EXPECT_EQ(piece->type(), 4);
  field.auto_fit_piece(1, 1, nullptr);
}

TEST(Placement, FollowsTheFrontierOfTheScrollingKind) {
  // A 30 x 30 grid at (-300, -275) on a 1024 screen with open connections
  // at (5, 17) and (20, 2). The end origins bound the targets: (-238, 0),
  // (-476, -425), (-238, -750) and (0, -425); the other coordinate keeps
  // the start origin's.
  const struct {
    int32_t kind;
    float targetX, targetY;
    int32_t direction;
  } cases[] = {
      {0, -238.0f, -325.0f, 0},  // lowest at y 600: up by 50
      {1, -70.2f, -425.0f, 1},   // leftmost at x -25: right by 229.8
      {2, -238.0f, 25.0f, 2},    // topmost at y -150: down by 300
      {3, -205.8f, -1175.0f, 1}, // rightmost at x 725: right by 94.2
  };
  for (const auto &c : cases) {
    test::TEST_FIELD_HOST host;
    LEVEL_DATA data = test::make_level(30, 30);
    data.scrollingType = c.kind;
    put_pipe(data, 5, 18, 1, 90); // opens up into (5, 17)
    put_pipe(data, 20, 3, 1, 90); // opens up into (20, 2)
    LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
    field.set_origin(-300.0f, -275.0f);
    field.follow_open_connections();
    EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_TO_TARGET) << c.kind;
    EXPECT_FLOAT_EQ(field.scroll_target().x, c.targetX) << c.kind;
    EXPECT_FLOAT_EQ(field.scroll_target().y, c.targetY) << c.kind;
    EXPECT_EQ(field.scroll_direction(), c.direction) << c.kind;
  }
  LEVEL_DATA data = test::make_level(3, 3);
  LEVEL_FIELD field;
  field.setup(data);
  field.set_origin(0.0f, 0.0f);    // the grid at the screen corner
  field.follow_open_connections(); // no frontier: the intro stays
  EXPECT_EQ(field.scroll_state(), FIELD_SCROLL_INTRO);
}

} // namespace
} // namespace game
