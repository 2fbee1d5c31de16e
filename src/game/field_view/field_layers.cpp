// The ground and pipe layers: background tiles, decor, open-connection marks
// with the glow on the leading line, the pipe bodies with coins and the 2x2
// special pipes, and the pipe rims drawn over the water. One sprite per kind
// is re-placed, turned and tinted for every instance; only the two pipe
// layers cull. Types without a sprite (outside 1..17 or 1..18) draw nothing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "PRIMITIVES/point_math.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"

namespace game {

namespace {

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
constexpr uint32_t HOVER_WHITE = 0x96FFFFFFu; // alpha 150
// The tiling starts four cells left of and above the grid.
constexpr float TILE_MARGIN = 200.0f;
constexpr float BODY_LEFT_MARGIN = 100.0f;
constexpr float RIM_LEFT_MARGIN = 50.0f;
constexpr int32_t NONE = -1;

void place(VEX::XC_MESH &sprite, const VEX::XS_VECTOR2 &at, int32_t degrees) {
  sprite.set_position(at.x, at.y, 0.0f);
  sprite.set_rotation(float(degrees) * VEX::RADIANS_PER_DEGREE);
}

} // namespace

// The tiling reaches four cells beyond the grid, and further where the grid
// leaves the screen's edges bare (a narrow field on a wide screen): the
// ground always fills the screen. Tiles outside the laid-out grid repeat it.
void FIELD_RENDERER::draw_tiles() {
  if (tileLayout_.empty())
    return;
  const int32_t stepX = tile_cells(tileWidth_) * CELL_SIZE;
  const int32_t stepY = tile_cells(tileHeight_) * CELL_SIZE;
  const float left = originX_ - TILE_MARGIN;
  const float top = originY_ - TILE_MARGIN;
  const auto reach = [](float from, int32_t step, float to) {
    return int32_t(std::ceil((to - from) / float(step)));
  };
  const int32_t firstColumn = std::min(0, -reach(0.0f, stepX, left));
  const int32_t firstRow = std::min(0, -reach(0.0f, stepY, top));
  const int32_t lastColumn =
      std::max((levelData_->fieldWidth + 8) / tile_cells(tileWidth_),
               reach(left, stepX, float(host_.screen_width())));
  const int32_t lastRow =
      std::max((levelData_->fieldHeight + 8) / tile_cells(tileHeight_),
               reach(top, stepY, float(SCREEN_HEIGHT)));
  for (int32_t r = firstRow; r <= lastRow; ++r)
    for (int32_t m = firstColumn; m <= lastColumn; ++m) {
      VEX::XC_MESH *tile = tile_sprite(tile_variant(m, r));
      if (!tile)
        continue;
      place(*tile,
            VEX::XS_VECTOR2(left + float(m * stepX), top + float(r * stepY)),
            0);
      tile->draw();
    }
}

int32_t FIELD_RENDERER::tile_variant(int32_t column, int32_t row) const {
  const auto wrapped = [](const GRID_MAP::mapped_type &cells, int32_t key) {
    const int32_t count = int32_t(cells.size());
    return cells.find(((key % count) + count) % count);
  };
  const int32_t columns = int32_t(tileLayout_.size());
  const auto found = tileLayout_.find(((column % columns) + columns) % columns);
  if (found == tileLayout_.end() || found->second.empty())
    return 0;
  const auto variant = wrapped(found->second, row);
  return variant == found->second.end() ? 0 : variant->second;
}

void FIELD_RENDERER::draw_decor() {
  for (const auto &entry : levelData_->decor) {
    const LEVEL_DECOR &decor = entry.second;
    VEX::XC_MESH *sprite = decor_sprite(decor.type);
    if (!sprite)
      continue;
    const VEX::XS_VECTOR2 centre = cell_centre(decor.x, decor.y);
    place(*sprite,
          VEX::XS_VECTOR2(centre.x + decor.offsetX, centre.y + decor.offsetY),
          int32_t(decor.angle));
    sprite->draw();
  }
}

std::pair<int32_t, int32_t> FIELD_RENDERER::leading_open_connection() const {
  if (openConnections_.empty())
    return {NONE, NONE};
  const int32_t kind = levelData_ ? levelData_->scrollingType : NONE;
  int32_t best = kind == 0 || kind == 3 ? std::numeric_limits<int32_t>::min()
                                        : std::numeric_limits<int32_t>::max();
  for (const OPEN_CONNECTION &connection : openConnections_) {
    switch (kind) {
    case 0:
      best = std::max(best, connection.y);
      break;
    case 1:
      best = std::min(best, connection.x);
      break;
    case 2:
      best = std::min(best, connection.y);
      break;
    case 3:
      best = std::max(best, connection.x);
      break;
    default:
      return {NONE, NONE};
    }
  }
  return kind == 0 || kind == 2 ? std::make_pair(NONE, best)
                                : std::make_pair(best, NONE);
}

// Three passes, each keeping the connection with the largest y among the
// rows the earlier passes did not take; the first such connection in id order
// wins a tie.
std::pair<int32_t, int32_t> FIELD_RENDERER::third_open_connection_row() const {
  if (openConnections_.empty() || !levelData_ || levelData_->scrollingType != 0)
    return {NONE, NONE};
  const OPEN_CONNECTION *found[3] = {nullptr, nullptr, nullptr};
  for (int32_t pass = 0; pass < 3; ++pass) {
    found[pass] = &openConnections_.front();
    bool any = false;
    for (const OPEN_CONNECTION &connection : openConnections_) {
      bool taken = false;
      for (int32_t earlier = 0; earlier < pass; ++earlier)
        taken = taken || connection.y == found[earlier]->y;
      if (taken)
        continue;
      if (!any || connection.y > found[pass]->y)
        found[pass] = &connection;
      any = true;
    }
  }
  return {found[2]->x, found[2]->y};
}

void FIELD_RENDERER::draw_open_connections() {
  const std::pair<int32_t, int32_t> line = leading_open_connection();
  for (const OPEN_CONNECTION &connection : openConnections_) {
    const bool leading = (line.first != NONE && connection.x == line.first) ||
                         (line.second != NONE && connection.y == line.second);
    draw_marks(connection,
               leading ? glow_sprite(glowFrame_) : openConnectionSprite_.get());
  }
  // The glow tells the route's front; beside a pump it would also light the
  // side the route came from, so those marks are plain.
  for (const OPEN_CONNECTION &mark : pumpMarks_)
    draw_marks(mark, openConnectionSprite_.get());
}

void FIELD_RENDERER::draw_marks(const OPEN_CONNECTION &connection,
                                VEX::XC_MESH *sprite) {
  if (!sprite)
    return;
  const VEX::XS_VECTOR2 centre = cell_centre(connection.x, connection.y);
  for (int32_t side = SIDE_UP; side <= SIDE_LEFT; ++side)
    if (connection.sides[side]) {
      place(*sprite, centre, side * 90);
      sprite->draw();
    }
}

bool FIELD_RENDERER::in_body_window(const VEX::XS_VECTOR2 &centre,
                                    float leftMargin) const {
  const float start = float(visibleStart_);
  return centre.x >= start - leftMargin && centre.x <= start + CULL_RIGHT &&
         centre.y >= CULL_TOP && centre.y <= CULL_BOTTOM;
}

// One-cell pipes sit on their cell, two-cell pipes on the edge part 0 shares
// with part 1; the tint is tested against part 0 only.
void FIELD_RENDERER::draw_pipe_sprite(VEX::XC_MESH *sprite, int32_t x,
                                      int32_t y, const FIELD_CELL &cell) {
  if (!sprite)
    return;
  const int32_t cells = pipe_cell_count(cell.pipeType);
  if (cells == 2 && cell.pipePartNumber != 0)
    return;
  const VEX::XS_VECTOR2 at =
      cells == 2 ? cell_edge_point(x, y, 2, cell.pipeAngle) : cell_centre(x, y);
  place(*sprite, at, cell.pipeAngle);
  const bool hovered = hoveredX_ == float(x) && hoveredY_ == float(y);
  sprite->set_color(hovered ? HOVER_WHITE : OPAQUE_WHITE);
  sprite->draw();
}

void FIELD_RENDERER::draw_special_pipes() {
  for (int32_t x = 0; x < levelData_->fieldWidth; ++x)
    for (int32_t y = 0; y < levelData_->fieldHeight; ++y) {
      FIELD_CELL *cell = levelData_->cell_at(x, y);
      if (!cell)
        continue;
      const VEX::XS_VECTOR2 centre = cell_centre(x, y);
      if (!in_body_window(centre, BODY_LEFT_MARGIN))
        continue;
      if (cell->contentType == CELL_EMPTY && cell->isSpecial) {
        if (VEX::XC_MESH *coin = coin_sprite(coinFrame_)) {
          place(*coin, centre, 0);
          coin->draw();
        }
      }
      if (cell->contentType != CELL_PIPE || !pipe_sprite(cell->pipeType))
        continue;
      if (pipe_cell_count(cell->pipeType) == 4)
        draw_special_pipe(x, y, *cell);
      else
        draw_pipe_sprite(pipe_sprite(cell->pipeType), x, y, *cell);
    }
}

// Equipment (types 14 to 17) runs through its active frames while it is
// joined to the start network, one frame per equipment step.
void FIELD_RENDERER::draw_special_pipe(int32_t x, int32_t y, FIELD_CELL &cell) {
  if (cell.pipePartNumber != 0)
    return;
  const int32_t type = cell.pipeType;
  if (type >= 14 && cell.equipmentActive && equipmentStep_)
    cell.next_active_frame();
  VEX::XC_MESH *sprite = type >= 14 && cell.active_frame() >= 1
                             ? equipment_frame_sprite(type, cell.active_frame())
                             : pipe_sprite(type);
  if (!sprite)
    return;
  place(*sprite, four_cell_centre(x, y, cell.pipeAngle), cell.pipeAngle);
  sprite->set_color(OPAQUE_WHITE);
  sprite->draw();
}

VEX::XC_MESH *FIELD_RENDERER::equipment_frame_sprite(int32_t type,
                                                     int32_t frame) const {
  // Keys of each type's first active frame: 14 -> 1, 15 -> 2, 16 -> 3,
  // 17 -> 5.
  static const int32_t FIRST_KEY[] = {1, 2, 3, 5};
  if (type < 14 || type > PIPE_TYPES || frame >= active_frame_count(type))
    return nullptr;
  return active_frame_sprite(FIRST_KEY[type - 14] + frame - 1);
}

void FIELD_RENDERER::draw_pipes() {
  for (int32_t x = 0; x < levelData_->fieldWidth; ++x)
    for (int32_t y = 0; y < levelData_->fieldHeight; ++y) {
      const FIELD_CELL *cell = levelData_->cell_at(x, y);
      if (!cell || cell->contentType != CELL_PIPE ||
          !in_body_window(cell_centre(x, y), RIM_LEFT_MARGIN))
        continue;
      if (pipe_cell_count(cell->pipeType) <= 2)
        draw_pipe_sprite(pipe_frame_sprite(cell->pipeType), x, y, *cell);
    }
}

} // namespace game
