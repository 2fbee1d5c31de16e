#include "levelcheck/water_order.hpp"

namespace levelcheck {

namespace {

std::pair<int32_t, int32_t> key(VEX::XS_POINT at) {
  return {at.x, at.y};
}

} // namespace

WATER_FRONT::WATER_FRONT(
    const std::vector<std::vector<VEX::XS_POINT>> &placements,
    VEX::XS_POINT start, const CELL_JOINS &joins)
    : placements_(placements), joins_(joins), laid_(placements.size(), false) {
  for (const std::vector<VEX::XS_POINT> &cells : placements)
    for (const VEX::XS_POINT &cell : cells)
      covered_.insert(key(cell));
  grow(start);
}

std::vector<size_t> WATER_FRONT::next() const {
  std::vector<size_t> joining, unreached;
  for (size_t index = 0; index < placements_.size(); ++index)
    if (!laid_[index])
      (joins_network(index) ? joining : unreached).push_back(index);
  return joining.empty() ? unreached : joining;
}

void WATER_FRONT::lay(size_t index) {
  laid_[index] = true;
  for (const VEX::XS_POINT &cell : placements_[index])
    grow(cell);
}

void WATER_FRONT::grow(VEX::XS_POINT from) {
  std::vector<CELL> stack{key(from)};
  while (!stack.empty()) {
    const CELL cell = stack.back();
    stack.pop_back();
    if (!reached_.insert(cell).second)
      continue;
    // A placement's cells wait until it is laid, and laying it grows the
    // network from each of them.
    for (const VEX::XS_POINT &next : joined_to(cell))
      if (!covered_.count(key(next)))
        stack.push_back(key(next));
  }
}

bool WATER_FRONT::joins_network(size_t index) const {
  for (const VEX::XS_POINT &cell : placements_[index])
    for (const VEX::XS_POINT &next : joined_to(key(cell)))
      if (reached_.count(key(next)))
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
  WATER_FRONT front(placements, start, joins);
  std::vector<size_t> order;
  for (std::vector<size_t> next = front.next(); !next.empty();
       next = front.next()) {
    order.push_back(next.front());
    front.lay(next.front());
  }
  return order;
}

} // namespace levelcheck
