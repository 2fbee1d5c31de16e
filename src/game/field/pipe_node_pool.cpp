/*
 * Adds nodes in fixed chunks of CHUNK_NODES, allocating a chunk only once all earlier chunks are
 * full, and reuses slots after clear.
 */
#include "game/field/pipe_node_pool.hpp"

namespace game {

PIPE_NODE *PIPE_NODE_POOL::create() {
  const size_t chunk = used_ / CHUNK_NODES;
  if (chunk == chunks_.size())
    chunks_.push_back(std::make_unique<PIPE_NODE[]>(CHUNK_NODES));
  PIPE_NODE *node = &chunks_[chunk][used_ % CHUNK_NODES];
  *node = PIPE_NODE();
  ++used_;
  return node;
}

} // namespace game
