// The taking-back rule on small fields, asked three ways: the click lays the
// piece or takes it back, the held piece shows as fitting only where the
// click lays it, and the completion bonus offers its grey piece only where
// laying it stays.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "cell_records.hpp"
#include "field_builder.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "piece_fixture.hpp"
#include "test_field_host.hpp"

namespace game {
namespace {

// The start's network runs from (0, 1) to the right along row 1; a pump sits
// at (3..4, 1..2). With `intoPump` the straight at (2, 1) already brings the
// water into it, else the network waits at (2, 1). The final pipe at (7, 0)
// opens into (6, 0), a gap of its own. Three rows put the pump's lower side
// on the grid's edge.
LEVEL_DATA start_row(int32_t rows, bool pump = true, bool intoPump = false) {
  LEVEL_DATA data = test::make_level(8, rows);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true; // opens right
  test::put_pipe(data, 1, 1, 5, 0);
  if (pump)
    test::put_block(data, 3, 2, CELL_PIPE, 15); // part 0 at its lower left
  if (intoPump)
    test::put_pipe(data, 2, 1, 5, 0);
  test::put_pipe(data, 7, 0, 1, 0).isFinal = true; // opens left
  return data;
}

// Walls on every side of the pump at (3..4, 1..2) but its entry (2, 1) and
// the cells listed as open; sides off the grid stay as they are.
void wall_in_pump(LEVEL_DATA &data, std::initializer_list<VEX::XS_POINT> open) {
  const VEX::XS_POINT around[] = {{3, 0}, {4, 0}, {5, 1}, {5, 2},
                                  {3, 3}, {4, 3}, {2, 2}};
  for (const VEX::XS_POINT &at : around) {
    bool left = !data.is_inside(at.x, at.y);
    for (const VEX::XS_POINT &free : open)
      left = left || (free.x == at.x && free.y == at.y);
    if (!left)
      test::put_obstacle(data, at.x, at.y);
  }
}

// The pump's one free side, and the final pipe moved to (x, y) opening
// right; where it is not moved it opens into (6, 0), which the walls keep
// from the pump's sides above and on the left.
LEVEL_DATA pump_with_one_free_side(VEX::XS_POINT free,
                                   VEX::XS_POINT final = {7, 0}) {
  LEVEL_DATA data = start_row(4);
  wall_in_pump(data, {free});
  if (final.x != 7) {
    data.cell(7, 0) = FIELD_CELL();
    test::put_pipe(data, final.x, final.y, 1, 180).isFinal = true;
  }
  return data;
}

// What keeps another gap open beside a ring: nothing, the start pipe's
// mouth, or a piece the destruction bonus split off from everything.
enum class OTHER_GAP { NONE, START, SPLIT_OFF };

// An end piece at `at` opening left: the start pipe or a split-off piece.
void put_other_gap(LEVEL_DATA &data, OTHER_GAP gap, VEX::XS_POINT at) {
  if (gap != OTHER_GAP::NONE)
    test::put_pipe(data, at.x, at.y, 1, 0).isStarting = gap == OTHER_GAP::START;
}

// Three bends of a ring around (1..2, 1..2) that waits for its fourth at
// (2, 2), split off from the ends; the other gap opens at `gap` - (1, 0).
LEVEL_DATA ring(OTHER_GAP other, VEX::XS_POINT gap = {4, 4}) {
  LEVEL_DATA data = test::make_level(6, 6);
  test::put_pipe(data, 1, 1, 4, 180);
  test::put_pipe(data, 2, 1, 4, 270);
  test::put_pipe(data, 1, 2, 4, 90);
  put_other_gap(data, other, gap);
  return data;
}

// Two bends at (1, 1) and (1, 2) open to the right, where a two-cell piece
// standing on (2, 1) and (2, 2) closes them into a ring; the start pipe's
// mouth at (3, 4) keeps another gap open, or the start is the bend at
// (1, 1) and a split-off piece keeps it.
LEVEL_DATA two_cell_ring(bool holdsStart) {
  LEVEL_DATA data = test::make_level(6, 6);
  test::put_pipe(data, 1, 1, 4, 180).isStarting = holdsStart; // down, right
  test::put_pipe(data, 1, 2, 4, 90);                          // up, right
  put_other_gap(data, holdsStart ? OTHER_GAP::SPLIT_OFF : OTHER_GAP::START,
                {4, 4});
  return data;
}

// The pump's one free side (5, 1) reaches the final pipe's mouth at (7, 2)
// only through a straight at (6, 1) that no end's network holds: a route
// joins it there and leaves it on its other side.
LEVEL_DATA way_on_through_a_laid_pipe() {
  LEVEL_DATA data = start_row(4);
  data.cell(7, 0) = FIELD_CELL();
  wall_in_pump(data, {{5, 1}});
  for (const VEX::XS_POINT &at : {VEX::XS_POINT{5, 0}, {6, 0}, {7, 0}, {6, 2}})
    test::put_obstacle(data, at.x, at.y);
  test::put_pipe(data, 6, 1, 5, 0);
  test::put_pipe(data, 7, 3, 1, 90).isFinal = true; // opens up
  return data;
}

// The start's network forks at (1, 1) into (2, 1) and, through a bend at
// (1, 2), into (2, 2), both beside a pump at (3..4, 1..2): a two-cell piece
// standing there joins both branches to the pump, one way in.
LEVEL_DATA fork_beside_a_pump() {
  LEVEL_DATA data = start_row(4);
  test::put_pipe(data, 1, 1, 2, 90); // right, down, left
  test::put_pipe(data, 1, 2, 4, 90); // up, right
  return data;
}

// The start's network waits in the pump, whose only free side is (5, 1);
// the final pipe at (7, 1) comes to it through a straight at (6, 1).
LEVEL_DATA final_beside_the_pumps_last_side() {
  LEVEL_DATA data = start_row(3, true, true);
  data.cell(7, 0) = FIELD_CELL();
  wall_in_pump(data, {{5, 1}});
  test::put_pipe(data, 7, 1, 1, 0).isFinal = true;
  test::put_pipe(data, 6, 1, 5, 0);
  return data;
}

// The start's network goes through a first pump at (3..4, 1..2) and waits
// at its free side (5, 1), beside the final pipe's mouth; a second pump at
// (3..4, 4..5) has a bend of its own at (2, 4) that opens up into (2, 3).
LEVEL_DATA two_pumps() {
  LEVEL_DATA data = start_row(6, true, true);
  data.cell(7, 0) = FIELD_CELL();
  test::put_pipe(data, 6, 1, 1, 0).isFinal = true; // opens into (5, 1)
  test::put_block(data, 3, 5, CELL_PIPE, 16);
  test::put_pipe(data, 2, 4, 4, 90); // up, right
  return data;
}

// The start's network forks at (1, 1): down into a pump that nothing leaves,
// right towards the final pipe at (3, 1), which waits at (2, 1).
LEVEL_DATA fork_to_final_and_pump() {
  LEVEL_DATA data = test::make_level(6, 6);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
  test::put_pipe(data, 1, 1, 2, 90); // right, down, left
  test::put_pipe(data, 1, 2, 5, 90);
  test::put_block(data, 1, 4, CELL_PIPE, 15); // (1..2, 3..4)
  test::put_pipe(data, 3, 1, 1, 0).isFinal = true;
  return data;
}

// The start's route to the final pipe, waiting at (2, 1).
LEVEL_DATA route_to_final() {
  LEVEL_DATA data = test::make_level(6, 4);
  test::put_pipe(data, 0, 1, 1, 180).isStarting = true;
  test::put_pipe(data, 1, 1, 5, 0);
  test::put_pipe(data, 3, 1, 1, 0).isFinal = true;
  return data;
}

// The start's route to the final pipe, waiting at (2, 1), with a stray
// branch down from a T at (1, 1) into (1, 2).
LEVEL_DATA route_with_a_stray_branch_to_final() {
  LEVEL_DATA data = route_to_final();
  test::put_pipe(data, 1, 1, 2, 90); // right, down, left
  return data;
}

// The start's route to the final pipe, waiting at (2, 1), beside a line laid
// in advance along the bottom row as levels 1 and 2 lay theirs: straights at
// (1, 3) and (3, 3) that hold neither end nor a pump, with gaps at (0, 3),
// (2, 3) and (4, 3).
LEVEL_DATA route_beside_a_pre_laid_line() {
  LEVEL_DATA data = route_to_final();
  test::put_pipe(data, 1, 3, 5, 0);
  test::put_pipe(data, 3, 3, 5, 0);
  return data;
}

// The final pipe at (5, 0) opens down into (5, 1), beside the pump's upper
// right cell, and the start's network waits at (2, 1) or, with
// `startInPump`, in the pump. With `broughtDown` a straight at (5, 1)
// carries the final's network down past the pump to (5, 2).
LEVEL_DATA final_beside_the_pump(bool broughtDown, bool startInPump) {
  LEVEL_DATA data = start_row(4, true, startInPump);
  data.cell(7, 0) = FIELD_CELL();
  test::put_pipe(data, 5, 0, 1, 270).isFinal = true; // opens down
  if (broughtDown)
    test::put_pipe(data, 5, 1, 5, 90);
  return data;
}

// A bend on the pump's top at (3, 0) opens down into it and right into
// (4, 0): the first half of a U over the pump, laid before the route comes.
// Its other free sides lead on.
LEVEL_DATA half_a_ring_over_the_pump() {
  LEVEL_DATA data = start_row(4);
  test::put_pipe(data, 3, 0, 4, 180); // down, right
  return data;
}

// The start's network waits at (2, 1) before a pump at (3..4, 1..2); a
// second pump at (5..6, 1..2) touches it, walled in on its free sides. The
// final pipe at (0, 3) opens into (1, 3).
LEVEL_DATA pump_touching_a_walled_one() {
  LEVEL_DATA data = start_row(4);
  data.cell(7, 0) = FIELD_CELL();
  test::put_pipe(data, 0, 3, 1, 180).isFinal = true;
  test::put_block(data, 5, 2, CELL_PIPE, 16);
  for (const VEX::XS_POINT &at :
       {VEX::XS_POINT{5, 0}, {6, 0}, {7, 1}, {7, 2}, {5, 3}, {6, 3}})
    test::put_obstacle(data, at.x, at.y);
  return data;
}

// The start pipe at (0, 1) opens into a pump at (1..2, 1..2) whose lower
// sides lead to the final pipe's mouth at (1, 3). A straight at (3, 1) leads
// out of its right side towards a second pump at (5..6, 1..2), walled in but
// for a pocket above it at (5..6, 0).
LEVEL_DATA branch_towards_a_pocketed_pump() {
  LEVEL_DATA data = test::drawn_level({"#####..#", //
                                       ">PP..PP#", //
                                       "#PP##PP#", //
                                       "#..#####", //
                                       "#u######"});
  test::put_pipe(data, 3, 1, 5, 0);
  return data;
}

// The pump at (3..4, 1..2) is the only way from the start pipe at (0, 1) to
// the final pipe at (8, 1), walled in but for its entry (2, 1) and its exit
// (5, 1). A straight laid out of the exit ahead of the route opens into
// (6, 1).
LEVEL_DATA pipe_out_of_the_only_pump_ahead_of_the_route() {
  LEVEL_DATA data = test::drawn_level({"#########", //
                                       ">..PP...l", //
                                       "###PP####"});
  test::put_pipe(data, 5, 1, 5, 0);
  return data;
}

// A ring of three bends around (1..2, 1..2) beside a pump at (3..4, 1..2)
// waits for its last piece at (2, 2); the start pipe at (0, 4) and the
// final pipe at (2, 4) both open into (1, 4).
LEVEL_DATA ends_apart_by_one_beside_a_ring_at_a_pump() {
  LEVEL_DATA data = ring(OTHER_GAP::NONE);
  test::put_block(data, 3, 2, CELL_PIPE, 15);
  test::put_pipe(data, 0, 4, 1, 180).isStarting = true; // opens right
  test::put_pipe(data, 2, 4, 1, 0).isFinal = true;      // opens left
  return data;
}

// What the completion bonus shows on the cell: the piece laid in the row
// (the one-cell pipe that opens exactly towards the pipes opening into the
// cell), or another one where the row lays a piece the bonus would not.
struct COMPLETION {
  bool sameAsLaid = true;
  int32_t type = 0, angle = 0;
  bool shown = false;
};

// The bonus shows a piece of its own, not the one the row lays.
COMPLETION offers(int32_t type, int32_t angle) {
  COMPLETION completion;
  completion.sameAsLaid = false;
  completion.type = type;
  completion.angle = angle;
  completion.shown = true;
  return completion;
}

struct CASE {
  // Most rows leave the completion bonus to show the piece they lay.
  CASE(const char *name, std::function<LEVEL_DATA()> build, VEX::XS_POINT cell,
       int32_t type, int32_t angle, bool stays, COMPLETION completion = {})
      : name(name), build(std::move(build)), cell(cell), type(type),
        angle(angle), stays(stays), completion(completion) {}

  const char *name;
  std::function<LEVEL_DATA()> build;
  VEX::XS_POINT cell; // under the pointer, at the cell's centre
  int32_t type, angle;
  bool stays;
  COMPLETION completion;
};

std::ostream &operator<<(std::ostream &out, const CASE &c) {
  return out << c.name;
}

const CASE CASES[] = {
    {"IntoAPumpWithFreeSidesStays",
     [] { return start_row(4); },
     {2, 1},
     5,
     0,
     true},
    {"IntoAPumpFreeOnlyAboveStays",
     [] {
       return pump_with_one_free_side({3, 0}, {0, 0});
     },
     {2, 1},
     5,
     0,
     true},
    {"IntoAPumpFreeOnlyOnTheRightStays",
     [] {
       return pump_with_one_free_side({5, 2});
     },
     {2, 1},
     5,
     0,
     true},
    {"IntoAPumpFreeOnlyBelowStays",
     [] {
       return pump_with_one_free_side({4, 3});
     },
     {2, 1},
     5,
     0,
     true},
    {"IntoAPumpFreeOnlyOnTheLeftStays",
     [] {
       return pump_with_one_free_side({2, 2}, {0, 3});
     },
     {2, 1},
     5,
     0,
     true},
    {"IntoAPumpWhoseWayOnPassesALaidPipeStays",
     way_on_through_a_laid_pipe,
     {2, 1},
     5,
     0,
     true},
    // The pump's one free side opens into a pocket the final pipe lies
    // outside of: entered, the start's network could never go on.
    {"IntoAPumpWhoseOnlyFreeSideLeadsNowhereIsTakenBack",
     [] {
       return pump_with_one_free_side({3, 0});
     },
     {2, 1},
     5,
     0,
     false},
    {"IntoAPumpByBothCellsOfOnePieceStays",
     fork_beside_a_pump,
     {2, 1},
     7,
     90,
     true,
     // The bonus's straight leaves (2, 2) open.
     offers(5, 0)},
    {"IntoAWalledPumpIsTakenBack",
     [] {
       LEVEL_DATA data = start_row(3);
       wall_in_pump(data, {});
       return data;
     },
     {2, 1},
     5,
     0,
     false},
    {"EndPieceSealingTheStartsOnlyOpenEndIsTakenBack",
     [] { return start_row(4, false); },
     {2, 1},
     1,
     0,
     false},
    {"TwoCellPieceSealingTheStartIsTakenBack",
     [] { return two_cell_ring(true); },
     {2, 1},
     8,
     90,
     false,
     // The bonus's end piece on (2, 1) leaves (2, 2) open.
     offers(1, 0)},
    {"TwoCellPieceClosingARingIsTakenBackWhileAGapRemains",
     [] { return two_cell_ring(false); },
     {2, 1},
     8,
     90,
     false,
     // The bonus's end piece on (2, 1) leaves (2, 2) open.
     offers(1, 0)},
    {"RingAwayFromEquipmentIsTakenBackWhileAGapRemains",
     [] { return ring(OTHER_GAP::START); },
     {2, 2},
     4,
     0,
     false},
    {"RingWhoseOtherGapIsInTheBottomRowIsTakenBack",
     [] {
       return ring(OTHER_GAP::START, {4, 5});
     },
     {2, 2},
     4,
     0,
     false},
    {"RingWhoseOtherGapIsInTheLastColumnIsTakenBack",
     [] {
       LEVEL_DATA data = ring(OTHER_GAP::NONE);
       test::put_pipe(data, 5, 4, 1, 90).isStarting = true; // up into (5, 3)
       return data;
     },
     {2, 2},
     4,
     0,
     false},
    {"RingClosingTheLastGapStays",
     [] { return ring(OTHER_GAP::NONE); },
     {2, 2},
     4,
     0,
     true},
    // What the destruction bonus split off holds neither end nor a pump:
    // its gaps only wait to be capped, in any order.
    {"RingBesideASplitOffPiecesGapStays",
     [] { return ring(OTHER_GAP::SPLIT_OFF); },
     {2, 2},
     4,
     0,
     true},
    {"RingBesideAPumpStays",
     [] {
       LEVEL_DATA data = ring(OTHER_GAP::START);
       test::put_block(data, 3, 2, CELL_PIPE, 15); // beside (2, 1), (2, 2)
       return data;
     },
     {2, 2},
     4,
     0,
     true,
     // The bonus opens towards the pump as well.
     offers(2, 270)},
    {"RingBesideAPumpHoldingTheStartIsTakenBack",
     [] {
       LEVEL_DATA data = ring(OTHER_GAP::SPLIT_OFF);
       test::put_block(data, 3, 2, CELL_PIPE, 15);
       data.cell(1, 1).isStarting = true;
       return data;
     },
     {2, 2},
     4,
     0,
     false,
     // Joined to the pump, the start's network goes on from its sides.
     offers(2, 270)},
    {"JoiningTheFinalPipeStays", route_to_final, {2, 1}, 5, 0, true},
    {"JoiningTheFinalWithAPumpLeftBehindStays",
     fork_to_final_and_pump,
     {2, 1},
     5,
     0,
     true},
    {"FinalsNetworkSealedWhileTheStartWaitsAtAPumpIsTakenBack",
     [] { return start_row(4, true, true); },
     {6, 0},
     1,
     180,
     false},
    // The capped branch leads nowhere, so the pump waits for the route
    // again: its free sides are where it goes on.
    {"RouteThatLeftAPumpCappedGoesOnFromThePumpAndStays",
     [] {
       LEVEL_DATA data = start_row(4, true, true);
       test::put_pipe(data, 5, 1, 5, 0); // out of the pump to (6, 1)
       return data;
     },
     {6, 1},
     1,
     0,
     true},
    // A branch into a second pump whose free sides all lie in a pocket
    // leads nowhere, however many empty sides that pump has: the route
    // still waits in the first pump and goes on from its lower sides.
    {"BranchIntoAPumpFreeOnlyIntoAPocketStays",
     branch_towards_a_pocketed_pump,
     {4, 1},
     5,
     0,
     true},
    {"FinalsMouthCappedBesideAPumpIsTakenBack",
     [] { return final_beside_the_pump(false, false); },
     {5, 1},
     1,
     90,
     false,
     // The bonus's bend joins the final's network to the pump.
     offers(4, 0)},
    {"FinalsNetworkBroughtDownBesideAPumpAndCappedIsTakenBack",
     [] { return final_beside_the_pump(true, false); },
     {5, 2},
     1,
     90,
     false,
     // The bonus's bend joins it to the pump, which it then waits in.
     offers(4, 0)},
    {"FinalsNetworkCappedBesideThePumpTheStartWaitsInIsTakenBack",
     [] { return final_beside_the_pump(true, true); },
     {5, 2},
     1,
     90,
     false,
     // The bonus's bend joins both ends through the pump: the level is won.
     offers(4, 0)},
    // Like a route aimed into a corner, a U over a pump is the player's to
    // lay: it holds those sides, not the others.
    {"RingThroughAPumpsTwoSidesStays",
     half_a_ring_over_the_pump,
     {4, 0},
     4,
     270,
     true},
    // An end piece on a pipe out of the pump the route has to pass, laid
    // before the route comes: it shuts the only way through, and like a U
    // over that pump it is the player's to lay (and to blast away).
    {"EndPieceAheadOfTheRouteOnItsOnlyPassageThroughAPumpStays",
     pipe_out_of_the_only_pump_ahead_of_the_route,
     {6, 1},
     1,
     0,
     true},
    // Pumps that touch are one pump: the route waits in both.
    {"IntoAPumpTouchingAWalledOneStays",
     pump_touching_a_walled_one,
     {2, 1},
     5,
     0,
     true},
    {"PumpsLastFreeSideFilledWithoutJoiningItIsTakenBack",
     final_beside_the_pumps_last_side,
     {5, 1},
     1,
     180,
     false,
     // The bonus joins the pump to the final pipe: the level is won.
     offers(5, 0)},
    // The level is won by its last gap: the second pump's bend can close
    // first.
    {"ThroughAPumpToTheFinalWhileAPumpsGapRemainsIsTakenBack",
     two_pumps,
     {5, 1},
     5,
     0,
     false},
    // A stray branch of the route keeps the level going, not the route
    // from closing.
    {"JoiningTheEndsBesideAStrayBranchOfTheRouteStays",
     route_with_a_stray_branch_to_final,
     {2, 1},
     5,
     0,
     true},
    // But the last piece of the route cannot close while a ring beside a
    // pump still waits for its own.
    {"JoiningTheEndsWhileARingAtAPumpWaitsForItsLastGapIsTakenBack",
     ends_apart_by_one_beside_a_ring_at_a_pump,
     {1, 4},
     5,
     0,
     false},
    // A gap of a piece split off from everything waits for nothing.
    {"JoiningTheFinalBesideASplitOffPiecesGapStays",
     [] {
       LEVEL_DATA data = route_to_final();
       put_other_gap(data, OTHER_GAP::SPLIT_OFF, {5, 3});
       return data;
     },
     {2, 1},
     5,
     0,
     true},
    // Nor do the gaps of a line a level lays in advance apart from the ends
    // and the pumps: they close in any order.
    {"JoiningTheFinalBesideAPreLaidLinesGapsStays",
     route_beside_a_pre_laid_line,
     {2, 1},
     5,
     0,
     true},
};

class TakeBack : public testing::TestWithParam<CASE> {
protected:
  void SetUp() override {
    data = GetParam().build();
    field.setup(data);
    field.set_origin(0.0f, 0.0f); // the grid at the screen corner
    host.point_at(GetParam().cell.x, GetParam().cell.y);
  }

  // The field's contents and frontier as they stand.
  std::vector<FIELD_CELL> cells() const { return test::cell_records(data); }

  // What the field answers as it stands: the gap of every cell, the pipe
  // the completion bonus offers there, the pumps' marks and whether the
  // piece held under the pointer would be laid.
  struct ANSWERS {
    std::vector<int32_t> gaps;
    std::vector<std::tuple<bool, int32_t, float>> completion;
    std::vector<std::pair<int32_t, int32_t>> pumpMarks;
    bool held = false;
    bool operator==(const ANSWERS &other) const {
      return std::tie(gaps, completion, pumpMarks, held) ==
             std::tie(other.gaps, other.completion, other.pumpMarks,
                      other.held);
    }
  };
  ANSWERS answers(const PIPE_PIECE &piece) const {
    ANSWERS asked;
    for (int32_t x = 0; x < data.fieldWidth; ++x)
      for (int32_t y = 0; y < data.fieldHeight; ++y) {
        asked.gaps.push_back(field.open_connection_at(x, y));
        int32_t type = 0;
        float angle = 0.0f;
        const bool offered = field.completion_pipe_at(x, y, type, angle);
        asked.completion.emplace_back(offered, type, angle);
      }
    for (const OPEN_CONNECTION &mark : host.lastView->pump_marks())
      asked.pumpMarks.emplace_back(mark.x, mark.y);
    asked.held = field.lays_piece(&piece, host.pointer.x, host.pointer.y);
    return asked;
  }

  test::TEST_FIELD_HOST host;
  LEVEL_DATA data;
  LEVEL_FIELD field{&host};
};

bool same_contents(const std::vector<FIELD_CELL> &a,
                   const std::vector<FIELD_CELL> &b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].contentType != b[i].contentType ||
        a[i].pipeType != b[i].pipeType || a[i].pipeAngle != b[i].pipeAngle)
      return false;
  return true;
}

// Each row's cell holds a coin. Laid, the piece pays it; taken back, the
// piece takes nothing: no cell, no coin and no answer of the field changes,
// and the coin pays in full once a piece stays there.
TEST_P(TakeBack, TheClickLaysOrTakesBackTakingNothing) {
  const CASE &c = GetParam();
  FIELD_CELL &coin = data.cell(c.cell.x, c.cell.y);
  coin.isSpecial = true;
  coin.givesMoney = 9;
  coin.targetPipeType = c.type;
  coin.targetPipeAngle = c.angle;
  const auto piece = test::make_piece(c.type, float(c.angle));
  ASSERT_TRUE(field.can_place(piece.get(), host.pointer.x, host.pointer.y));
  const std::vector<FIELD_CELL> before = cells();
  const ANSWERS asked = answers(*piece);
  EXPECT_EQ(field.place_piece(piece.get(), host.pointer.x, host.pointer.y),
            c.stays);
  if (c.stays) {
    EXPECT_EQ(coin.contentType, CELL_PIPE);
    EXPECT_EQ(host.playerMoney, 9);
    return;
  }
  EXPECT_TRUE(test::identical_cells(cells(), before));
  EXPECT_EQ(answers(*piece), asked);
  EXPECT_EQ(host.playerMoney, 0);
  EXPECT_TRUE(host.effects.empty());
  // The one record of the piece: the last placed cells name it.
  EXPECT_EQ(field.last_placed_cell(0).x, float(c.cell.x));
  EXPECT_EQ(field.last_placed_cell(0).y, float(c.cell.y));
}

// Asked without laying anything: the field stays as it was.
TEST_P(TakeBack, TheHeldPieceFitsOnlyWhereTheClickLaysIt) {
  const CASE &c = GetParam();
  const auto piece = test::make_piece(c.type, float(c.angle));
  const std::vector<FIELD_CELL> before = cells();
  const int32_t gaps = field.open_connection_count();
  EXPECT_EQ(field.lays_piece(piece.get(), host.pointer.x, host.pointer.y),
            c.stays);
  EXPECT_TRUE(same_contents(cells(), before));
  EXPECT_EQ(field.open_connection_count(), gaps);
}

// The grey piece is shown where its click lays it and nowhere else: shown,
// it stays when laid; hidden, the pipe that fits there is taken back.
TEST_P(TakeBack, TheCompletionPieceIsShownOnlyWhereItsClickLaysIt) {
  const CASE &c = GetParam();
  const COMPLETION expected = c.completion.sameAsLaid
                                  ? COMPLETION{true, c.type, c.angle, c.stays}
                                  : c.completion;
  ASSERT_NE(field.open_connection_at(c.cell.x, c.cell.y), 0);
  const std::vector<FIELD_CELL> before = cells();
  const auto grey = test::make_piece(7, 90.0f);
  field.auto_fit_piece(c.cell.x, c.cell.y, grey.get());
  EXPECT_TRUE(same_contents(cells(), before));
  EXPECT_EQ(grey->is_visible(), expected.shown);
  if (expected.shown) {
    EXPECT_EQ(grey->type(), expected.type);
    EXPECT_EQ(grey->angle(), expected.angle);
    EXPECT_TRUE(field.place_piece(grey.get(), host.pointer.x, host.pointer.y));
    return;
  }
  bool opens[4];
  for (int32_t side = 0; side < 4; ++side)
    opens[side] = field.neighbour_opens_towards(c.cell.x, c.cell.y, side);
  int32_t type = 0;
  float angle = 0.0f;
  if (!pipe_for_open_sides(opens, type, angle))
    return;
  const auto fitting = test::make_piece(type, angle);
  EXPECT_FALSE(
      field.place_piece(fitting.get(), host.pointer.x, host.pointer.y));
}

INSTANTIATE_TEST_SUITE_P(Fields, TakeBack, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<CASE> &info) {
                           return std::string(info.param.name);
                         });

// The previews ask the network once for each cell and piece while the field
// stands: drawn every frame, they cost nothing more until the contents
// change.
TEST(TakeBackAnswers, AreKeptUntilTheFieldChanges) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = start_row(4);
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f);
  const auto grey = test::make_piece(5, 0.0f);
  const auto held = test::make_piece(5, 0.0f);
  host.point_at(2, 1);
  const auto ask = [&] {
    field.auto_fit_piece(2, 1, grey.get());
    field.auto_fit_piece(6, 0, grey.get());
    return field.lays_piece(held.get(), host.pointer.x, host.pointer.y);
  };
  ASSERT_TRUE(ask());
  const int64_t fills = field.network()->fill_count();
  for (int32_t frame = 0; frame < 3; ++frame)
    ASSERT_TRUE(ask());
  host.point_at(2, 1, 10, 40); // elsewhere in the same cell
  ASSERT_TRUE(ask());
  EXPECT_EQ(field.network()->fill_count(), fills);

  host.point_at(2, 1);
  ASSERT_TRUE(field.place_piece(held.get(), host.pointer.x, host.pointer.y));
  const int64_t laid = field.network()->fill_count();
  field.auto_fit_piece(6, 0, grey.get());
  EXPECT_GT(field.network()->fill_count(), laid);
}

// The start pipe at (0, 2) opens into (1, 2), beside a pump at (2..3,
// 1..2). Above the pump a pocket reaches the final pipe's mouth at (5, 0)
// only through a rock at (4, 0); a second rock at (1, 1) stands on the
// pump's left side. Each rock blown away weighs the pieces around it
// afresh: the kept answers and the pump's marks follow the cells.
TEST(TakeBackAnswers, AreWeighedAfreshWhenARockIsBlownAway) {
  test::TEST_FIELD_HOST host;
  LEVEL_DATA data = test::drawn_level({"....#.", //
                                       "##PP#u", //
                                       ">.PP##"});
  LEVEL_FIELD field(&host);
  field.setup(data);
  field.set_origin(0.0f, 0.0f);
  host.point_at(1, 2);
  const auto entry = test::make_piece(5, 0.0f);
  ASSERT_FALSE(field.lays_piece(entry.get(), host.pointer.x, host.pointer.y));

  ASSERT_EQ(field.remove_content(4, 0, true), CELL_OBSTACLE);
  EXPECT_TRUE(field.lays_piece(entry.get(), host.pointer.x, host.pointer.y));
  ASSERT_TRUE(field.place_piece(entry.get(), host.pointer.x, host.pointer.y));
  const auto marked = [&] {
    std::vector<VEX::XS_POINT> cells;
    for (const OPEN_CONNECTION &mark : host.lastView->pump_marks())
      cells.push_back(VEX::XS_POINT(mark.x, mark.y));
    return cells;
  };
  EXPECT_EQ(marked(), (std::vector<VEX::XS_POINT>{{2, 0}, {3, 0}}));

  ASSERT_EQ(field.remove_content(1, 1, true), CELL_OBSTACLE);
  EXPECT_EQ(marked(), (std::vector<VEX::XS_POINT>{{2, 0}, {1, 1}, {3, 0}}));
}

// The start pipe at (1, 0) opens down into (1, 1), beside a pump at (2..3,
// 1..2) walled in on every other side; the final pipe at (0, 4) opens up.
// At (1, 1) a bend opening up and right enters the pump, where the start's
// network could never go on; one opening up and left goes on. The kept
// answers are told apart by the angle: whichever is weighed first, the
// other is weighed anew, held and clicked.
TEST(TakeBackAnswers, AreToldApartByTheAngle) {
  for (const bool intoPumpFirst : {true, false}) {
    test::TEST_FIELD_HOST host;
    LEVEL_DATA data = test::drawn_level({".v##.", //
                                         "..PP#", //
                                         ".#PP#", //
                                         "..##.", //
                                         "u...."});
    LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
    host.point_at(1, 1);
    const auto intoPump = test::make_piece(4, 90.0f); // up, right
    const auto goesOn = test::make_piece(4, 0.0f);    // up, left
    const auto held = [&](const PIPE_PIECE &piece) {
      return field.lays_piece(&piece, host.pointer.x, host.pointer.y);
    };
    if (intoPumpFirst) {
      EXPECT_FALSE(held(*intoPump));
      EXPECT_TRUE(held(*goesOn));
      EXPECT_TRUE(
          field.place_piece(goesOn.get(), host.pointer.x, host.pointer.y));
    } else {
      EXPECT_TRUE(held(*goesOn));
      EXPECT_FALSE(held(*intoPump));
      EXPECT_FALSE(
          field.place_piece(intoPump.get(), host.pointer.x, host.pointer.y));
    }
  }
}

} // namespace
} // namespace game
