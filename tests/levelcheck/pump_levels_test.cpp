// Shipped levels laid as the players who sealed them laid them, from the
// water onwards and from the final pipe's side: the completion bonus never
// offers a piece that seals an end's network, a piece that would is not
// kept, and the marks and the view stay with the free sides that lead on of
// the pump the route waits in.
// Whether an end can still be joined is read off the cells alone
// (test::CELL_ORACLE), never asked of the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/solution_file.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/null_field_view.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/screen_geometry.hpp"
#include "game_field/cell_oracle.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"
#include "levelcheck/screen_view.hpp"

namespace {

using tool_common::PLACEMENT;

std::string level_path(int32_t number) {
  return std::string(FLUMARA_SOURCE_DIR) + "/data/levels/level_" +
         std::to_string(number) + ".xml";
}

std::unique_ptr<game::PIPE_PIECE> make_piece(int32_t type, int32_t angle) {
  auto piece = std::make_unique<game::PIPE_PIECE>();
  piece->load_sprite(type);
  piece->set_angle(float(angle));
  return piece;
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
    return levelcheck::place_solution(field, host.pointer, placements, nullptr,
                                      host.width);
  }

  // The one-cell piece the bonus shows grey on the cell; not visible where
  // it offers none.
  std::unique_ptr<game::PIPE_PIECE> completion_piece(VEX::XS_POINT cell) {
    auto piece = make_piece(5, 0);
    field.auto_fit_piece(cell.x, cell.y, piece.get());
    return piece;
  }

  void point_at(VEX::XS_POINT cell) {
    const VEX::XS_VECTOR2 centre = field.cell_centre(cell.x, cell.y);
    host.pointer = VEX::XS_POINT(int32_t(centre.x), int32_t(centre.y));
  }
  // The held piece is lit over the cell: its click lays it there.
  bool lit(const game::PIPE_PIECE &piece, VEX::XS_POINT cell) {
    point_at(cell);
    return field.lays_piece(&piece, host.pointer.x, host.pointer.y);
  }
  bool click(const game::PIPE_PIECE &piece, VEX::XS_POINT cell) {
    point_at(cell);
    return field.place_piece(&piece, host.pointer.x, host.pointer.y);
  }

  // Won, or each end's network can still be joined, by the cells alone.
  bool ends_alive() const {
    const game::test::CELL_ORACLE oracle(level.data());
    const game::test::CELL_ORACLE::STATE state = oracle.read(level.data());
    return oracle.solved(state) || oracle.ends_alive(state);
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

// The solution's placements up to and with the one on the cell.
std::vector<PLACEMENT> solution_up_to(int32_t number, VEX::XS_POINT cell) {
  std::vector<PLACEMENT> placements = solution(number);
  const auto last = std::find_if(
      placements.begin(), placements.end(),
      [&](const PLACEMENT &p) { return p.x == cell.x && p.y == cell.y; });
  EXPECT_NE(last, placements.end());
  placements.erase(last == placements.end() ? last : last + 1,
                   placements.end());
  return placements;
}

// Every grey piece the bonus shows, laid on a copy of the play, is kept and
// leaves both ends alive.
void expect_every_completion_piece_keeps_the_ends_alive(
    int32_t number, const std::vector<PLACEMENT> &laid,
    const std::string &when) {
  PLAY play;
  ASSERT_EQ(play.lay(number, laid), "") << when;
  for (const VEX::XS_POINT &cell : open_cells(play.field)) {
    if (!play.completion_piece(cell)->is_visible())
      continue;
    PLAY offered;
    ASSERT_EQ(offered.lay(number, laid), "");
    const auto piece = offered.completion_piece(cell);
    EXPECT_TRUE(offered.click(*piece, cell))
        << when << ": shown and taken back at " << cell.x << ", " << cell.y;
    EXPECT_TRUE(offered.ends_alive()) << when << ": the bonus at " << cell.x
                                      << ", " << cell.y << " sealed an end";
  }
}

// Level 16's solution with the pipe into the pump (its line 16) laid before
// the pump's top (line 15): after every placement, each grey piece the
// bonus shows, laid, leaves the level's ends alive.
TEST(PumpLevels, Level16LaidIntoThePumpFirstIsNeverSealedByTheBonus) {
  std::vector<PLACEMENT> placements = solution(16);
  ASSERT_GE(placements.size(), 16u);
  ASSERT_EQ(placements[12].line, 15);
  std::swap(placements[12], placements[13]); // lines 15 and 16
  for (size_t count = 1; count <= placements.size(); ++count)
    expect_every_completion_piece_keeps_the_ends_alive(
        16, {placements.begin(), placements.begin() + count},
        "after " + std::to_string(count) + " placements");
}

// Level 16 laid from the water into the pump's left side at (13, 16).
void lay_16_into_the_pump(PLAY &play) {
  std::vector<PLACEMENT> laid = solution_up_to(16, {12, 16});
  laid.push_back(PLACEMENT{5, 0, 13, 16});
  ASSERT_EQ(play.lay(16, laid), "");
}

// Level 16's pump is the route's only way up: under it lies the area the
// route came through, right of its top a pocket the rock at (15, 12) shuts.
// A route out of the pump's top capped there, straight up or turned right,
// would leave the start's network only those sides, which lead nowhere: the
// cap is neither lit nor offered by the completion bonus, nor laid.
TEST(PumpLevels, Level16CappedPastThePumpIsRefused) {
  struct EXIT {
    const char *name;
    std::vector<PLACEMENT> route;
    VEX::XS_POINT cap;
  };
  const EXIT exits[] = {
      {"straight up", {PLACEMENT{5, 90, 14, 14}}, {14, 13}},
      {"turned right",
       {PLACEMENT{4, 180, 14, 14}, PLACEMENT{4, 0, 15, 14}},
       {15, 13}},
  };
  for (const EXIT &exit : exits) {
    SCOPED_TRACE(exit.name);
    PLAY play;
    lay_16_into_the_pump(play);
    for (const PLACEMENT &next : exit.route)
      ASSERT_TRUE(
          play.click(*make_piece(next.type, next.angle), {next.x, next.y}));
    const auto cap = make_piece(1, 270); // opens down, onto the route
    EXPECT_FALSE(play.completion_piece(exit.cap)->is_visible());
    EXPECT_FALSE(play.lit(*cap, exit.cap));
    EXPECT_FALSE(play.click(*cap, exit.cap));
    EXPECT_EQ(play.field.content_type_at(exit.cap.x, exit.cap.y),
              game::CELL_EMPTY);
  }
}

// Entered from the left, level 16's pump leads on only from its top: its
// sides under it open into the area the route came through. Only the top's
// are marked, and the view follows them, at both widths.
TEST(PumpLevels, Level16EnteredFromTheLeftMarksThePumpsTopOnly) {
  for (int32_t width : {game::NARROW_SCREEN_WIDTH, game::WIDE_SCREEN_WIDTH}) {
    PLAY play;
    play.host.width = width;
    lay_16_into_the_pump(play);
    const std::vector<VEX::XS_POINT> top = {{14, 14}, {15, 14}};
    EXPECT_EQ(play.field.way_on_through_pumps(), top) << width;
    const auto *view = dynamic_cast<game::NULL_FIELD_VIEW *>(play.field.view());
    ASSERT_NE(view, nullptr);
    std::vector<VEX::XS_POINT> marked;
    for (const game::OPEN_CONNECTION &mark : view->pump_marks())
      marked.push_back(VEX::XS_POINT(mark.x, mark.y));
    EXPECT_EQ(marked, top) << width;
    EXPECT_EQ(play.field.followed_cell().y, 14) << width;
  }
}

// A U of two bends over level 16's pump top and the route's entry straight
// laid into the pump, both ahead of the route, in either order: like a
// route aimed into a corner, the U is the player's to lay, though it holds
// the only way up. Both bends are kept, and so is the completion bonus's
// cap on the straight's open end.
TEST(PumpLevels, Level16UOverThePumpIsThePlayersOwn) {
  for (const bool entryFirst : {true, false}) {
    SCOPED_TRACE(entryFirst ? "entry first" : "U first");
    PLAY play;
    ASSERT_EQ(play.lay(16, solution_up_to(16, {10, 19})), "");
    const auto entry = make_piece(5, 0);
    if (entryFirst) {
      ASSERT_TRUE(play.click(*entry, {13, 16}));
    }
    const auto left = make_piece(4, 180);  // down, right
    const auto right = make_piece(4, 270); // left, down
    EXPECT_TRUE(play.lit(*left, {14, 14}));
    ASSERT_TRUE(play.click(*left, {14, 14}));
    EXPECT_TRUE(play.lit(*right, {15, 14}));
    EXPECT_TRUE(play.completion_piece({15, 14})->is_visible());
    ASSERT_TRUE(play.click(*right, {15, 14}));
    if (!entryFirst) {
      ASSERT_TRUE(play.click(*entry, {13, 16}));
    }
    const auto cap = play.completion_piece({12, 16});
    ASSERT_TRUE(cap->is_visible());
    EXPECT_TRUE(play.click(*cap, {12, 16}));
  }
}

// Two end pieces laid down into level 16's pump top ahead of the route shut
// its only way up; like the U over it, they are the player's to lay. The
// route's pipe into the pump is then neither lit nor laid, for the route
// could never go on from there, until the destruction bonus blasts one of
// them away.
TEST(PumpLevels, Level16EndPiecesOnThePumpsTopStayUntilOneIsBlownAway) {
  PLAY play;
  ASSERT_EQ(play.lay(16, solution_up_to(16, {12, 16})), "");
  const auto cap = make_piece(1, 270); // opens down, into the pump
  for (const VEX::XS_POINT &top : {VEX::XS_POINT{14, 14}, {15, 14}}) {
    EXPECT_TRUE(play.lit(*cap, top)) << top.x;
    ASSERT_TRUE(play.click(*cap, top)) << top.x;
  }
  const auto entry = make_piece(5, 0);
  EXPECT_FALSE(play.lit(*entry, {13, 16}));
  EXPECT_FALSE(play.click(*entry, {13, 16}));

  ASSERT_EQ(play.field.remove_content(15, 14, true), game::CELL_PIPE);
  EXPECT_TRUE(play.lit(*entry, {13, 16}));
  EXPECT_TRUE(play.click(*entry, {13, 16}));
}

// Level 16 laid into the pump: its free sides go to the drawing as marks
// of their own, apart from the open connections it lights the leading line
// of, so none of them glows; that glow stood under the pump, pointing into
// the closed area there.
TEST(PumpLevels, Level16PumpMarksTakeNoGlow) {
  std::vector<PLACEMENT> placements = solution(16);
  std::swap(placements[12], placements[13]); // into the pump first
  PLAY play;
  ASSERT_EQ(play.lay(16, {placements.begin(), placements.begin() + 13}), "");
  ASSERT_EQ(placements[12].line, 16);
  const auto *view = dynamic_cast<game::NULL_FIELD_VIEW *>(play.field.view());
  ASSERT_NE(view, nullptr);
  const std::vector<VEX::XS_POINT> &sides = play.field.way_on_through_pumps();
  ASSERT_FALSE(sides.empty());
  EXPECT_EQ(view->pump_marks().size(), sides.size());
  for (const game::OPEN_CONNECTION &lit : view->open_connections())
    EXPECT_EQ(
        std::find(sides.begin(), sides.end(), VEX::XS_POINT(lit.x, lit.y)),
        sides.end())
        << "a free side of the pump handed over to glow: " << lit.x << ", "
        << lit.y;
}

// The empty cells from `from` to `to`, each beside the last, through cells
// no pipe opens into (but `to`): the shortest such way, or none.
std::vector<VEX::XS_POINT> free_way(const game::LEVEL_FIELD &field,
                                    VEX::XS_POINT from, VEX::XS_POINT to) {
  const auto free = [&](VEX::XS_POINT at) {
    if (field.content_type_at(at.x, at.y) != game::CELL_EMPTY)
      return false;
    for (int32_t side = 0; side < 4; ++side)
      if (field.neighbour_opens_towards(at.x, at.y, side) &&
          !field.is_equipment_at(game::neighbour_cell(at.x, at.y, side).x,
                                 game::neighbour_cell(at.x, at.y, side).y))
        return at == to;
    return true;
  };
  std::map<std::pair<int32_t, int32_t>, VEX::XS_POINT> cameFrom;
  std::vector<VEX::XS_POINT> queue{from};
  cameFrom[{from.x, from.y}] = from;
  for (size_t next = 0; next < queue.size(); ++next) {
    const VEX::XS_POINT at = queue[next];
    if (at == to) {
      std::vector<VEX::XS_POINT> way{at};
      while (!(way.back() == from))
        way.push_back(cameFrom[{way.back().x, way.back().y}]);
      std::reverse(way.begin(), way.end());
      return way;
    }
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT step = game::neighbour_cell(at.x, at.y, side);
      if (free(step) &&
          cameFrom.emplace(std::make_pair(step.x, step.y), at).second)
        queue.push_back(step);
    }
  }
  return {};
}

// The side of `from` on which `to` lies.
int32_t side_towards(VEX::XS_POINT from, VEX::XS_POINT to) {
  for (int32_t side = 0; side < 4; ++side)
    if (game::neighbour_cell(from.x, from.y, side) == to)
      return side;
  return -1;
}

// Lays one-cell pipes along the way, each opening towards the cells before
// and after it (`before` and `after` at the ends): true when all are kept.
bool lay_along(PLAY &play, const std::vector<VEX::XS_POINT> &way,
               VEX::XS_POINT before, VEX::XS_POINT after) {
  for (size_t i = 0; i < way.size(); ++i) {
    bool opens[4] = {false, false, false, false};
    opens[side_towards(way[i], i == 0 ? before : way[i - 1])] = true;
    opens[side_towards(way[i], i + 1 == way.size() ? after : way[i + 1])] =
        true;
    int32_t type = 0;
    float angle = 0.0f;
    if (!game::pipe_for_open_sides(opens, type, angle) ||
        !play.click(*make_piece(type, int32_t(angle)), way[i]))
      return false;
  }
  return true;
}

// Level 19 laid along row 9 into the pump, out of it along row 8 and up
// column 14 to (14, 5), then capped at (14, 4): the capped branch leads
// nowhere, so the route waits in the pump again. The cap is kept, the view
// turns back to the pump's free sides, and a way from the pump's top to the
// final pipe wins the level.
TEST(PumpLevels, Level19RouteOutOfThePumpCappedGoesOnFromThePumpsTop) {
  std::vector<PLACEMENT> route = solution_up_to(19, {9, 9});
  for (const PLACEMENT &next :
       {PLACEMENT{4, 0, 10, 9}, PLACEMENT{5, 0, 12, 8}, PLACEMENT{5, 0, 13, 8},
        PLACEMENT{4, 0, 14, 8}, PLACEMENT{5, 90, 14, 7},
        PLACEMENT{5, 90, 14, 6}, PLACEMENT{5, 90, 14, 5}})
    route.push_back(next);
  PLAY play;
  ASSERT_EQ(play.lay(19, route), "");
  const auto end = make_piece(1, 270); // opens down, onto the route
  ASSERT_TRUE(play.completion_piece({14, 4})->is_visible());
  ASSERT_TRUE(play.click(*end, {14, 4}));
  const std::vector<VEX::XS_POINT> &sides = play.field.way_on_through_pumps();
  EXPECT_NE(std::find(sides.begin(), sides.end(), VEX::XS_POINT(10, 6)),
            sides.end());

  const VEX::XS_POINT mouth(28, 5); // the final pipe (29, 5) opens into it
  const std::vector<VEX::XS_POINT> way =
      free_way(play.field, VEX::XS_POINT(10, 6), mouth);
  ASSERT_FALSE(way.empty());
  ASSERT_TRUE(lay_along(play, way, VEX::XS_POINT(10, 7), VEX::XS_POINT(29, 5)));
  EXPECT_TRUE(play.field.is_solved());
}

// Level 43 laid in its own order up to the straight at (5, 5), then from the
// final pipe down beside the pump without opening into it: the final's
// network opens only at (5, 3), where an end piece would seal it.
TEST(PumpLevels, Level43FinalsNetworkBesideThePumpIsNotSealed) {
  std::vector<PLACEMENT> laid = solution_up_to(43, {5, 5});
  for (const PLACEMENT &next : {PLACEMENT{4, 0, 7, 1}, PLACEMENT{5, 0, 6, 1},
                                PLACEMENT{5, 0, 5, 1}, PLACEMENT{4, 180, 4, 1},
                                PLACEMENT{5, 90, 4, 2}, PLACEMENT{4, 90, 4, 3}})
    laid.push_back(next);
  PLAY play;
  ASSERT_EQ(play.lay(43, laid), "");
  const auto end = make_piece(1, 0); // opens left, onto the bend at (4, 3)
  EXPECT_FALSE(play.completion_piece({5, 3})->is_visible());
  EXPECT_FALSE(play.lit(*end, {5, 3}));
  EXPECT_FALSE(play.click(*end, {5, 3}));
  EXPECT_TRUE(play.ends_alive());
  expect_every_completion_piece_keeps_the_ends_alive(43, laid, "level 43");
}

// Level 24 laid from the water to (10, 18), then from the final pipe up to
// (6, 20): its network opens at (7, 20), under the pump. An end piece there
// would seal it.
TEST(PumpLevels, Level24FinalsNetworkUnderThePumpIsNotSealed) {
  std::vector<PLACEMENT> laid = solution_up_to(24, {10, 18});
  for (const PLACEMENT &next :
       {PLACEMENT{4, 270, 4, 22}, PLACEMENT{4, 90, 3, 22},
        PLACEMENT{4, 180, 3, 21}, PLACEMENT{4, 0, 4, 21},
        PLACEMENT{4, 180, 4, 20}, PLACEMENT{5, 0, 5, 20},
        PLACEMENT{5, 0, 6, 20}})
    laid.push_back(next);
  PLAY play;
  ASSERT_EQ(play.lay(24, laid), "");
  const auto end = make_piece(1, 0); // opens left, onto the straight
  EXPECT_FALSE(play.lit(*end, {7, 20}));
  EXPECT_FALSE(play.click(*end, {7, 20}));
  EXPECT_TRUE(play.ends_alive());
  expect_every_completion_piece_keeps_the_ends_alive(24, laid, "level 24");
}

// Level 45's lower pumps touch: the route's pipe into the fan pump enters
// both, and waits in both. The fan pump just entered is in sight above the
// belt and marked, and the view follows its free side nearest the start.
TEST(PumpLevels, Level45TouchingPumpsAreEnteredAsOne) {
  for (int32_t width : {game::NARROW_SCREEN_WIDTH, game::WIDE_SCREEN_WIDTH}) {
    PLAY play;
    play.host.width = width;
    ASSERT_EQ(play.lay(45, {PLACEMENT{5, 90, 7, 34}, PLACEMENT{4, 270, 7, 33},
                            PLACEMENT{4, 90, 6, 33}}),
              "");
    EXPECT_EQ(play.field.followed_cell(), VEX::XS_POINT(5, 31));
    for (const VEX::XS_POINT &at :
         {VEX::XS_POINT{5, 31}, VEX::XS_POINT{5, 29}, VEX::XS_POINT{8, 30}})
      EXPECT_NE(std::find(play.field.way_on_through_pumps().begin(),
                          play.field.way_on_through_pumps().end(), at),
                play.field.way_on_through_pumps().end())
          << at.x << ", " << at.y;
    for (const VEX::XS_POINT &fan :
         {VEX::XS_POINT{6, 31}, VEX::XS_POINT{7, 31}, VEX::XS_POINT{6, 32},
          VEX::XS_POINT{7, 32}, VEX::XS_POINT{5, 31}})
      EXPECT_TRUE(levelcheck::shows_whole(play.field, width, fan))
          << width << ": " << fan.x << ", " << fan.y << " off "
          << levelcheck::describe_view(play.field, width);
  }
}

} // namespace
