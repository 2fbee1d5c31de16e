// The small fields the taking-back rule is tried on, and the pieces tried
// on them: every state of each in the search (take_back_search_test.cpp),
// the states a few pieces lead to in imagined_piece_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/field/pipe_piece.hpp"
#include "piece_fixture.hpp"

namespace game {
namespace test {

// A fixture field drawn as rows (test::drawn_level). With `twoCellPieces`
// the belt's two-cell pieces are laid as well.
struct FIELD_PLAN {
  const char *name;
  std::vector<std::string> rows;
  bool twoCellPieces = true;
};

inline std::ostream &operator<<(std::ostream &out, const FIELD_PLAN &plan) {
  return out << plan.name;
}

inline const FIELD_PLAN TAKE_BACK_FIELDS[] = {
    {"WithoutAPump", {"....", ">..l", "...."}, false},
    {"PumpInTheStartsRow", {"#...##", ">.PP.l", "#.PP.#"}},
    {"PumpBelowTheStartsRow", {">...l", ".PP..", "#PP.#"}},
    {"FinalOpeningBesideAPump", {"#...##", ">...PP", "#.u.PP"}},
    {"FinalOpeningIntoAPump", {"##...#", ">..PPl", "#..PP#"}},
    {"TwoPumpsSideBySide", {"#PP.PP", ">PP.PP", "#...l#"}},
    {"TwoPumpsThatTouch", {"..PPPP", ">.PPPP", "#....l"}},
    {"Sideways", {"#v.", "...", "PP.", "PP.", "..u"}},
    // Each pump has a corner of three cells for a ring, the last of which
    // two pipes open into.
    {"TwoPumpsWithRoomForARingEach",
     {"PP#.#PP", "PP.#.PP", "#..#..#", "##>.l##"}},
    // The route passes only through the pump, whose top has room for a U;
    // a pipe can enter the pump ahead of the route and be capped.
    {"PumpIsTheRoutesOnlyPassage",
     {"###d####", "###....#", "####PP##", ">...PP##"}},
    // Out of the pump's top a route can be capped, leaving only the pocket
    // under it.
    {"PumpExitCappedBesideAPocket",
     {"#d.##", "#...#", "##PP#", ">.PP#", "#..##"}},
    {"TwoPumpsOnOneRoute", {"##PP#PP##", ">.PP.PP.l", "##..#..##"}},
};

// A piece as the player holds it over a cell: the pointer's place inside
// the cell anchors a two-cell piece on one side or the other.
struct HELD {
  std::unique_ptr<PIPE_PIECE> piece;
  int32_t offsetX, offsetY;
};

// The two-cell pieces the belts of the campaign hand out.
constexpr int32_t BELT_TWO_CELL_TYPES[] = {6, 7};

// Every one-cell piece at every angle and, with `twoCellPieces`, the belt's
// two-cell pieces at every angle in both their anchors.
inline std::vector<HELD> pieces_to_try(bool twoCellPieces) {
  std::vector<HELD> held;
  for (int32_t type = 1; type <= 5; ++type)
    for (int32_t angle = 0; angle < 360; angle += 90)
      held.push_back({make_piece(type, float(angle)), 25, 25});
  if (!twoCellPieces)
    return held;
  for (int32_t type : BELT_TWO_CELL_TYPES)
    for (int32_t angle = 0; angle < 360; angle += 90)
      for (int32_t offset : {10, 40}) {
        const bool across = angle == 0 || angle == 180;
        held.push_back({make_piece(type, float(angle)), across ? offset : 25,
                        across ? 25 : offset});
      }
  return held;
}

} // namespace test
} // namespace game
