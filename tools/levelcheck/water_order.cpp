#include "levelcheck/water_order.hpp"

#include <set>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/screen_geometry.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {

namespace {

using CELL = std::pair<int32_t, int32_t>;

CELL key(VEX::XS_POINT at) {
  return CELL(at.x, at.y);
}

// A level set up for the solution's clicks, as the game begins play.
struct PLAY {
  game::LEVEL_DESCRIPTION level;
  CHECK_HOST host;
  game::LEVEL_FIELD field{&host};
};

// Sets the level up for play as the game begins it.
std::string begin_play(const pugi::xml_document &document, int32_t number,
                       PLAY &play) {
  const std::string error = load_level(document, number, play.level);
  if (error.empty()) {
    play.field.setup(play.level.data());
    skip_intro(play.field);
  }
  return error;
}

// The view follows the open connection nearest the start side, and the
// water's order may lay a piece far ahead of it (a branch the water reaches
// first). Clicks are tested for refusal here, not for where the view went,
// so a cell the view left is brought back under the pointer.
void show_cell(game::LEVEL_FIELD &field,
               const tool_common::PLACEMENT &placement) {
  const int32_t x = placement.x, y = placement.y;
  const VEX::XS_VECTOR2 origin = field.origin();
  const float left = origin.x + float(game::CELL_SIZE * x);
  const float top = origin.y + float(game::CELL_SIZE * y);
  const float middle = float(game::CELL_SIZE / 2);
  field.set_origin(
      left < 0.0f ||
              left + float(game::CELL_SIZE) > float(game::NARROW_SCREEN_WIDTH)
          ? origin.x - left + float(game::NARROW_SCREEN_WIDTH / 2) - middle
          : origin.x,
      top < 0.0f || top + float(game::CELL_SIZE) > float(game::FIELD_BOTTOM)
          ? origin.y - top + float(game::FIELD_BOTTOM / 2) - middle
          : origin.y);
}

// The joins of the start network as the water finds them.
CELL_JOINS start_network_joins(game::PIPE_NETWORK &network) {
  CELL_JOINS joins;
  network.build_start_network();
  for (int32_t index = 1; index <= network.start_network_size(); ++index) {
    const game::PIPE_NODE &node = *network.discovered_node(index);
    std::vector<VEX::XS_POINT> &joined = joins[CELL(node.x, node.y)];
    for (const game::PIPE_NODE *other : node.links)
      if (other)
        joined.push_back(VEX::XS_POINT(other->x, other->y));
  }
  return joins;
}

} // namespace

std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins) {
  std::map<CELL, size_t> owner;
  for (size_t index = 0; index < placements.size(); ++index)
    for (const VEX::XS_POINT &cell : placements[index])
      owner[key(cell)] = index;
  std::vector<bool> laid(placements.size(), false);
  std::set<CELL> reached;
  const auto joined_to = [&](const CELL &cell) {
    const auto found = joins.find(cell);
    return found == joins.end() ? std::vector<VEX::XS_POINT>() : found->second;
  };
  // The level's own pipes join as soon as water reaches them; a placement's
  // cells wait until it is laid.
  const auto grow = [&](VEX::XS_POINT from) {
    std::vector<CELL> stack{key(from)};
    while (!stack.empty()) {
      const CELL cell = stack.back();
      stack.pop_back();
      if (!reached.insert(cell).second)
        continue;
      for (const VEX::XS_POINT &next : joined_to(cell)) {
        const auto placement = owner.find(key(next));
        if (placement == owner.end() || laid[placement->second])
          stack.push_back(key(next));
      }
    }
  };
  const auto joins_network = [&](size_t index) {
    for (const VEX::XS_POINT &cell : placements[index])
      for (const VEX::XS_POINT &next : joined_to(key(cell)))
        if (reached.count(key(next)))
          return true;
    return false;
  };

  std::vector<size_t> order;
  grow(start);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t index = 0; index < placements.size() && !grew; ++index) {
      if (laid[index] || !joins_network(index))
        continue;
      laid[index] = true;
      order.push_back(index);
      for (const VEX::XS_POINT &cell : placements[index])
        grow(cell);
      grew = true;
    }
  }
  for (size_t index = 0; index < placements.size(); ++index)
    if (!laid[index])
      order.push_back(index);
  return order;
}

std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath) {
  PLAY written;
  std::vector<tool_common::PLACEMENT> placements;
  std::string error = begin_play(document, number, written);
  if (error.empty())
    error = read_placements(solutionPath, written.level.data(), placements);
  std::vector<std::vector<VEX::XS_POINT>> cells;
  if (error.empty())
    error = place_solution(
        written.field, written.host.pointer, placements,
        [&](const game::PIPE_PIECE &piece) {
          std::vector<VEX::XS_POINT> covered;
          for (int32_t part = 0; part < game::pipe_cell_count(piece.type());
               ++part) {
            const VEX::XS_VECTOR2 at = written.field.last_placed_cell(part);
            covered.push_back(VEX::XS_POINT(int32_t(at.x), int32_t(at.y)));
          }
          cells.push_back(covered);
        });
  if (!error.empty())
    return error;
  const std::vector<size_t> order =
      water_order(cells, written.field.start_cell(),
                  start_network_joins(*written.field.network()));

  // One placement at a time, so that the view can be brought to each cell
  // in between.
  PLAY watered;
  error = begin_play(document, number, watered);
  for (size_t index : order) {
    if (!error.empty())
      return error;
    const tool_common::PLACEMENT &placement = placements[index];
    show_cell(watered.field, placement);
    error = place_solution(watered.field, watered.host.pointer, {placement});
    // The line is named once, with the placement.
    const std::string where =
        "placement: line " + std::to_string(placement.line) + ": ";
    if (error.compare(0, where.size(), where) == 0)
      error.erase(0, where.size());
    if (!error.empty())
      error = "water order: line " + std::to_string(placement.line) + " (" +
              std::to_string(placement.type) + " " +
              std::to_string(placement.angle) + " " +
              std::to_string(placement.x) + " " + std::to_string(placement.y) +
              "), laid as soon as it joins the start's network: " + error;
  }
  return error;
}

} // namespace levelcheck
