// levelcheck asks the game's own rules: a click it lays a solution with is
// a click on the field where the game takes one, and its lint refuses what
// the game's load refuses or leaves out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/field/level_description.hpp"
#include "game/field/level_document_source.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "game_field/field_builder.hpp"
#include "game_field/playable_level.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/coin_check.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {
namespace {

// A straight piece clicked onto row 13 below a straight pipe, the field's
// top at the screen's top: the pointer's height inside the cell puts the
// click on the field's bottom row of pixels or just below it.
TEST(PlaceSolution, ClicksTheFieldDownToItsBottomRowAsTheGameDoes) {
  const struct {
    int32_t oy;
    const char *error;
  } rows[] = {
      {0, ""},
      {1, "placement: line 1: cell (1, 13) is off screen at (75, 651)"},
  };
  for (const auto &row : rows) {
    const int32_t y = game::CELL_SIZE * 13 + row.oy;
    SCOPED_TRACE("click at y " + std::to_string(y));
    game::LEVEL_DATA data = game::test::make_level(4, 20);
    game::test::put_pipe(data, 1, 12, 5, 90);
    CHECK_HOST host;
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
    tool_common::PLACEMENT straight;
    straight.type = 5;
    straight.angle = 90;
    straight.x = 1;
    straight.y = 13;
    straight.oy = row.oy;
    straight.line = 1;
    EXPECT_EQ(place_solution(field, host.pointer, {straight}), row.error);
    EXPECT_EQ(game::is_on_field(y), *row.error == '\0');
    if (*row.error == '\0') {
      EXPECT_EQ(host.pointer, VEX::XS_POINT(75, game::FIELD_BOTTOM));
    }
  }
}

// Level documents by resource name, as the game's resources give them.
class TEXT_SOURCE : public game::LEVEL_DOCUMENT_SOURCE {
public:
  explicit TEXT_SOURCE(const pugi::xml_document &document)
      : document_(document) {}
  const pugi::xml_document *get_xml(const std::string &) override {
    return &document_;
  }
  void release_xml(const pugi::xml_document *) override {}

private:
  const pugi::xml_document &document_;
};

// A level of 6 x 4 cells around the body's elements.
bool read_small_level(const std::string &body, pugi::xml_document &document) {
  return document.load_string(
      ("<level fieldWidth='6' fieldHeight='4' scrollingType='2'"
       " timeFor2Stars='90' timeFor3Stars='45'>" +
       body + "</level>")
          .c_str());
}

// A coin cell's pipe is hidden until the player lays it: the load refuses
// a level whose start, source or final pipe stands on one, as play would
// find none, and levelcheck's lint gives the same reason.
TEST(LevelLoad, RefusesWhatLintRefusesForItsCoinCells) {
  const game::test::PLAYABLE_LEVEL at;
  const std::string coin = "isSpecial='true'";
  const struct {
    const char *what;
    std::string body;
    const char *reason; // null: the level loads
  } rows[] = {
      {"no coin", at.all(), nullptr},
      {"the source beside the start on a coin",
       at.tape() + at.source(coin) + at.start() + at.final_pipe(),
       "no water source beside the starting pipe"},
      {"the start on a coin",
       at.tape() + at.source() + at.start(0, coin) + at.final_pipe(),
       "no starting pipe"},
      {"the final pipe on a coin",
       at.tape() + at.source() + at.start() + at.final_pipe(coin),
       "no final pipe"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    pugi::xml_document document;
    ASSERT_TRUE(read_small_level(row.body, document));
    TEXT_SOURCE source(document);
    game::LEVEL_DESCRIPTION level;
    EXPECT_EQ(level.load(7, source), row.reason == nullptr) << level.error();
    const std::string linted = lint(document, 7);
    if (!row.reason) {
      EXPECT_EQ(linted, "");
      continue;
    }
    EXPECT_NE(level.error().find(std::string("cannot be won: ") + row.reason),
              std::string::npos)
        << level.error();
    EXPECT_NE(linted.find(std::string(": ") + row.reason), std::string::npos)
        << linted;
  }
}

// Whatever the load leaves out of a level file, or lets a later element
// write over, lint refuses, naming the cell: a piece that never shows, a
// coin on it never counted. The cells lie beside a playable level in a
// 6 x 4 grid.
TEST(LevelLint, RefusesEveryPieceTheLoadLeavesOut) {
  const game::test::PLAYABLE_LEVEL at;
  const std::string lost = "cells: the game leaves out ";
  const struct {
    const char *what;
    std::string cells;
    std::string error;
  } rows[] = {
      {"a two-cell coin pipe in both its cells",
       "<cell x='4' y='1' contentType='2' pipeType='6' pipeAngle='90'"
       " givesMoney='15' isSpecial='true'/>"
       "<cell x='4' y='2' contentType='2' pipeType='6' pipeAngle='90'"
       " pipePartNumber='1' givesMoney='15' isSpecial='true'/>",
       ""},
      {"a two-cell coin pipe without its part 1",
       "<cell x='4' y='1' contentType='2' pipeType='6' pipeAngle='90'"
       " givesMoney='15' isSpecial='true'/>",
       lost + "part 0 of the two-cell pipe of type 6 at 90 degrees on (4, 1),"
              " whose part 1 is not on (4, 2)"},
      {"a two-cell pipe whose part 1 lies outside the grid",
       "<cell x='5' y='3' contentType='2' pipeType='7'/>",
       lost + "part 0 of the two-cell pipe of type 7 at 0 degrees on (5, 3),"
              " whose part 1 would lie outside the 6 x 4 grid"},
      {"two-cell parts at different angles",
       "<cell x='4' y='1' contentType='2' pipeType='6' pipeAngle='90'/>"
       "<cell x='4' y='2' contentType='2' pipeType='6' pipeAngle='270'"
       " pipePartNumber='1'/>",
       lost + "part 0 of the two-cell pipe of type 6 at 90 degrees on (4, 1),"
              " whose part 1 is not on (4, 2); part 1 of the two-cell pipe"
              " of type 6 at 270 degrees on (4, 2), whose part 0 is not on"
              " (4, 3)"},
      {"a 2x2 obstacle of one part",
       "<cell x='3' y='3' contentType='1' obstacleType='8'/>",
       lost + "part 0 of the 2x2 obstacle of type 8 at 0 degrees on (3, 3),"
              " whose part 1 is not on (3, 2)"},
      {"a cell element outside the grid",
       "<cell x='6' y='0' contentType='1' obstacleType='1'/>",
       lost + "the cell element on (6, 0), outside the 6 x 4 grid"},
      {"an unknown content", "<cell x='3' y='0' contentType='3'/>",
       lost + "the cell element on (3, 0), whose contentType 3 is not 0, 1"
              " or 2"},
      {"an unknown pipe", "<cell x='3' y='0' contentType='2' pipeType='18'/>",
       lost + "the cell element on (3, 0), whose pipeType 18 is not 1 to 17"},
      {"a part the pipe has not",
       "<cell x='3' y='0' contentType='2' pipeType='7'"
       " pipePartNumber='2'/>",
       lost + "the cell element on (3, 0), whose pipePartNumber 2 is no part"
              " of pipe type 7"},
      {"a pipe at 45 degrees",
       "<cell x='3' y='0' contentType='2' pipeType='4' pipeAngle='45'/>",
       lost + "the cell element on (3, 0), whose pipeAngle 45 is not a"
              " multiple of 90"},
      {"an unknown obstacle",
       "<cell x='3' y='0' contentType='1' obstacleType='9'/>",
       lost + "the cell element on (3, 0), whose obstacleType 9 is not 1 to"
              " 8"},
      {"an obstacle at 30 degrees",
       "<cell x='3' y='0' contentType='1' obstacleType='1'"
       " obstacleAngle='30'/>",
       lost + "the cell element on (3, 0), whose obstacleAngle 30 is not a"
              " multiple of 90"},
      {"a cell given twice",
       "<cell x='3' y='0' contentType='1' obstacleType='1'/>"
       "<cell x='3' y='0' contentType='1' obstacleType='2'/>",
       lost + "the earlier cell element on (3, 0), which a later one writes"
              " over"},
      {"decor outside the grid", "<decor type='1' x='9' y='1'/>",
       lost + "decor element 1 on (9, 1), outside the 6 x 4 grid"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    pugi::xml_document document;
    ASSERT_TRUE(read_small_level(at.all() + row.cells, document));
    EXPECT_EQ(lint(document, 7), row.error);
  }
}

// Level 12 lays a coin of 15 on each cell of its two-cell pipe at (7, 7),
// and its solution finds them all. Shipped without the pipe's part 1, its
// load left the coin out: the finish panel counted 15 of the coins, and
// lint said the level was ok.
TEST(LevelLint, LevelTwelveShowsTheCoinOnItsTwoCellPipe) {
  const std::string path =
      std::string(FLUMARA_SOURCE_DIR) + "/data/levels/level_12";
  pugi::xml_document document;
  ASSERT_EQ(read_level_document(path + ".xml", document), "");
  EXPECT_EQ(lint(document, 12), "");
  game::LEVEL_DESCRIPTION level;
  ASSERT_EQ(load_level(document, 12, level), "");
  for (int32_t part = 0; part < 2; ++part) {
    SCOPED_TRACE("part " + std::to_string(part));
    const game::FIELD_CELL &coin = level.data().cell(7, 7 + part);
    EXPECT_TRUE(coin.isSpecial);
    EXPECT_EQ(coin.givesMoney, 15);
    EXPECT_EQ(coin.targetPipeType, 6);
    EXPECT_EQ(coin.targetPipeAngle, 90);
    EXPECT_EQ(coin.targetPipePartNumber, part);
  }
  const COIN_COUNT count = count_coins(document, 12, path + ".solution");
  EXPECT_EQ(count.error, "");
  EXPECT_EQ(count.held, 5 + 15 + 15 + 10);
  EXPECT_EQ(count.found, count.held);

  pugi::xml_node root = document.child("level");
  pugi::xml_node part1;
  for (const pugi::xml_node &cell : root.children("cell"))
    if (cell.attribute("x").as_int() == 7 && cell.attribute("y").as_int() == 8)
      part1 = cell;
  ASSERT_TRUE(root.remove_child(part1));
  EXPECT_EQ(lint(document, 12),
            "cells: the game leaves out part 0 of the two-cell pipe of type 6"
            " at 90 degrees on (7, 7), whose part 1 is not on (7, 8)");
}

} // namespace
} // namespace levelcheck
