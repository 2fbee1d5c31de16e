// One small level played through the model alone, as the level scene plays
// it: each piece from the tape is turned until it fits and laid, coins are
// collected, and once the level is solved the water runs to its end.
#include <gtest/gtest.h>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

// 5 x 8, starting at the bottom: the special pipe at the bottom left feeds
// the starting end piece at (2, 7), which opens up; the final end piece at
// (3, 0) opens down. The coin at (2, 6) expects an upright straight.
const char *const LEVEL =
    "<level fieldWidth='5' fieldHeight='8' scrollingType='0'"
    " percentOfBonusPipesOnTape='0' timeFor2Stars='60' timeFor3Stars='30'"
    " stepOfWaterFlowingOut='1'>"
    "<availablePipes pipe1='true' pipe5='true' pipe6='true'/>"
    "<cell x='0' y='7' contentType='2' pipeType='13'/>"
    "<cell x='0' y='6' contentType='2' pipeType='13' pipePartNumber='1'/>"
    "<cell x='1' y='6' contentType='2' pipeType='13' pipePartNumber='2'/>"
    "<cell x='1' y='7' contentType='2' pipeType='13' pipePartNumber='3'/>"
    "<cell x='2' y='7' contentType='2' pipeType='1' pipeAngle='90'"
    " isStarting='true'/>"
    "<cell x='3' y='0' contentType='2' pipeType='1' pipeAngle='270'"
    " isFinal='true'/>"
    "<cell x='2' y='6' contentType='2' pipeType='5' pipeAngle='90'"
    " isSpecial='true' givesMoney='5'/>"
    "<cell x='1' y='3' contentType='1' obstacleType='1'"
    " isDestructible='true'/>"
    "</level>";

// The scene's click with a piece in hand: turned up to three times until
// it fits, then laid. Answers whether it was laid.
bool click(LEVEL_FIELD &field, test::TEST_FIELD_HOST &host, PIPE_PIECE &piece,
           int32_t x, int32_t y, int32_t ox = 25) {
  host.point_at(x, y, ox, 25);
  for (int32_t turn = 0; turn < 4; ++turn) {
    if (field.can_place(&piece, host.pointer.x, host.pointer.y))
      return field.place_piece(&piece, host.pointer.x, host.pointer.y);
    if (turn < 3)
      piece.rotate_clockwise();
  }
  return false;
}

TEST(LevelPlay, FromTheFirstPieceToAFullPipe) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(LEVEL));
  LEVEL_DESCRIPTION level;
  ASSERT_TRUE(level.load_document(1, document)) << level.error();
  level.hide_special_pipes();
  EXPECT_EQ(level.special_money_total(), 5);

  test::TEST_FIELD_HOST host;
  LEVEL_FIELD field(&host);
  field.setup(level.data());
  field.set_origin(0.0f, 0.0f); // the grid at the screen corner
  LEVEL_DATA &data = level.data();
  EXPECT_EQ(field.open_connection_count(), 2); // by the start and the final

  // A straight over the coin: it must stand upright.
  auto straight = test::make_piece(5);
  ASSERT_TRUE(click(field, host, *straight, 2, 6));
  EXPECT_EQ(straight->angle(), 90);
  EXPECT_TRUE(field.piece_matches_special(straight.get(), host.pointer.x,
                                          host.pointer.y));
  EXPECT_EQ(
      field.take_cell_money(straight.get(), host.pointer.x, host.pointer.y), 5);
  EXPECT_EQ(host.playerMoney, 5);
  EXPECT_FALSE(field.is_solved());

  // An S of two cells, held over the left half of its upper cell.
  auto twin = test::make_piece(6);
  ASSERT_TRUE(click(field, host, *twin, 3, 5, 10));
  EXPECT_EQ(data.cell(2, 5).pipePartNumber, 0);
  EXPECT_EQ(data.cell(3, 5).pipePartNumber, 1);

  // A piece that joins nothing is refused at every angle.
  auto stray = test::make_piece(1);
  EXPECT_FALSE(click(field, host, *stray, 0, 0));
  EXPECT_EQ(data.cell(0, 0).contentType, CELL_EMPTY);

  for (int32_t y = 4; y >= 1; --y) {
    EXPECT_FALSE(field.is_solved());
    auto piece = test::make_piece(5);
    ASSERT_TRUE(click(field, host, *piece, 3, y)) << y;
    EXPECT_EQ(piece->angle(), 90);
  }
  EXPECT_EQ(field.open_connection_count(), 0);
  ASSERT_TRUE(field.is_solved());

  // The scene declares the level won and lets the water run.
  host.won = true;
  field.start_water();
  int32_t frames = 0;
  while (!field.is_water_finished() && frames < 1000) {
    field.flow_water();
    ++frames;
  }
  // 7 frames for the start, 12 more for each of the seven 100-unit cells
  // after it (each starts in the frame the one before fills), 6 more for
  // the final end piece.
  EXPECT_EQ(frames, 7 + 7 * 12 + 6);
  EXPECT_EQ(host.finished, 1);
  PIPE_NETWORK &network = *field.network();
  EXPECT_EQ(network.start_network_size(), 9);
  for (int32_t i = 1; i <= network.start_network_size(); ++i) {
    const PIPE_NODE *node = network.discovered_node(i);
    const FIELD_CELL &cell = data.cell(node->x, node->y);
    EXPECT_EQ(cell.waterFill, float(pipe_water_capacity(cell.pipeType)))
        << node->x << ", " << node->y;
  }
  EXPECT_EQ(host.sounds.back(), "stop sound_water_flow");
}

} // namespace
} // namespace game
