// The walls beside the grid of a level that scrolls up or down: on each
// side an area 2 x sideBlocks columns wide tiled as wall everywhere but
// towards the grid, a strip of shadow cast onto the grid's edge column, and
// the rolled decorations on top. Other levels, wider than the screen, have
// none. Where the screen reaches further than those areas (a narrow grid on
// a wide screen), the walls go on to its edge, their decorations repeating
// the rolled areas, so no bare strip stands beside the field.
#include <algorithm>
#include <cmath>

#include "PRIMITIVES/point_math.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"

namespace game {

namespace {

constexpr float LEFT_AREA_CULL = 200.0f;
constexpr float RIGHT_AREA_CULL = 100.0f;
constexpr float RIGHT_AREA_REACH = 1466.0f;
constexpr float DECORATION_TOP = -100.0f;
constexpr int32_t BLOCK_DECORATION_TYPE = 8;
constexpr int32_t SINGLE_DECORATION_TYPE = 7;
// Where the strip's shadows lie from the centre of the side cell beside
// each grid row.
constexpr float STRIP_NEAR_X = 11.0f, STRIP_CORNER_X = 36.0f, STRIP_Y = -13.0f;

int32_t read_or_zero(const FIELD_RENDERER::GRID_MAP &map, int32_t column,
                     int32_t row) {
  const auto c = map.find(column);
  if (c == map.end())
    return 0;
  const auto r = c->second.find(row);
  return r == c->second.end() ? 0 : r->second;
}

const std::string &key_of(const WALL_TABLE &table, int32_t row) {
  return table.rows[row].xKey;
}

} // namespace

int32_t FIELD_RENDERER::columns_to_edge(float pixels) {
  return pixels <= 0.0f ? 0 : int32_t(std::ceil(pixels / float(CELL_SIZE))) + 1;
}

bool FIELD_RENDERER::outer_side_column(int32_t column) const {
  const int32_t span = 2 * sideBlocks_;
  return column < -span || column >= levelData_->fieldWidth + span;
}

// The rolled areas repeat outwards whole, so a 2x2 block, which never starts
// in an area's last column, never breaks.
int32_t FIELD_RENDERER::rolled_side_column(int32_t column) const {
  const int32_t span = 2 * sideBlocks_;
  if (column < 0)
    return ((column % span) + span) % span - span;
  const int32_t width = levelData_->fieldWidth;
  return width + (column - width) % span;
}

bool FIELD_RENDERER::off_screen(const VEX::XS_VECTOR2 &centre,
                                float top) const {
  return centre.x < -float(CELL_SIZE) ||
         centre.x > float(host_.screen_width() + CELL_SIZE) || centre.y < top ||
         centre.y > CULL_BOTTOM;
}

void FIELD_RENDERER::draw_side_walls() {
  if (!has_side_walls())
    return;
  const int32_t width = levelData_->fieldWidth;
  const int32_t height = levelData_->fieldHeight;
  const int32_t span = 2 * sideBlocks_;

  // Piece 18 of the left strip takes its y offset from piece 19's record,
  // as the left half's walls do.
  const WALL_PIECE &leftEdge = SHADOW_LEFT.rows[4];
  const WALL_PIECE &leftCorner = SHADOW_LEFT.rows[7];
  for (int32_t y = 1; y < height; ++y) {
    if (holds_obstacle(0, y))
      continue;
    const VEX::XS_VECTOR2 c = cell_centre(-1, y);
    if (holds_obstacle(0, y - 1))
      draw_wall_piece(22, VEX::XS_VECTOR2(c.x + STRIP_CORNER_X, c.y + STRIP_Y),
                      leftCorner.xKey, leftCorner.yKey);
    else
      draw_wall_piece(18, VEX::XS_VECTOR2(c.x + STRIP_NEAR_X, c.y + STRIP_Y),
                      leftEdge.xKey, leftEdge.yKey);
  }
  const int32_t leftReach = std::max(span, columns_to_edge(originX_));
  draw_side_area(-leftReach, -1, 1, true);
  draw_side_decorations(-leftReach, -1, 1, true);

  const std::string &rightCorner = key_of(SHADOW_RIGHT, 6);
  const std::string &rightEdge = key_of(SHADOW_RIGHT, 4);
  for (int32_t y = 1; y < height; ++y) {
    if (holds_obstacle(width - 1, y))
      continue;
    const VEX::XS_VECTOR2 c = cell_centre(width, y);
    if (holds_obstacle(width - 1, y - 1))
      draw_wall_piece(20, VEX::XS_VECTOR2(c.x - STRIP_CORNER_X, c.y + STRIP_Y),
                      rightCorner, rightCorner);
    else
      draw_wall_piece(18, VEX::XS_VECTOR2(c.x - STRIP_NEAR_X, c.y + STRIP_Y),
                      rightEdge, rightEdge);
  }
  const int32_t rightReach =
      std::max(span, columns_to_edge(float(host_.screen_width()) -
                                     cell_corner(width, 0).x));
  draw_side_area(width + rightReach - 1, width, -1, false);
  draw_side_decorations(width + rightReach - 1, width, -1, false);
}

// Each side cell shows the body and all four joints; the column beside the
// grid also closes the wall's top end where the grid's edge is free.
void FIELD_RENDERER::draw_side_area(int32_t first, int32_t last, int32_t step,
                                    bool leftSide) {
  const WALL_TABLE &table = leftSide ? WALL_LEFT : WALL_RIGHT;
  const int32_t edgeColumn = leftSide ? -1 : levelData_->fieldWidth;
  const int32_t gridColumn = leftSide ? 0 : levelData_->fieldWidth - 1;
  const float left = leftSide ? LEFT_AREA_CULL : RIGHT_AREA_CULL;
  const float right = leftSide ? CULL_RIGHT : RIGHT_AREA_REACH;
  for (int32_t y = 0; y < levelData_->fieldHeight; ++y)
    for (int32_t c = first; c != last + step; c += step) {
      const VEX::XS_VECTOR2 centre = cell_centre(c, y);
      if (outer_side_column(c) ? off_screen(centre, CULL_TOP)
                               : culled(centre, left, right, CULL_TOP))
        continue;
      const bool end = c == edgeColumn && y >= 1 &&
                       !holds_obstacle(gridColumn, y) &&
                       !holds_obstacle(gridColumn, y - 1);
      for (int32_t i = 0; i < SIDE_WALL_ROWS + (end ? 1 : 0); ++i) {
        const WALL_PIECE &row =
            table.rows[i < SIDE_WALL_ROWS ? i : SIDE_WALL_END_ROW];
        draw_wall_piece(row.piece,
                        VEX::XS_VECTOR2(centre.x + row.dx, centre.y + row.dy),
                        row.xKey, row.yKey);
      }
    }
}

// Code 1 marks the cell a 2x2 block is drawn from, SIDE_SINGLE a one-cell
// piece; the block's other cells and plain walls draw nothing.
void FIELD_RENDERER::draw_side_decorations(int32_t first, int32_t last,
                                           int32_t step, bool leftSide) {
  const int32_t base =
      leftSide ? 2 * sideBlocks_ : 2 * sideBlocks_ - levelData_->fieldWidth;
  const float left = leftSide ? LEFT_AREA_CULL : RIGHT_AREA_CULL;
  const float right = leftSide ? CULL_RIGHT : RIGHT_AREA_REACH;
  for (int32_t y = 0; y < levelData_->fieldHeight; ++y)
    for (int32_t c = first; c != last + step; c += step) {
      const VEX::XS_VECTOR2 centre = cell_centre(c, y);
      if (outer_side_column(c) ? off_screen(centre, DECORATION_TOP)
                               : culled(centre, left, right, DECORATION_TOP))
        continue;
      const int32_t rolled = rolled_side_column(c) + base;
      const int32_t code = read_or_zero(sideLayout_, rolled, y);
      VEX::XC_MESH *sprite =
          code == SIDE_BLOCK_PART ? obstacle_sprite(BLOCK_DECORATION_TYPE, 1)
          : code == SIDE_SINGLE   ? obstacle_sprite(SINGLE_DECORATION_TYPE, 1)
                                  : nullptr;
      if (!sprite)
        continue;
      const VEX::XS_VECTOR2 at =
          code == SIDE_BLOCK_PART ? four_cell_centre(c, y, 0) : centre;
      sprite->set_rotation(float(read_or_zero(sideAngles_, rolled, y)) *
                           VEX::RADIANS_PER_DEGREE);
      sprite->set_position(at.x, at.y, 0.0f);
      sprite->draw();
    }
}

} // namespace game
