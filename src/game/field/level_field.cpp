// Contents: set-up; geometry; cell queries; open connections.
#include "game/field/level_field.hpp"

#include <cmath>
#include <limits>

#include "game/field/pipe_kinds.hpp"

namespace game {

namespace {

// Fields built without a host share this one static host, so host_ is never null and
// pointer_position can be called without a check.
FIELD_HOST &null_host() {
  static FIELD_HOST host;
  return host;
}

// Truncates toward zero; adding 0 turns -0 into 0.
float whole_cells(float pixels) {
  // Worked numbers: -30 pixels gives -0.6, truncated to -0 and returned as 0, so it is column 0
  // and not -1. -60 gives -1.2 and so -1. 120 gives 2.4 and so 2.
  return std::trunc(pixels / float(CELL_SIZE)) + 0.0f;
}

} // namespace

LEVEL_FIELD::LEVEL_FIELD(FIELD_HOST *host)
    : host_(host ? host : &null_host()) {}

LEVEL_FIELD::~LEVEL_FIELD() = default;

void LEVEL_FIELD::set_origin(float x, float y) {
  originX_ = x;
  originY_ = y;
  if (view_)
    view_->set_origin(x, y);
}

// The result is not clamped, so a point off the grid gives a column or row outside it; check it
// with is_inside.
VEX::XS_VECTOR2 LEVEL_FIELD::cell_at_point(int32_t px, int32_t py) const {
  return VEX::XS_VECTOR2(whole_cells(float(px) - originX_),
                         whole_cells(float(py) - originY_));
}

// Subtracts the whole cells from the distance to the origin. For dx = 130 that is 130 - 50 * 2 =
// 30. Left of the grid, dx = -20 truncates to 0 cells, so the offset stays -20 (negative).
VEX::XS_VECTOR2 LEVEL_FIELD::mouse_offset_in_cell() const {
  const VEX::XS_POINT pointer = host_->pointer_position();
  const float dx = float(pointer.x) - originX_;
  const float dy = float(pointer.y) - originY_;
  return VEX::XS_VECTOR2(dx - float(CELL_SIZE) * whole_cells(dx),
                         dy - float(CELL_SIZE) * whole_cells(dy));
}

// Once a drawing object exists, its answer wins. Without one, the centre comes from the origin:
// column 2 lies at originX + 125.
VEX::XS_VECTOR2 LEVEL_FIELD::cell_centre(int32_t x, int32_t y) const {
  if (view_)
    return view_->cell_centre(x, y);
  return VEX::XS_VECTOR2(originX_ + float(CELL_SIZE * x + CELL_SIZE / 2),
                         originY_ + float(CELL_SIZE * y + CELL_SIZE / 2));
}

void LEVEL_FIELD::set_hovered_cell(float x, float y) {
  if (view_)
    view_->set_hovered_cell(x, y);
}

// A piece being weighed (at most two parts) hides the level data under its cells. Without level
// data, every other cell reads null, which is what makes is_inside false there.
const FIELD_CELL *LEVEL_FIELD::cell_at(int32_t x, int32_t y) const {
  for (int32_t part = 0; part < trial_.count; ++part)
    if (trial_.cells[part].x == x && trial_.cells[part].y == y)
      return &trial_.contents[part];
  return data_ ? data_->cell_at(x, y) : nullptr;
}

bool LEVEL_FIELD::pipe_opens(const FIELD_CELL &cell, int32_t side) {
  // Only types 1 to 5 are one-cell pipes; every other type is asked by its part number as well.
  if (cell.pipeType >= 1 && cell.pipeType <= 5)
    return one_cell_pipe_opens(cell.pipeType, cell.pipeAngle, side);
  return two_cell_pipe_opens(cell.pipeType, cell.pipePartNumber, cell.pipeAngle,
                             side);
}

bool LEVEL_FIELD::is_inside(int32_t x, int32_t y) const {
  return cell_at(x, y) != nullptr;
}

int32_t LEVEL_FIELD::content_type_at(int32_t x, int32_t y) const {
  const FIELD_CELL *cell = cell_at(x, y);
  return cell ? cell->contentType : -1;
}

bool LEVEL_FIELD::is_destructible_at(int32_t x, int32_t y) const {
  const FIELD_CELL *cell = cell_at(x, y);
  // An empty cell is never destructible, whatever its flag says.
  return cell && cell->contentType != CELL_EMPTY && cell->isDestructible;
}

bool LEVEL_FIELD::is_plain_pipe_at(int32_t x, int32_t y) const {
  const FIELD_CELL *cell = cell_at(x, y);
  return cell && cell->contentType == CELL_PIPE && cell->pipeType >= 1 &&
         cell->pipeType <= 12;
}

bool LEVEL_FIELD::is_equipment_at(int32_t x, int32_t y) const {
  const FIELD_CELL *cell = cell_at(x, y);
  return cell && cell->contentType == CELL_PIPE &&
         is_equipment_pipe(cell->pipeType);
}

bool LEVEL_FIELD::equipment_on_side(int32_t x, int32_t y, int32_t side) const {
  if (!is_side(side))
    return false;
  const VEX::XS_POINT other = neighbour_cell(x, y, side);
  return is_equipment_at(other.x, other.y);
}

// Special pipes never leak. A side at the grid's edge never leaks either, because content_type_at
// gives -1 there rather than CELL_EMPTY.
bool LEVEL_FIELD::leaks_on_side(int32_t x, int32_t y, int32_t side) const {
  const FIELD_CELL *cell = cell_at(x, y);
  if (!cell || cell->contentType != CELL_PIPE ||
      is_special_pipe(cell->pipeType) || !is_side(side))
    return false;
  const VEX::XS_POINT other = neighbour_cell(x, y, side);
  return content_type_at(other.x, other.y) == CELL_EMPTY &&
         pipe_opens(*cell, side);
}

bool LEVEL_FIELD::neighbour_opens_towards(int32_t x, int32_t y,
                                          int32_t side) const {
  if (!is_side(side))
    return false;
  const VEX::XS_POINT other = neighbour_cell(x, y, side);
  const FIELD_CELL *cell = cell_at(other.x, other.y);
  if (!cell || cell->contentType != CELL_PIPE)
    return false;
  // An equipment pipe counts as opening towards every side; its angle is not read.
  return is_equipment_pipe(cell->pipeType) ||
         pipe_opens(*cell, opposite_side(side));
}

// NaN marks "no part 0". NaN never compares equal, so callers must test it with std::isnan.
VEX::XS_VECTOR2 LEVEL_FIELD::part0_cell(int32_t x, int32_t y) const {
  VEX::XS_POINT part0;
  if (data_ && data_->content_part_cell(x, y, 0, part0))
    return VEX::XS_VECTOR2(float(part0.x), float(part0.y));
  const float none = std::numeric_limits<float>::quiet_NaN();
  return VEX::XS_VECTOR2(none, none);
}

void LEVEL_FIELD::rebuild_open_connections() {
  // Order matters: the map is built first, and the kept take-back answers are dropped because the
  // contents changed. Only then come the pump routes and the view update.
  rebuild_connection_map();
  takeBackAnswers_.clear();
  find_way_on_through_pumps();
  if (view_) {
    view_->set_open_connections(connections_);
    view_->set_pump_marks(pumpMarks_);
  }
}

// Entries are numbered in scan order, an entry made for a cell as soon as
// one neighbour opens into it; equipment pipes join whatever comes but make
// no frontier of their own.
void LEVEL_FIELD::rebuild_connection_map() {
  connections_.clear();
  const int32_t width = data_ ? data_->grid_width() : 0;
  const int32_t height = data_ ? data_->grid_height() : 0;
  // Every cell resets to 0 (no entry). The layout is column after column: with height 15, cell (2,
  // 3) sits at 2 * 15 + 3 = 33.
  connectionIds_.assign(size_t(width) * size_t(height), 0);
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      OPEN_CONNECTION entry;
      if (!open_connection_sides(x, y, entry.sides))
        continue;
      entry.x = x;
      entry.y = y;
      connections_.push_back(entry);
      // The id is the count after push_back, so ids start at 1 and follow scan order: column by
      // column, top to bottom.
      connectionIds_[size_t(x) * size_t(height) + size_t(y)] =
          open_connection_count();
    }
  }
}

bool LEVEL_FIELD::open_connection_sides(int32_t x, int32_t y,
                                        bool sides[4]) const {
  // Only empty cells can be entries; outside the grid, -1 also fails this test.
  if (content_type_at(x, y) != CELL_EMPTY)
    return false;
  bool any = false;
  for (int32_t side = 0; side < 4; ++side) {
    const VEX::XS_POINT other = neighbour_cell(x, y, side);
    // neighbour_opens_towards accepts equipment, so it is excluded here. A cell whose only opening
    // neighbours are pumps is not an open connection.
    sides[side] = neighbour_opens_towards(x, y, side) &&
                  !is_equipment_at(other.x, other.y);
    any = any || sides[side];
  }
  return any;
}

bool LEVEL_FIELD::has_open_connection() const {
  const int32_t width = data_ ? data_->grid_width() : 0;
  const int32_t height = data_ ? data_->grid_height() : 0;
  bool sides[4];
  // Asks the same question as the map build but writes nothing, and stops at the first open cell.
  for (int32_t x = 0; x < width; ++x)
    for (int32_t y = 0; y < height; ++y)
      if (open_connection_sides(x, y, sides))
        return true;
  return false;
}

int32_t LEVEL_FIELD::open_connection_at(int32_t x, int32_t y) const {
  if (!is_inside(x, y))
    return 0;
  const size_t cell = size_t(x) * size_t(data_->grid_height()) + size_t(y);
  // The size check gives 0 for a cell the map does not cover, such as one in a grid that grew
  // since the last rebuild.
  return cell < connectionIds_.size() ? connectionIds_[cell] : 0;
}

VEX::XS_POINT LEVEL_FIELD::open_connection_cell(int32_t id) const {
  if (id < 1 || id > open_connection_count())
    return VEX::XS_POINT(-1, -1);
  // Ids are 1-based, so entry id - 1 holds the cell.
  const OPEN_CONNECTION &entry = connections_[size_t(id - 1)];
  return VEX::XS_POINT(entry.x, entry.y);
}

bool LEVEL_FIELD::open_connection_flag(int32_t id) const {
  if (id < 1 || id > open_connection_count())
    return false;
  return connections_[size_t(id - 1)].flag;
}

} // namespace game
