// Shipped levels laid from the water onwards into a pump, as the players who
// sealed them laid them: the completion bonus never offers a piece that
// leaves the level with no way to be won, and a piece that would is not
// kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/solution_file.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_piece.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace {

using tool_common::PLACEMENT;

std::string level_path(int32_t number) {
  return std::string(FLUMARA_SOURCE_DIR) + "/data/levels/level_" +
         std::to_string(number) + ".xml";
}

// A level laid up to a point, as play begins and the clicks go on.
struct PLAY {
  game::LEVEL_DESCRIPTION level;
  levelcheck::CHECK_HOST host;
  game::LEVEL_FIELD field{&host};

  std::string lay(int32_t number, const std::vector<PLACEMENT> &placements) {
    std::string error = levelcheck::load_level(level_path(number), level);
    if (!error.empty())
      return error;
    field.setup(level.data());
    levelcheck::skip_intro(field);
    return levelcheck::place_solution(field, host.pointer, placements);
  }

  // The one-cell piece to lay on the cell, grey as the bonus shows it; not
  // visible when the bonus offers none there.
  std::unique_ptr<game::PIPE_PIECE> completion_piece(VEX::XS_POINT cell) {
    auto piece = std::make_unique<game::PIPE_PIECE>();
    piece->load_sprite(5);
    field.auto_fit_piece(cell.x, cell.y, piece.get());
    return piece;
  }

  bool click(const game::PIPE_PIECE &piece, VEX::XS_POINT cell) {
    const VEX::XS_VECTOR2 centre = field.cell_centre(cell.x, cell.y);
    host.pointer = VEX::XS_POINT(int32_t(centre.x), int32_t(centre.y));
    return field.place_piece(&piece, host.pointer.x, host.pointer.y);
  }

  // Won, or the start's network can still grow: a pipe of it opens into an
  // empty cell, or a pump it waits in has one beside it.
  bool can_be_won() {
    if (field.is_solved())
      return true;
    const VEX::XS_POINT start = field.start_cell();
    return !field.network()->is_closed(start.x, start.y) ||
           !field.way_on_through_pumps().empty();
  }
};

std::vector<VEX::XS_POINT> open_cells(const game::LEVEL_FIELD &field) {
  std::vector<VEX::XS_POINT> cells;
  for (int32_t id = 1; id <= field.open_connection_count(); ++id)
    cells.push_back(field.open_connection_cell(id));
  return cells;
}

std::vector<PLACEMENT> solution(int32_t number) {
  std::vector<PLACEMENT> placements;
  const std::string error = tool_common::load_solution(
      std::string(FLUMARA_SOURCE_DIR) + "/data/levels/level_" +
          std::to_string(number) + ".solution",
      placements);
  EXPECT_EQ(error, "");
  return placements;
}

// Level 16's solution with the pipe into the pump (its line 16) laid before
// the pump's top (line 15): after every placement, each grey piece the
// bonus shows, laid, leaves the level winnable. Where the pipe has just
// entered the pump, the final pipe's mouth gets none.
TEST(PumpLevels, Level16LaidIntoThePumpFirstIsNeverSealedByTheBonus) {
  std::vector<PLACEMENT> placements = solution(16);
  ASSERT_GE(placements.size(), 16u);
  ASSERT_EQ(placements[12].line, 15);
  std::swap(placements[12], placements[13]); // lines 15 and 16
  for (size_t count = 1; count <= placements.size(); ++count) {
    const std::vector<PLACEMENT> laid(placements.begin(),
                                      placements.begin() + count);
    PLAY play;
    ASSERT_EQ(play.lay(16, laid), "") << count;
    if (laid.back().line == 16)
      EXPECT_FALSE(play.completion_piece({6, 1})->is_visible());
    for (const VEX::XS_POINT &cell : open_cells(play.field)) {
      if (!play.completion_piece(cell)->is_visible())
        continue;
      PLAY offered;
      ASSERT_EQ(offered.lay(16, laid), "");
      const auto piece = offered.completion_piece(cell);
      EXPECT_TRUE(offered.click(*piece, cell))
          << "shown and taken back at " << cell.x << ", " << cell.y;
      EXPECT_TRUE(offered.can_be_won())
          << "after " << count << " placements, the bonus at " << cell.x << ", "
          << cell.y << " sealed the level";
    }
  }
}

// Level 19 laid along row 9 into the pump, out of it along row 8 and up
// column 14 to (14, 5): the end piece on the route's open end at (14, 4)
// would cap it with only the pump's passed sides behind it.
TEST(PumpLevels, Level19RouteOutOfThePumpIsNotCapped) {
  const std::vector<PLACEMENT> written = solution(19);
  ASSERT_GE(written.size(), 12u);
  std::vector<PLACEMENT> route(written.begin(),
                               written.begin() + 12); // to (9, 9)
  ASSERT_EQ(route.back().x, 9);
  for (const PLACEMENT &next :
       {PLACEMENT{4, 0, 10, 9}, PLACEMENT{5, 0, 12, 8}, PLACEMENT{5, 0, 13, 8},
        PLACEMENT{4, 0, 14, 8}, PLACEMENT{5, 90, 14, 7},
        PLACEMENT{5, 90, 14, 6}, PLACEMENT{5, 90, 14, 5}})
    route.push_back(next);
  PLAY play;
  ASSERT_EQ(play.lay(19, route), "");
  ASSERT_NE(play.field.open_connection_at(14, 4), 0);
  EXPECT_FALSE(play.completion_piece({14, 4})->is_visible());
  game::PIPE_PIECE end;
  end.load_sprite(1);
  end.set_angle(270.0f); // opens down, onto the route
  EXPECT_FALSE(play.click(end, {14, 4}));
  EXPECT_TRUE(play.can_be_won());
}

} // namespace
