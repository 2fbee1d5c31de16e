// The field weighs a piece before it writes it: while the taking-back rule
// is asked, the piece lies only in the field's cell queries
// (LEVEL_FIELD::cell_at), so a read on the rule's path that goes to the
// level data misses it (PIPE_NETWORK's header names the reads that may go
// there). Here every piece that fits is weighed two ways
// (weighed_two_ways.hpp), imagined and written, in every state a few steps
// lead to on the take-back fields, pumps and all, and the two answers must
// be the same. The shipped pump levels are weighed so along their
// solutions (tests/levelcheck/pump_levels_weighed_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "cell_oracle.hpp"
#include "cell_records.hpp"
#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "take_back_fields.hpp"
#include "test_field_host.hpp"
#include "weighed_two_ways.hpp"

namespace game {
namespace {

// The walk visits the states that up to this many steps lead to, a step
// laying a piece the field keeps or blasting one laid away with the
// destruction bonus, which leaves pieces that hold neither end.
constexpr int32_t STEPS = 4;

// What a state is known by: each cell's content, pipe, angle and part.
std::vector<int32_t> contents_of(const LEVEL_DATA &data) {
  std::vector<int32_t> contents;
  for (const FIELD_CELL &cell : test::cell_records(data))
    for (int32_t value :
         {cell.contentType, cell.pipeType, cell.pipeAngle, cell.pipePartNumber})
      contents.push_back(value);
  return contents;
}

class ImaginedPiece : public testing::TestWithParam<test::FIELD_PLAN> {
protected:
  ImaginedPiece()
      : data(test::drawn_level(GetParam().rows)), oracle(data),
        pieces(test::pieces_to_try(GetParam().twoCellPieces)) {
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
    for (int32_t x = 0; x < data.grid_width(); ++x)
      for (int32_t y = 0; y < data.grid_height(); ++y)
        if (data.cell(x, y).contentType == CELL_EMPTY)
          free.push_back({x, y});
  }

  // The state the field stands in now, to be visited next when new.
  void reach(std::vector<std::vector<FIELD_CELL>> &next) {
    if (seen.insert(contents_of(data)).second)
      next.push_back(test::cell_records(data));
  }

  // Every piece that fits the state, imagined and written; with `onwards`
  // the states it leads to are reached, by each piece kept and each laid
  // piece blasted away.
  void visit(const std::vector<FIELD_CELL> &state, bool onwards,
             std::vector<std::vector<FIELD_CELL>> &next) {
    test::write_back(field, data, state);
    for (const VEX::XS_POINT &at : free) {
      if (data.cell(at.x, at.y).contentType != CELL_EMPTY)
        continue;
      for (const test::HELD &held : pieces) {
        const PIPE_PIECE &piece = *held.piece;
        host.point_at(at.x, at.y, held.offsetX, held.offsetY);
        const VEX::XS_POINT pointer = host.pointer;
        if (!field.can_place(&piece, pointer.x, pointer.y))
          continue;
        const test::WEIGHED weighed =
            test::weigh_two_ways(field, data, piece, pointer);
        if (weighed.imagined != weighed.written && disagreements++ == 0)
          ADD_FAILURE() << "type " << piece.type() << " at " << piece.angle()
                        << " degrees on " << weighed.cell.x << ", "
                        << weighed.cell.y << " is "
                        << (weighed.imagined ? "taken back" : "kept")
                        << " imagined, not written, on"
                        << oracle.picture(oracle.read(data));
        if (weighed.imagined || !onwards)
          continue;
        ASSERT_TRUE(field.place_piece(&piece, pointer.x, pointer.y));
        reach(next);
        test::write_back(field, data, state);
      }
    }
    if (!onwards)
      return;
    for (const VEX::XS_POINT &at : free) {
      const FIELD_CELL &laid = data.cell(at.x, at.y);
      if (laid.contentType != CELL_PIPE || laid.pipePartNumber != 0)
        continue;
      ASSERT_EQ(field.remove_content(at.x, at.y, false), CELL_PIPE);
      reach(next);
      test::write_back(field, data, state);
    }
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
  test::CELL_ORACLE oracle;
  std::vector<test::HELD> pieces;
  std::vector<VEX::XS_POINT> free; // the cells empty as the level begins
  std::set<std::vector<int32_t>> seen;
  int32_t disagreements = 0;
};

TEST_P(ImaginedPiece, IsWeighedAsTheSamePieceWritten) {
  std::vector<std::vector<FIELD_CELL>> states;
  reach(states);
  for (int32_t step = 0; step <= STEPS; ++step) {
    std::vector<std::vector<FIELD_CELL>> next;
    for (const std::vector<FIELD_CELL> &state : states)
      visit(state, step < STEPS, next);
    states = next;
  }
  EXPECT_EQ(disagreements, 0) << "pieces weighed apart from the same written";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ImaginedPiece, testing::ValuesIn(test::TAKE_BACK_FIELDS),
    [](const testing::TestParamInfo<test::FIELD_PLAN> &info) {
      return std::string(info.param.name);
    });

} // namespace
} // namespace game
