// Placing and removing pieces: the side test, the two-cell anchor, laying
// with its coins, removal, the completion fit and the solved test. Whether a
// laid piece is taken back is weighed in level_field_take_back.cpp. Every
// change of the contents written here ends in rebuild_open_connections.
#include "game/field/level_field.hpp"

#include <cmath>
#include <limits>

#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/shop_items.hpp"

namespace game {

namespace {

// Results of the side test.
constexpr int32_t SIDE_REFUSED = 0;
constexpr int32_t SIDE_ACCEPTED = 1;
constexpr int32_t SIDE_JOINED = 2;

// Whether a piece of the type, as part `part`, opens on the side.
bool piece_opens(int32_t type, int32_t part, int32_t angle, int32_t side) {
  if (type >= 1 && type <= 5)
    return one_cell_pipe_opens(type, angle, side);
  return two_cell_pipe_opens(type, part, angle, side);
}

// A whole number of coins, saturated at the int32 limits.
int32_t whole_coins(float amount) {
  if (!(amount > float(std::numeric_limits<int32_t>::min())))
    return amount < 0.0f ? std::numeric_limits<int32_t>::min() : 0;
  if (amount >= 2147483648.0f)
    return std::numeric_limits<int32_t>::max();
  return int32_t(amount);
}

} // namespace

// The neighbour on the side against the piece's own opening there.
int32_t LEVEL_FIELD::side_fit(int32_t x, int32_t y, int32_t side,
                              bool opens) const {
  const VEX::XS_POINT other = neighbour_cell(x, y, side);
  const FIELD_CELL *cell = cell_at(other.x, other.y);
  if (!cell)
    return opens ? SIDE_REFUSED : SIDE_ACCEPTED;
  if (cell->contentType == CELL_EMPTY)
    return SIDE_ACCEPTED;
  if (cell->contentType != CELL_PIPE)
    return opens ? SIDE_REFUSED : SIDE_ACCEPTED;
  if (is_equipment_pipe(cell->pipeType))
    return opens ? SIDE_JOINED : SIDE_ACCEPTED;
  if (!is_plain_pipe_at(other.x, other.y))
    return opens ? SIDE_REFUSED : SIDE_ACCEPTED;
  if (neighbour_opens_towards(x, y, side))
    return opens ? SIDE_JOINED : SIDE_REFUSED;
  return opens ? SIDE_REFUSED : SIDE_ACCEPTED;
}

VEX::XS_VECTOR2 LEVEL_FIELD::two_cell_anchor(int32_t type, int32_t angle,
                                             int32_t x, int32_t y) const {
  VEX::XS_VECTOR2 anchor{float(x), float(y)};
  if (two_cell_pipe_parts(type) != 2)
    return anchor;
  const VEX::XS_VECTOR2 offset = mouse_offset_in_cell();
  const float middle = float(CELL_SIZE / 2);
  if (angle == 0 && offset.x < middle)
    anchor.x -= 1.0f;
  else if (angle == 90 && offset.y < middle)
    anchor.y -= 1.0f;
  else if (angle == 180 && offset.x > middle)
    anchor.x += 1.0f;
  else if (angle == 270 && offset.y > middle)
    anchor.y += 1.0f;
  return anchor;
}

// Part 0 and part 1 of the piece over the point, both inside the grid;
// none when a cell would lie outside or the type is no tape piece.
LEVEL_FIELD::PIECE_CELLS LEVEL_FIELD::piece_cells(const PIPE_PIECE *piece,
                                                  int32_t px,
                                                  int32_t py) const {
  PIECE_CELLS covered;
  if (!piece || !data_)
    return covered;
  const VEX::XS_VECTOR2 cell = cell_at_point(px, py);
  if (!is_cell(cell) || cell.x < 0.0f || cell.y < 0.0f ||
      cell.x >= float(data_->grid_width()) ||
      cell.y >= float(data_->grid_height()))
    return covered;
  const int32_t x = int32_t(cell.x);
  const int32_t y = int32_t(cell.y);
  const int32_t type = piece->type();
  const int32_t angle = piece->angle();
  if (type >= 1 && type <= 5) {
    covered.count = 1;
    covered.cells[0] = VEX::XS_POINT(x, y);
  } else if (two_cell_pipe_parts(type) == 2) {
    const VEX::XS_VECTOR2 a = two_cell_anchor(type, angle, x, y);
    const VEX::XS_VECTOR2 b =
        two_cell_pipe_part_cell(type, angle, 0, int32_t(a.x), int32_t(a.y), 1);
    if (!is_cell(b) || !is_inside(int32_t(a.x), int32_t(a.y)) ||
        !is_inside(int32_t(b.x), int32_t(b.y)))
      return covered;
    covered.count = 2;
    covered.cells[0] = VEX::XS_POINT(int32_t(a.x), int32_t(a.y));
    covered.cells[1] = VEX::XS_POINT(int32_t(b.x), int32_t(b.y));
  }
  return covered;
}

bool LEVEL_FIELD::can_place(const PIPE_PIECE *piece, int32_t px,
                            int32_t py) const {
  const PIECE_CELLS covered = piece_cells(piece, px, py);
  if (covered.count == 0)
    return false;
  bool joined = false;
  for (int32_t part = 0; part < covered.count; ++part) {
    const VEX::XS_POINT at = covered.cells[part];
    if (content_type_at(at.x, at.y) != CELL_EMPTY)
      return false;
    for (int32_t side = 0; side < 4; ++side) {
      const bool opens = piece_opens(piece->type(), part, piece->angle(), side);
      const int32_t fit = side_fit(at.x, at.y, side, opens);
      if (fit == SIDE_REFUSED)
        return false;
      joined = joined || fit == SIDE_JOINED;
    }
  }
  return joined;
}

bool LEVEL_FIELD::place_piece(const PIPE_PIECE *piece, int32_t px, int32_t py) {
  // The scene asks can_place first; a place it would refuse is refused
  // here as well, so a stray call cannot overwrite or split a content.
  if (!can_place(piece, px, py))
    return false;
  const PIECE_CELLS covered = piece_cells(piece, px, py);
  for (int32_t part = 0; part < covered.count; ++part)
    lastPlaced_[part] = VEX::XS_VECTOR2(float(covered.cells[part].x),
                                        float(covered.cells[part].y));
  // Weighed as it would lie, before anything is written: a piece taken back
  // takes nothing with it, not even the coin under it.
  if (takes_back(covered, piece->type(), piece->angle()))
    return false;
  for (int32_t part = 0; part < covered.count; ++part)
    data_->cell(covered.cells[part].x, covered.cells[part].y)
        .lay_pipe(piece->type(), piece->angle(), part);
  rebuild_open_connections();
  pay_coins(covered);
  follow_open_connections();
  if (waterStarted_)
    start_water();
  return true;
}

void LEVEL_FIELD::pay_coins(const PIECE_CELLS &covered) {
  const int32_t level = host_->shop_level(SHOP_GOLDEN_COINS);
  const int32_t bonus =
      level >= 1
          ? host_->config_int(shop_upgrade_value_key(SHOP_GOLDEN_COINS, level))
          : 0;
  for (int32_t part = 0; part < covered.count; ++part) {
    const VEX::XS_POINT at = covered.cells[part];
    FIELD_CELL &cell = data_->cell(at.x, at.y);
    if (!cell.isSpecial)
      continue;
    // The shop's share raises what the player gets, not the count of coins
    // found, which the finish panel sets against the coins the level holds.
    const float coins = float(cell.givesMoney);
    host_->add_player_money(whole_coins(coins + coins * float(bonus) / 100.0f));
    host_->add_collected_money(cell.givesMoney);
    cell.isSpecial = false;
    if (!(host_->is_tutorial_running() && host_->tutorial_step() == 8))
      host_->add_collected_coin(at.x, at.y);
    const VEX::XS_VECTOR2 centre = cell_centre(at.x, at.y);
    host_->add_effect(EFFECT_COIN, centre.x, centre.y);
  }
}

bool LEVEL_FIELD::piece_matches_special(const PIPE_PIECE *piece, int32_t px,
                                        int32_t py) const {
  const PIECE_CELLS covered = piece_cells(piece, px, py);
  if (covered.count == 0)
    return false;
  for (int32_t part = 0; part < covered.count; ++part)
    if (!data_->cell(covered.cells[part].x, covered.cells[part].y)
             .holds_expected_pipe())
      return false;
  return true;
}

int32_t LEVEL_FIELD::reward_exact_pipe(const PIPE_PIECE *piece, int32_t px,
                                       int32_t py) {
  if (!piece_matches_special(piece, px, py))
    return 0;
  const int32_t amount = take_cell_money(piece, px, py);
  host_->add_player_money(amount);
  return amount;
}

int32_t LEVEL_FIELD::take_cell_money(const PIPE_PIECE *piece, int32_t px,
                                     int32_t py) {
  const PIECE_CELLS covered = piece_cells(piece, px, py);
  if (covered.count == 0)
    return 0;
  const VEX::XS_POINT first = covered.cells[0];
  const int32_t money = data_->cell(first.x, first.y).givesMoney;
  for (int32_t part = 0; part < covered.count; ++part)
    data_->cell(covered.cells[part].x, covered.cells[part].y).givesMoney = 0;
  return money;
}

// Clears the content's cells without touching the open connections or the
// network; answers the content type found.
int32_t LEVEL_FIELD::remove_content_cells(int32_t x, int32_t y, bool explode) {
  const int32_t type = content_type_at(x, y);
  if (type != CELL_OBSTACLE && type != CELL_PIPE)
    return 0;
  if (explode) {
    const VEX::XS_VECTOR2 centre = cell_centre(x, y);
    host_->add_effect(EFFECT_EXPLOSION, centre.x, centre.y);
  }
  if (type == CELL_PIPE && is_special_pipe(data_->cell(x, y).pipeType))
    return type;
  // The other parts first, then (x, y), whose part number finds them.
  VEX::XS_POINT order[4];
  int32_t count = 0;
  const int32_t parts = data_->content_cell_count(x, y);
  for (int32_t part = 0; part < parts; ++part) {
    VEX::XS_POINT other;
    if (data_->content_part_cell(x, y, part, other) &&
        !(other.x == x && other.y == y))
      order[count++] = other;
  }
  order[count++] = VEX::XS_POINT(x, y);
  for (int32_t i = 0; i < count; ++i) {
    FIELD_CELL &cleared = data_->cell(order[i].x, order[i].y);
    const bool coin = cleared.isSpecial;
    cleared.clear();
    if (type == CELL_PIPE && coin)
      cleared.isSpecial = true;
  }
  return type;
}

void LEVEL_FIELD::after_removal() {
  rebuild_open_connections();
  // Switches off the pumps the removal cut off. A removal joins no pump,
  // and the scene took every pump a piece joined on that piece's click
  // (join_equipment), so this call finds none newly joined to report.
  network_->update_equipment();
  // The water runs along the recorded start network; a pipe taken out of
  // it must cut the flow there, so the record is made again.
  if (waterStarted_)
    network_->build_start_network();
}

int32_t LEVEL_FIELD::remove_content(int32_t x, int32_t y, bool explode) {
  const int32_t type = remove_content_cells(x, y, explode);
  if (type == CELL_OBSTACLE)
    rebuild_open_connections();
  else if (type == CELL_PIPE)
    after_removal();
  return type;
}

void LEVEL_FIELD::clear_all() {
  if (!data_)
    return;
  for (int32_t x = 0; x < data_->grid_width(); ++x)
    for (int32_t y = 0; y < data_->grid_height(); ++y)
      remove_content_cells(x, y, true);
  lastPlaced_[0] = lastPlaced_[1] = VEX::XS_VECTOR2(0.0f, 0.0f);
  after_removal();
}

bool LEVEL_FIELD::completion_pipe_at(int32_t x, int32_t y, int32_t &type,
                                     float &angle) const {
  if (content_type_at(x, y) != CELL_EMPTY)
    return false;
  bool flags[4];
  for (int32_t side = 0; side < 4; ++side)
    flags[side] = neighbour_opens_towards(x, y, side);
  PIECE_CELLS covered;
  covered.count = 1;
  covered.cells[0] = VEX::XS_POINT(x, y);
  return pipe_for_open_sides(flags, type, angle) &&
         !takes_back(covered, type, int32_t(angle));
}

bool LEVEL_FIELD::offers_completion_at(int32_t x, int32_t y) const {
  int32_t type = 0;
  float angle = 0.0f;
  return completion_pipe_at(x, y, type, angle);
}

void LEVEL_FIELD::auto_fit_piece(int32_t x, int32_t y, PIPE_PIECE *piece) {
  if (!piece)
    return;
  piece->hide();
  int32_t type = 0;
  float angle = 0.0f;
  if (!completion_pipe_at(x, y, type, angle))
    return;
  piece->set_type(type);
  piece->set_angle(angle);
  const VEX::XS_VECTOR2 centre = cell_centre(x, y);
  piece->set_position(centre.x, centre.y);
  piece->set_grey();
}

bool LEVEL_FIELD::is_solved() {
  if (open_connection_count() > 0 || !network_)
    return false;
  network_->build_all_networks();
  return network_->is_start_joined_to_final();
}

} // namespace game
