// The water: it starts at the starting pipe, enters it from the special
// pipe beside it (water_entry.hpp), and fills the start network cell by cell in
// the order the network discovered it, 100 units per 0.2 seconds on screen and
// within a frame beyond the scroll front. A full cell hands the water on
// through its links; an open end simply stops it. When the whole start network
// is full on a won level, the level ends once.
#include "game/field/level_field.hpp"

#include "game/field/pipe_kinds.hpp"
#include "game/field/water_entry.hpp"

namespace game {

namespace {

// Seconds for 100 units of water in view and beyond the scroll front.
constexpr float FILL_TIME_IN_VIEW = 0.2f;
constexpr float FILL_TIME_BEYOND = 0.00001f;

constexpr const char *WATER_SOUND = "sound_water_flow";

} // namespace

void LEVEL_FIELD::start_water() {
  if (!network_ || !network_->build_start_network())
    return;
  waterStarted_ = true;

  const VEX::XS_POINT start = network_->start_cell();
  if (!data_->is_inside(start.x, start.y))
    return;
  FIELD_CELL &first = data_->cell(start.x, start.y);
  first.waterEntrySide = -1;
  if (const WATER_ENTRY entry = find_water_entry(*data_, start)) {
    data_->cell(entry.cell.x, entry.cell.y).waterEntrySide = entry.side;
  } else {
    // The game never plays such a level: its load refuses a start without
    // a source (level_play_fault). A level read for the editor or a tool
    // (load_document) may lack one and must still fill and end, so its
    // water enters the starting pipe from behind, the side opposite its
    // first join.
    const PIPE_NODE *node = network_->discovered_node(1);
    int32_t side = SIDE_UP;
    for (int32_t link = 3; link >= 0; --link)
      if (node && node->links[link])
        side = opposite_side(link);
    first.waterEntrySide = side;
  }

  if (view_)
    view_->set_water_visible(true);
  scrollFront_ = scroll_front_cell();
  host_->play_sound(WATER_SOUND, true,
                    host_->config_float("flowingWaterOneCycleTime"),
                    host_->config_float("flowingWaterPauseTime"));
}

VEX::XS_POINT LEVEL_FIELD::scroll_front_cell() const {
  const int32_t width = host_->screen_width();
  const int32_t kind = data_ ? data_->scrollingType : -1;
  VEX::XS_VECTOR2 cell(-1.0f, -1.0f);
  if (kind == 0) {
    cell =
        VEX::XS_VECTOR2(-1.0f, cell_at_point(width / 2, SCREEN_HEIGHT + 50).y);
  } else if (kind == 1) {
    cell = cell_at_point(-50, SCREEN_HEIGHT / 2);
  } else if (kind == 2) {
    cell = VEX::XS_VECTOR2(-1.0f, cell_at_point(width / 2, -50).y);
  } else if (kind == 3) {
    cell = cell_at_point(width + 50, SCREEN_HEIGHT / 2);
  }
  return VEX::XS_POINT(int32_t(cell.x), int32_t(cell.y));
}

bool LEVEL_FIELD::is_beyond_scroll_front(int32_t x, int32_t y) const {
  switch (data_->scrollingType) {
  case 0:
    return y > scrollFront_.y;
  case 1:
    return x < scrollFront_.x;
  case 2:
    return y < scrollFront_.y;
  case 3:
    return x > scrollFront_.x;
  default:
    return false;
  }
}

// A cell that receives water from a node visited earlier in the same pass
// starts filling in that pass.
void LEVEL_FIELD::hand_on_water(const PIPE_NODE &node) {
  for (int32_t side = 0; side < 4; ++side) {
    const PIPE_NODE *next = node.links[side];
    if (!next)
      continue;
    FIELD_CELL *cell = data_->cell_at(next->x, next->y);
    if (cell && cell->waterEntrySide == -1) {
      cell->waterEntrySide = opposite_side(side);
      cell->waterFill = 0.0f;
    }
  }
}

void LEVEL_FIELD::flow_water() {
  // Before the water starts there is no start network to fill, and an empty
  // one must not count as full.
  if (!waterStarted_ || !network_ || !data_)
    return;
  const float dt = host_->frame_time();
  bool full = true;
  for (int32_t i = 1; i <= network_->start_network_size(); ++i) {
    const PIPE_NODE &node = *network_->discovered_node(i);
    FIELD_CELL *found = data_->cell_at(node.x, node.y);
    if (!found)
      continue; // the level was resized under a running flow
    FIELD_CELL &cell = *found;
    const float capacity = float(pipe_water_capacity(cell.pipeType));
    if (cell.waterEntrySide != -1 && cell.waterFill < capacity) {
      if (cell.waterFill == -1.0f)
        cell.waterFill = 0.0f;
      const float fillTime = is_beyond_scroll_front(node.x, node.y)
                                 ? FILL_TIME_BEYOND
                                 : FILL_TIME_IN_VIEW;
      cell.waterFill += dt * 100.0f / fillTime;
      if (cell.waterFill >= capacity)
        cell.waterFill = capacity;
    }
    if (cell.waterEntrySide != -1 && cell.waterFill == capacity)
      hand_on_water(node);
    full = full && cell.waterFill == capacity;
  }

  if (!full || !host_->is_level_won() || waterFinished_)
    return;
  waterFinished_ = true;
  host_->stop_sound(WATER_SOUND);
  if (!is_pack_level()) {
    host_->finish_level();
  } else {
    // The last scroll direction stays: the close-up opens when this scroll
    // arrives, whichever way it runs.
    scrollTarget_.y = close_up_target_y();
    scrollState_ = FIELD_SCROLL_TO_TARGET;
    scrollingToCloseUp_ = true;
  }
}

} // namespace game
