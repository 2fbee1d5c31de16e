// One cell of a pipe graph with its joins to the neighbouring cells.
#pragma once

#include <cstdint>

namespace game {

struct PIPE_NODE {
  int32_t id = 0;    // unique within its network; ids are never reused
  int32_t graph = 0; // the graph (1, 2, ...) it was filled into
  int32_t x = 0;
  int32_t y = 0;
  PIPE_NODE *links[4] = {nullptr, nullptr, nullptr, nullptr}; // by side

  // Bookkeeping of the network, not part of the graph: the next node of the
  // same cell in the network's cell index, and the mark of the last walk
  // that visited the node.
  PIPE_NODE *nextInCell = nullptr;
  mutable uint64_t visitMark = 0;
};

} // namespace game
