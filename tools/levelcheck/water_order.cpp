#include "levelcheck/water_order.hpp"

namespace levelcheck {

namespace {

std::pair<int32_t, int32_t> key(VEX::XS_POINT at) {
  return {at.x, at.y};
}

} // namespace

WATER_FRONT::WATER_FRONT(
    const std::vector<std::vector<VEX::XS_POINT>> &placements,
    const std::vector<VEX::XS_POINT> &ends, const CELL_JOINS &joins)
    : placements_(placements), joins_(joins), laid_(placements.size(), false),
      reached_(ends.size()) {
  for (size_t index = 0; index < placements.size(); ++index)
    for (const VEX::XS_POINT &cell : placements[index])
      covered_.emplace(key(cell), index);
  for (size_t end = 0; end < ends.size(); ++end)
    grow(end, ends[end]);
}

std::vector<size_t> WATER_FRONT::joining(size_t end) const {
  std::vector<size_t> found;
  for (size_t index = 0; index < placements_.size(); ++index)
    if (!laid_[index] && joins_network(index, end))
      found.push_back(index);
  return found;
}

std::vector<size_t> WATER_FRONT::next() const {
  std::vector<size_t> found = joining(0);
  if (found.empty())
    for (size_t index = 0; index < placements_.size(); ++index)
      if (!laid_[index])
        found.push_back(index);
  return found;
}

// A placement no network reaches yet is laid all the same (those the water
// never reaches come last) and joins the start's network at once, so what
// joins it comes next; another network that reaches it later goes on
// through it.
void WATER_FRONT::lay(size_t index) {
  bool reached = false;
  for (size_t end = 0; end < reached_.size(); ++end) {
    if (!joins_network(index, end))
      continue;
    reached = true;
    for (const VEX::XS_POINT &cell : placements_[index])
      grow(end, cell);
  }
  laid_[index] = true;
  if (!reached && !reached_.empty())
    for (const VEX::XS_POINT &cell : placements_[index])
      grow(0, cell);
}

bool WATER_FRONT::enters(const CELL &cell) const {
  const auto placement = covered_.find(cell);
  return placement == covered_.end() || laid_[placement->second];
}

void WATER_FRONT::grow(size_t end, VEX::XS_POINT from) {
  std::vector<CELL> stack{key(from)};
  while (!stack.empty()) {
    const CELL cell = stack.back();
    stack.pop_back();
    if (!reached_[end].insert(cell).second)
      continue;
    // A placement's cells wait until it is laid; a network that reaches one
    // laid before goes on through it.
    for (const VEX::XS_POINT &next : joined_to(cell))
      if (enters(key(next)))
        stack.push_back(key(next));
  }
}

bool WATER_FRONT::joins_network(size_t index, size_t end) const {
  for (const VEX::XS_POINT &cell : placements_[index])
    for (const VEX::XS_POINT &next : joined_to(key(cell)))
      if (reached_[end].count(key(next)))
        return true;
  return false;
}

const std::vector<VEX::XS_POINT> &
WATER_FRONT::joined_to(const CELL &cell) const {
  static const std::vector<VEX::XS_POINT> none;
  const auto found = joins_.find(cell);
  return found == joins_.end() ? none : found->second;
}

std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins) {
  WATER_FRONT front(placements, {start}, joins);
  std::vector<size_t> order;
  for (std::vector<size_t> next = front.next(); !next.empty();
       next = front.next()) {
    order.push_back(next.front());
    front.lay(next.front());
  }
  return order;
}

} // namespace levelcheck
