// Following the frontier: after every laid piece the field sets a scroll
// target that brings the open connection nearest the start side to its line
// on screen (y 550 or 150, 20 % or 80 % of the screen width). The target is
// kept within the end origin; the field's per-frame update moves towards it.
#include "game/field/level_field.hpp"

#include <algorithm>

namespace game {

void LEVEL_FIELD::follow_open_connections() {
  if (connections_.empty() || !data_)
    return;
  const int32_t kind = data_->scrollingType;
  // The first entry in id order among equals.
  const OPEN_CONNECTION *chosen = &connections_.front();
  for (const OPEN_CONNECTION &entry : connections_) {
    const bool better = (kind == 0 && entry.y > chosen->y) ||
                        (kind == 1 && entry.x < chosen->x) ||
                        (kind == 2 && entry.y < chosen->y) ||
                        (kind == 3 && entry.x > chosen->x);
    if (better)
      chosen = &entry;
  }
  const VEX::XS_VECTOR2 centre = cell_centre(chosen->x, chosen->y);
  const float width = float(screenWidth_);
  const float fifth = 0.2f * width;
  if (kind == 0) {
    const float v = 550.0f - centre.y;
    scrollTarget_.y = std::min(originY_ + v, endOrigin_.y);
    scrollDirection_ = v > 0.0f ? 2 : 0;
  } else if (kind == 1) {
    const float l = centre.x - fifth;
    scrollTarget_.x = std::max(originX_ - l, endOrigin_.x);
    scrollDirection_ = l > 0.0f ? 3 : 1;
  } else if (kind == 2) {
    const float m = centre.y - 150.0f;
    scrollTarget_.y = std::max(originY_ - m, endOrigin_.y);
    scrollDirection_ = m > 0.0f ? 0 : 2;
  } else if (kind == 3) {
    const float l = width - centre.x - fifth;
    scrollTarget_.x = std::min(originX_ + l, endOrigin_.x);
    scrollDirection_ = l > 0.0f ? 1 : 3;
  }
  scrollState_ = FIELD_SCROLL_TO_TARGET;
}

} // namespace game
