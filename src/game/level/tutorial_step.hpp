// The layout of one tutorial step: where its panel stands and where its two
// arrows point. An arrow points at a field cell (and follows it while the
// field scrolls) or stands at a position; an arrow placed by position has
// no cell, and nothing may read its column and row as one.
#pragma once

#include <cstdint>
#include <optional>

#include "PRIMITIVES/xs_point.hpp"

namespace game {

struct TUTORIAL_ARROW {
  static constexpr float HIDDEN = -500.0f;

  bool onCell = false;
  int32_t column = -1;
  int32_t row = -1;
  float x = HIDDEN;
  float y = HIDDEN;
  float angle = 0.0f; // degrees

  std::optional<VEX::XS_POINT> cell() const {
    if (!onCell)
      return std::nullopt;
    return VEX::XS_POINT(column, row);
  }
};

struct TUTORIAL_STEP {
  float panelX = 0.0f;
  float panelY = 0.0f;
  TUTORIAL_ARROW arrows[2];
};

} // namespace game
