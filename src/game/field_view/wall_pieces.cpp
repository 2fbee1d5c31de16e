/*
 * Builds the constant tables that the wall and shadow drawing reads. Each row names one variant of
 * obstacle type 3, its anchor offset from the cell centre, the neighbour test that decides whether
 * it shows, and the objects.xml keys its offsets come from. Small helpers turn bit masks of wall
 * neighbours into a NEIGHBOUR_TEST and adjust a row's column, seam anchor and shift flags. table()
 * then wraps each array with its length, and rows stay in the order listed.
 */
#include "game/field_view/wall_pieces.hpp"

namespace game {

namespace {

// Short aliases of the neighbour bits so each row fits on one line; they are combined with | into
// the masks the tests take.
constexpr uint32_t U = N_UP, UR = N_UP_RIGHT, R = N_RIGHT, DR = N_DOWN_RIGHT,
                   D = N_DOWN, DL = N_DOWN_LEFT, L = N_LEFT, UL = N_UP_LEFT;

// No bits are set, so every check passes and the test holds for any neighbourhood.
NEIGHBOUR_TEST always() {
  return {};
}
// Holds when at least one bit of walls is a wall: any_of(R | U | UR) with only R set gives 4 & 7 =
// 4, so it holds.
NEIGHBOUR_TEST any_of(uint32_t walls) {
  return {walls, 0, 0, 0};
}
// The second argument fills noneOf, not a second allOf: all_of(U, R | UR) holds with U a wall and
// neither R nor UR one.
NEIGHBOUR_TEST all_of(uint32_t walls, uint32_t noneOf = 0) {
  return {0, walls, noneOf, 0};
}
NEIGHBOUR_TEST none_of(uint32_t walls) {
  return {0, 0, walls, 0};
}
// Holds when corner is a wall but the sides are not all walls: corner_alone(UL, U | L) holds for
// UL and U, and fails for UL, U and L.
NEIGHBOUR_TEST corner_alone(uint32_t corner, uint32_t sides) {
  return {0, corner, 0, sides};
}

// A piece whose two offsets come from one key.
WALL_PIECE piece(int32_t n, float dx, float dy, NEIGHBOUR_TEST when,
                 const std::string &key) {
  // Both keys are equal, so x and y read one objects.xml record; the remaining fields keep their
  // defaults (any column, not moved, shifted).
  WALL_PIECE p{n, dx, dy, when, key, key};
  return p;
}
WALL_PIECE seam_only(WALL_PIECE p) {
  p.column = PIECE_COLUMN::SEAM_ONLY;
  return p;
}
WALL_PIECE moved_at_seam(WALL_PIECE p, float dx, float dy) {
  p.moved = true;
  p.seamDx = dx;
  p.seamDy = dy;
  return p;
}
WALL_PIECE unshifted(WALL_PIECE p) {
  p.shifted = false;
  return p;
}

// Key prefixes to which each row appends its variant. They are defined before the tables because
// namespace-scope objects in one file are initialized in order of appearance, and the rows
// concatenate onto these strings.
const std::string OL = "obstacles_left_obstacle3_";
const std::string OLE = "obstacles_left_empty_obstacle3_";
const std::string OR = "obstacles_right_obstacle3_";
const std::string ORE = "obstacles_right_empty_obstacle3_";
const std::string OC = "obstacles_center_obstacle3_";
const std::string SL = "shadows_left_obstacle3_";
const std::string SR = "shadows_right_obstacle3_";

// Indices 0 to 4 are the rows side walls always draw and index 5 (piece 11) the one at the grid's
// edge, per SIDE_WALL_ROWS and SIDE_WALL_END_ROW, so reordering changes what side walls show.
const WALL_PIECE LEFT_ROWS[] = {
    piece(2, 5, 5, always(), OL + "2"),
    piece(5, 25, -25, any_of(R | U | UR), OL + "5"),
    piece(6, 25, 25, any_of(R | D | DR), OL + "6"),
    piece(7, -25, 25, any_of(L | D | DL), OL + "7"),
    piece(8, -25, -25, any_of(L | U | UL), OL + "8"),
    piece(11, 25, -25, all_of(U, R | UR), OL + "11"),
    piece(13, -25, 25, all_of(L, D | DL), OL + "13"),
};

const WALL_PIECE LEFT_EMPTY_ROWS[] = {
    piece(9, -25, -25, all_of(U | L), OLE + "9"),
    piece(5, 25, -25, all_of(U | R), OLE + "5"),
    piece(7, -25, 25, all_of(D | L), OLE + "7"),
    piece(6, 25, 25, all_of(R | D), OLE + "6"),
    piece(8, -25, -25, all_of(U | L), OLE + "8"),
};

// As in LEFT_ROWS, the first five rows and index 5 (here piece 12) are the ones SIDE_WALL_ROWS and
// SIDE_WALL_END_ROW pick.
const WALL_PIECE RIGHT_ROWS[] = {
    piece(3, -5, 5, always(), OR + "3"),
    piece(5, 25, -25, any_of(R | U | UR), OR + "5"),
    piece(6, 25, 25, any_of(R | D | DR), OR + "6"),
    piece(7, -25, 25, any_of(L | D | DL), OR + "7"),
    piece(8, -25, -25, any_of(L | U | UL), OR + "8"),
    piece(12, -25, -25, all_of(U, L | UL), OR + "12"),
    piece(13, 25, 25, all_of(R, D | DR), OR + "13"),
};

const WALL_PIECE RIGHT_EMPTY_ROWS[] = {
    piece(10, 25, -25, all_of(U | R), ORE + "10"),
    piece(5, 25, -25, all_of(U | R), ORE + "5"),
    piece(6, 25, 25, all_of(R | D), ORE + "6"),
    piece(7, -25, 25, all_of(D | L), ORE + "7"),
    piece(8, -25, -25, all_of(U | L), ORE + "8"),
};

// Two rows share variant 13 under different keys: the right one needs R a wall with D and DR free,
// the left one only that D and DL are free.
const WALL_PIECE SEAM_ROWS[] = {
    piece(4, 0, 5, always(), OC + "4"),
    piece(5, 25, -25, any_of(R | U | UR), OC + "5"),
    piece(6, 25, 25, any_of(R | D | DR), OC + "6"),
    piece(7, -25, 25, always(), OC + "7"),
    piece(8, -25, -25, always(), OC + "8"),
    piece(13, 25, 25, all_of(R, D | DR), OC + "13_right"),
    piece(13, -25, 25, none_of(D | DL), OC + "13_left"),
};

// Piece 18 of the left half takes its y offset from piece 19's record.
WALL_PIECE left_top_edge_shadow() {
  // Only yKey is replaced below, so the x offset still comes from record 18.
  WALL_PIECE p = piece(18, 0, -25, all_of(U, R | UR), SL + "18");
  p.yKey = SL + "19";
  return p;
}

// Piece 22 moves to (-3, -25) in the seam column and piece 23 appears only there; the other rows
// apply in every column.
const WALL_PIECE SHADOW_LEFT_ROWS[] = {
    piece(14, 0, -31, none_of(U | UR | R), SL + "14"),
    piece(15, 0, 0, none_of(R | DR | D), SL + "15"),
    piece(16, -31, 0, none_of(D | DL | L), SL + "16"),
    piece(17, -31, -31, none_of(U | L | UL), SL + "17"),
    left_top_edge_shadow(),
    piece(19, -25, 0, all_of(L, D | DL), SL + "19"),
    piece(20, -25, -25, corner_alone(UL, U | L), SL + "20"),
    moved_at_seam(piece(22, 25, -25, corner_alone(UR, U | R), SL + "22"), -3,
                  -25),
    seam_only(piece(23, 24, -4, corner_alone(UR, U | R), SL + "23")),
};

// The last row has an empty key, so it takes no objects.xml offset; it and piece 21 are seam-only
// and skip the shadow shift.
const WALL_PIECE SHADOW_RIGHT_ROWS[] = {
    piece(14, 0, -31, none_of(U | UR | R), SR + "14"),
    piece(15, 0, 0, none_of(R | DR | D), SR + "15"),
    piece(16, -31, 0, none_of(D | DL | L), SR + "16"),
    piece(17, -31, -31, none_of(U | L | UL), SR + "17"),
    piece(18, 0, -25, all_of(U, L | UL), SR + "18"),
    piece(19, 25, 0, all_of(R, D | DR), SR + "19"),
    moved_at_seam(piece(20, -25, -25, corner_alone(UL, U | L), SR + "20"), 3,
                  -25),
    piece(22, 25, -25, corner_alone(UR, U | R), SR + "22"),
    seam_only(unshifted(piece(21, -22, 39, all_of(L), SR + "21"))),
    seam_only(unshifted(piece(23, -32, 8, all_of(UL, L), ""))),
};

// N is deduced from the array itself, so adding a row needs no count kept by hand.
template <size_t N> WALL_TABLE table(const WALL_PIECE (&rows)[N]) {
  return {rows, int32_t(N)};
}

} // namespace

const WALL_TABLE WALL_LEFT = table(LEFT_ROWS);
const WALL_TABLE WALL_LEFT_EMPTY = table(LEFT_EMPTY_ROWS);
const WALL_TABLE WALL_RIGHT = table(RIGHT_ROWS);
const WALL_TABLE WALL_RIGHT_EMPTY = table(RIGHT_EMPTY_ROWS);
const WALL_TABLE WALL_SEAM = table(SEAM_ROWS);
const WALL_TABLE SHADOW_LEFT = table(SHADOW_LEFT_ROWS);
const WALL_TABLE SHADOW_RIGHT = table(SHADOW_RIGHT_ROWS);

} // namespace game
