// Storage for pipe nodes: nodes never move once made, and clearing keeps the
// memory, so rebuilding a network of the same size allocates nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/field/pipe_node.hpp"

namespace game {

class PIPE_NODE_POOL {
public:
  // A node with every field at its default.
  PIPE_NODE *create();
  // Forgets every node; pointers to them must no longer be used.
  void clear() { used_ = 0; }
  size_t size() const { return used_; }
  // The index-th node made since the last clear.
  const PIPE_NODE *at(size_t index) const {
    return &chunks_[index / CHUNK_NODES][index % CHUNK_NODES];
  }

private:
  static constexpr size_t CHUNK_NODES = 1024;

  std::vector<std::unique_ptr<PIPE_NODE[]>> chunks_;
  size_t used_ = 0;
};

} // namespace game
