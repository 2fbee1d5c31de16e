// The wall layers: every obstacle cell is a block of wall tiled from the
// pieces of obstacle type 3 by which of its eight neighbours are walls too,
// under its shadows, with the other obstacle types drawn over their walls.
//
// The left half is drawn from the left edge inwards and the right half from
// the right edge inwards, each column from the top, so that the cells
// nearer the seam, and then the lower ones, lie on top.
#include <cmath>

#include "PRIMITIVES/point_math.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"

namespace game {

namespace {

constexpr float GRID_CULL_LEFT = 100.0f;
// The shadows fall to the lower right of the left half's walls and to the
// lower left of the right half's.
constexpr float SHADOW_SHIFT_X = 11.0f;
constexpr float SHADOW_SHIFT_Y = 12.0f;
constexpr int32_t WALL_TYPE = 3;

} // namespace

bool FIELD_RENDERER::holds_obstacle(int32_t x, int32_t y) const {
  const FIELD_CELL *cell = levelData_ ? levelData_->cell_at(x, y) : nullptr;
  return cell && cell->contentType == CELL_OBSTACLE;
}

uint32_t FIELD_RENDERER::wall_neighbours(int32_t x, int32_t y) const {
  const struct {
    int32_t dx, dy;
    uint32_t bit;
  } around[] = {{0, -1, N_UP},        {1, -1, N_UP_RIGHT}, {1, 0, N_RIGHT},
                {1, 1, N_DOWN_RIGHT}, {0, 1, N_DOWN},      {-1, 1, N_DOWN_LEFT},
                {-1, 0, N_LEFT},      {-1, -1, N_UP_LEFT}};
  uint32_t walls = 0;
  for (const auto &n : around)
    if (is_obstacle_at(x + n.dx, y + n.dy))
      walls |= n.bit;
  return walls;
}

bool FIELD_RENDERER::culled(const VEX::XS_VECTOR2 &centre, float left,
                            float right, float top) const {
  const float start = float(visibleStart_);
  return centre.x < start - left || centre.x > start + right ||
         centre.y < top || centre.y > CULL_BOTTOM;
}

void FIELD_RENDERER::draw_wall_piece(int32_t piece, const VEX::XS_VECTOR2 &at,
                                     const std::string &xKey,
                                     const std::string &yKey) {
  VEX::XC_MESH *sprite = obstacle_sprite(WALL_TYPE, piece);
  if (!sprite)
    return;
  sprite->set_position(at.x + piece_offset_x(xKey), at.y + piece_offset(yKey),
                       0.0f);
  sprite->draw();
}

void FIELD_RENDERER::draw_wall_rows(const WALL_TABLE &table, int32_t x,
                                    int32_t y, uint32_t walls, bool seam,
                                    float shiftX, float shiftY) {
  const VEX::XS_VECTOR2 centre = cell_centre(x, y);
  for (int32_t i = 0; i < table.size; ++i) {
    const WALL_PIECE &row = table.rows[i];
    if ((row.column == PIECE_COLUMN::SEAM_ONLY && !seam) ||
        !row.when.holds(walls))
      continue;
    const bool moved = row.moved && seam;
    VEX::XS_VECTOR2 at(centre.x + (moved ? row.seamDx : row.dx),
                       centre.y + (moved ? row.seamDy : row.dy));
    if (row.shifted) {
      at.x += shiftX;
      at.y += shiftY;
    }
    draw_wall_piece(row.piece, at, row.xKey, row.yKey);
  }
}

void FIELD_RENDERER::draw_walls(int32_t, int32_t) {
  const int32_t width = levelData_->fieldWidth;
  const int32_t height = levelData_->fieldHeight;
  const int32_t middle = width / 2;
  for (int32_t x = 0; x < middle; ++x)
    for (int32_t y = 0; y < height; ++y)
      draw_wall_cell(x, y, -1);
  for (int32_t x = width - 1; x >= middle; --x)
    for (int32_t y = 0; y < height; ++y)
      draw_wall_cell(x, y, +1);
}

void FIELD_RENDERER::draw_wall_cell(int32_t x, int32_t y, int32_t half) {
  if ((half != -1 && half != 1) || !levelData_ ||
      culled(cell_centre(x, y), GRID_CULL_LEFT, CULL_RIGHT, CULL_TOP))
    return;
  const uint32_t walls = wall_neighbours(x, y);
  const bool wall = holds_obstacle(x, y);
  if (half == -1) {
    draw_wall_rows(wall ? WALL_LEFT : WALL_LEFT_EMPTY, x, y, walls, false, 0,
                   0);
    return;
  }
  if (!wall) {
    draw_wall_rows(WALL_RIGHT_EMPTY, x, y, walls, false, 0, 0);
    return;
  }
  // Outside the grid (a one-column grid has no column M - 1) nothing is a
  // wall to the seam.
  const int32_t middle = levelData_->fieldWidth / 2;
  if (x == middle && holds_obstacle(middle - 1, y)) {
    draw_wall_rows(WALL_SEAM, x, y, walls, false, 0, 0);
    return;
  }
  draw_wall_rows(WALL_RIGHT, x, y, walls, false, 0, 0);
  if (x == middle && (walls & N_DOWN_LEFT))
    draw_wall_cell_left(middle - 1, y + 1);
}

void FIELD_RENDERER::draw_wall_cell_left(int32_t x, int32_t y) {
  draw_wall_rows(WALL_LEFT, x, y, wall_neighbours(x, y), false, 0, 0);
}

void FIELD_RENDERER::draw_obstacle_shadows() {
  const int32_t width = levelData_->fieldWidth;
  const int32_t height = levelData_->fieldHeight;
  const int32_t middle = width / 2;
  const auto shadow = [&](int32_t x, int32_t y, bool left) {
    if (!holds_obstacle(x, y) ||
        culled(cell_centre(x, y), GRID_CULL_LEFT, CULL_RIGHT, CULL_TOP))
      return;
    const uint32_t walls = wall_neighbours(x, y);
    if (left)
      draw_wall_rows(SHADOW_LEFT, x, y, walls, x == middle - 1, SHADOW_SHIFT_X,
                     SHADOW_SHIFT_Y);
    else
      draw_wall_rows(SHADOW_RIGHT, x, y, walls, x == middle, -SHADOW_SHIFT_X,
                     SHADOW_SHIFT_Y);
  };
  for (int32_t x = 0; x < middle; ++x)
    for (int32_t y = 0; y < height; ++y)
      shadow(x, y, true);
  for (int32_t x = width - 1; x >= middle; --x)
    for (int32_t y = 0; y < height; ++y)
      shadow(x, y, false);
}

// A 2x2 obstacle is drawn once, from its part 0, over the whole block.
void FIELD_RENDERER::draw_obstacles(int32_t, int32_t) {
  for (int32_t x = 0; x < levelData_->fieldWidth; ++x)
    for (int32_t y = 0; y < levelData_->fieldHeight; ++y) {
      const FIELD_CELL *cell = levelData_->cell_at(x, y);
      if (!cell || cell->obstacleType == WALL_TYPE ||
          cell->contentType != CELL_OBSTACLE ||
          culled(cell_centre(x, y), GRID_CULL_LEFT, CULL_RIGHT, CULL_TOP))
        continue;
      VEX::XC_MESH *sprite = obstacle_sprite(cell->obstacleType, 1);
      const int32_t cells = obstacle_cell_count(cell->obstacleType);
      if (!sprite || (cells == 4 && cell->obstaclePartNumber != 0) ||
          (cells != 1 && cells != 4))
        continue;
      const VEX::XS_VECTOR2 at =
          cells == 1 ? cell_centre(x, y)
                     : four_cell_centre(x, y, cell->obstacleAngle);
      sprite->set_rotation(float(cell->obstacleAngle) *
                           VEX::RADIANS_PER_DEGREE);
      sprite->set_position(at.x, at.y, 0.0f);
      sprite->draw();
    }
}

} // namespace game
