// Pieces for the field tests: pictures from an atlas that is not there, so
// they have no size but turn, move and colour like the game's.
#pragma once

#include <memory>

#include "game/field/pipe_piece.hpp"

namespace game {
namespace test {

inline PIPE_PICTURE_SOURCE &no_atlas() {
  static PIPE_PICTURE_SOURCE source("/nonexistent-flumara-data");
  return source;
}

inline std::unique_ptr<PIPE_PIECE> make_piece(int32_t type,
                                              float angle = 0.0f) {
  auto piece = std::make_unique<PIPE_PIECE>(&no_atlas());
  piece->load_sprite(type);
  piece->set_angle(angle);
  return piece;
}

} // namespace test
} // namespace game
