// The pieces a wall cell is tiled from: for each kind of cell (left or right
// half, with or without a wall, the seam in the middle column, and the
// shadows of each half) the rows of pieces in drawing order, each with the
// neighbours that must be walls for it to show, its anchor around the cell
// centre and the keys of its objects.xml offsets.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Neighbours of a cell as bits; screen y grows downwards, so UP is above.
enum NEIGHBOUR : uint32_t {
  N_UP = 1u << 0,
  N_UP_RIGHT = 1u << 1,
  N_RIGHT = 1u << 2,
  N_DOWN_RIGHT = 1u << 3,
  N_DOWN = 1u << 4,
  N_DOWN_LEFT = 1u << 5,
  N_LEFT = 1u << 6,
  N_UP_LEFT = 1u << 7,
};

// Holds when any of anyOf (or anyOf is empty), all of allOf, none of
// noneOf and not all of notAllOf (or notAllOf is empty) are walls.
struct NEIGHBOUR_TEST {
  uint32_t anyOf = 0, allOf = 0, noneOf = 0, notAllOf = 0;
  bool holds(uint32_t walls) const {
    return (anyOf == 0 || (walls & anyOf) != 0) && (walls & allOf) == allOf &&
           (walls & noneOf) == 0 &&
           (notAllOf == 0 || (walls & notAllOf) != notAllOf);
  }
};

// Where a row applies: in every column, or in one column beside the seam
// only (M - 1 for the left shadows, M for the right ones).
enum class PIECE_COLUMN { ANY, SEAM_ONLY };

struct WALL_PIECE {
  int32_t piece; // variant of obstacle type 3
  float dx, dy;  // anchor from the cell centre
  NEIGHBOUR_TEST when;
  std::string xKey; // offset keys; empty: no offset
  std::string yKey;
  PIECE_COLUMN column = PIECE_COLUMN::ANY;
  bool moved = false; // in the seam column the anchor is (seamDx, seamDy)
  float seamDx = 0.0f, seamDy = 0.0f;
  bool shifted = true; // shadows: the shadow shift applies
};

struct WALL_TABLE {
  const WALL_PIECE *rows;
  int32_t size;
};

extern const WALL_TABLE WALL_LEFT;        // left half, a wall
extern const WALL_TABLE WALL_LEFT_EMPTY;  // left half, a free cell
extern const WALL_TABLE WALL_RIGHT;       // right half, a wall
extern const WALL_TABLE WALL_RIGHT_EMPTY; // right half, a free cell
extern const WALL_TABLE WALL_SEAM;        // middle column, joined on its left
extern const WALL_TABLE SHADOW_LEFT;
extern const WALL_TABLE SHADOW_RIGHT;

// Rows of WALL_LEFT and WALL_RIGHT that the side walls always draw (the
// body and the four joints), and the one they draw at the grid's edge.
constexpr int SIDE_WALL_ROWS = 5;
constexpr int SIDE_WALL_END_ROW = 5;

} // namespace game
