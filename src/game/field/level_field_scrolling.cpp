// Following the frontier: after every laid piece the field sets a scroll
// target that brings the open connection nearest the start side to its line
// on screen (y 550 or 150, 20 % or 80 % of the screen width); a start network
// that goes on only through a pump it has entered counts that pump's free
// sides too. The target is kept within the end origin, and a sideways field
// within its start origin too; the field's per-frame update moves towards it.
#include "game/field/level_field.hpp"

#include <algorithm>
#include <cmath>

#include "game/field/screen_geometry.hpp"

namespace game {

namespace {

constexpr const char *INTRO_TIME_KEY = "timeOfScrollingFieldBeforeLevelStart";

bool is_vertical(int32_t kind) {
  return kind == 0 || kind == 2;
}
bool is_horizontal(int32_t kind) {
  return kind == 1 || kind == 3;
}

} // namespace

// Divisions are whole and truncate toward zero.
void LEVEL_FIELD::compute_origins() {
  if (!data_)
    return;
  const int32_t kind = data_->scrollingType;
  const int32_t sw = is_horizontal(kind) ? screenWidth_ : host_->screen_width();
  const int32_t w = widthPixels_;
  const int32_t h = heightPixels_;
  if (is_vertical(kind))
    centredOriginX_ = float(sw / 2 - w / 2);
  if (is_horizontal(kind))
    centredOriginY_ =
        float(SCREEN_HEIGHT / 2 - h / 2 - (SCREEN_HEIGHT - FIELD_BOTTOM) / 2);
  const float cx = centredOriginX_;
  const float cy = centredOriginY_;
  using V = VEX::XS_VECTOR2;
  switch (kind) {
  case 0:
    startOrigin_ = V(cx, float(610 - h));
    endOrigin_ = h > 750 ? V(cx, 0.0f) : startOrigin_;
    break;
  case 1:
    startOrigin_ = V(0.0f, cy);
    endOrigin_ = w > sw ? V(float(sw - w), cy) : V(0.0f, cy);
    break;
  case 2:
    startOrigin_ = V(cx, 0.0f);
    endOrigin_ = h > 750 ? V(cx, float(750 - h)) : V(cx, 0.0f);
    break;
  case 3:
    startOrigin_ = V(float(sw - w), float(750 - h) + cy);
    if (w > sw)
      endOrigin_ = V(0.0f, cy);
    else
      endOrigin_ = V(float(sw - w), h > 750 ? cy : float(750 - h) + cy);
    break;
  default: // other kinds keep the origins they have
    break;
  }
  // The intro's movement is reported against its destination.
  scrollTarget_ = startOrigin_;
  if (view_)
    view_->set_debug_grid_size(data_->grid_width(), data_->grid_height());
  set_origin(endOrigin_.x, endOrigin_.y);
}

void LEVEL_FIELD::compute_scroll_speed() {
  if (!data_)
    return;
  const int32_t kind = data_->scrollingType;
  float distance;
  if (is_vertical(kind))
    distance = std::fabs(startOrigin_.y - endOrigin_.y);
  else if (is_horizontal(kind))
    distance = std::fabs(startOrigin_.x - endOrigin_.x);
  else
    return;
  const float seconds = host_->config_float(INTRO_TIME_KEY);
  // No usable time: the intro places the field at once.
  introSpeed_ = seconds > 0.0f ? distance / seconds : 0.0f;
}

void LEVEL_FIELD::move_origin_by(float dx, float dy) {
  set_origin(originX_ + dx, originY_ + dy);
  host_->move_effects(dx, dy);
}

int32_t LEVEL_FIELD::update_intro_scroll() {
  if (!data_ || scrollState_ != FIELD_SCROLL_INTRO)
    return scrollState_;
  const int32_t kind = data_->scrollingType;
  const float speed = std::trunc(introSpeed_);
  if (kind < 0 || kind > 3) {
    // No axis to scroll along: nothing would ever arrive.
    scrollState_ = FIELD_SCROLL_STILL;
    return scrollState_;
  }
  if (!(speed >= 1.0f) || !std::isfinite(speed)) {
    // A speed that would never arrive (or jump by infinity) places the
    // field at once; the scene's effects move along.
    const VEX::XS_VECTOR2 to = startOrigin_;
    if (is_vertical(kind))
      move_origin_by(0.0f, to.y - originY_);
    else
      move_origin_by(to.x - originX_, 0.0f);
    scrollState_ = FIELD_SCROLL_STILL;
    return scrollState_;
  }
  scroll_step(kind, speed);
  const bool arrived = (kind == 0 && startOrigin_.y >= originY_) ||
                       (kind == 1 && originX_ >= startOrigin_.x) ||
                       (kind == 2 && originY_ >= startOrigin_.y) ||
                       (kind == 3 && startOrigin_.x >= originX_);
  if (arrived) {
    if (is_vertical(kind))
      set_origin(originX_, startOrigin_.y);
    else
      set_origin(startOrigin_.x, originY_);
    scrollState_ = FIELD_SCROLL_STILL;
  }
  return scrollState_;
}

bool LEVEL_FIELD::scroll_step(int32_t direction, float pixelsPerSecond) {
  const float d = host_->frame_time() * pixelsPerSecond;
  const float oldX = originX_;
  const float oldY = originY_;
  float x = oldX;
  float y = oldY;
  bool reached = false;
  float dx = 0.0f;
  float dy = 0.0f;
  switch (direction) {
  case 0:
    y -= d;
    reached = scrollTarget_.y >= y;
    dy = reached ? scrollTarget_.y - oldY : -d;
    break;
  case 2:
    y += d;
    reached = y >= scrollTarget_.y;
    dy = reached ? scrollTarget_.y - oldY : d;
    break;
  case 1:
    x += d;
    reached = x >= scrollTarget_.x;
    dx = reached ? scrollTarget_.x - oldX : d;
    break;
  case 3:
    x -= d;
    reached = scrollTarget_.x >= x;
    dx = reached ? scrollTarget_.x - oldX : -d;
    break;
  default:
    return false;
  }
  set_origin(x, y);
  host_->move_effects(dx, dy);
  if (host_->is_tutorial_running())
    host_->update_tutorial_arrows(dy, false);
  return reached;
}

void LEVEL_FIELD::shift_for_screen_width(int32_t previousWidth) {
  if (!data_ || previousWidth == host_->screen_width())
    return;
  // Going to the wider screen moves everything right by half the extra
  // width, and back again.
  const float s = previousWidth == WIDE_SCREEN_WIDTH ? -float(WIDE_SCREEN_SHIFT)
                                                     : float(WIDE_SCREEN_SHIFT);
  startOrigin_.x += s;
  endOrigin_.x += s;
  scrollTarget_.x += s;
  float x = originX_;
  if (data_->scrollingType != 1) {
    x += s;
  } else {
    // Scrolls from the left edge: only its far end depends on the width.
    screenWidth_ = host_->screen_width();
    endOrigin_.x = float(screenWidth_ - widthPixels_);
    startOrigin_.x = 0.0f;
  }
  if (view_)
    view_->update_visible_window();
  set_origin(x, originY_);
}

void LEVEL_FIELD::scroll_to_start() {
  if (!data_)
    return;
  scrollTarget_ = startOrigin_;
  scrollDirection_ = data_->scrollingType;
  scrollState_ = FIELD_SCROLL_TO_TARGET;
}

void LEVEL_FIELD::follow_open_connections() {
  if ((connections_.empty() && wayOnThroughPumps_.empty()) || !data_)
    return;
  const int32_t kind = data_->scrollingType;
  // The first among equals, open connections in id order before the rest.
  VEX::XS_POINT chosen =
      connections_.empty()
          ? wayOnThroughPumps_.front()
          : VEX::XS_POINT(connections_.front().x, connections_.front().y);
  const auto consider = [&](const VEX::XS_POINT &at) {
    const bool better =
        (kind == 0 && at.y > chosen.y) || (kind == 1 && at.x < chosen.x) ||
        (kind == 2 && at.y < chosen.y) || (kind == 3 && at.x > chosen.x);
    if (better)
      chosen = at;
  };
  for (const OPEN_CONNECTION &entry : connections_)
    consider(VEX::XS_POINT(entry.x, entry.y));
  // A start network that goes on only through a pump it waits in has no
  // open connection of its own: that pump's free sides are where the player
  // lays next, so the view keeps them in sight rather than run on to the
  // final pipe.
  for (const VEX::XS_POINT &at : wayOnThroughPumps_)
    consider(at);
  followedCell_ = chosen;
  const VEX::XS_VECTOR2 centre = cell_centre(chosen.x, chosen.y);
  const float width = float(screenWidth_);
  const float fifth = 0.2f * width;
  if (kind == 0) {
    const float v = 550.0f - centre.y;
    scrollTarget_.y = std::min(originY_ + v, endOrigin_.y);
    scrollDirection_ = v > 0.0f ? 2 : 0;
  } else if (kind == 1) {
    // Never right of the start: the grid's left edge stays at the screen's,
    // with no bare ground beside it.
    const float l = centre.x - fifth;
    scrollTarget_.x =
        std::min(std::max(originX_ - l, endOrigin_.x), startOrigin_.x);
    scrollDirection_ = l > 0.0f ? 3 : 1;
  } else if (kind == 2) {
    const float m = centre.y - 150.0f;
    scrollTarget_.y = std::max(originY_ - m, endOrigin_.y);
    scrollDirection_ = m > 0.0f ? 0 : 2;
  } else if (kind == 3) {
    // Never left of the start, as kind 1 never right of it.
    const float l = width - centre.x - fifth;
    scrollTarget_.x =
        std::max(std::min(originX_ + l, endOrigin_.x), startOrigin_.x);
    scrollDirection_ = l > 0.0f ? 1 : 3;
  }
  scrollState_ = FIELD_SCROLL_TO_TARGET;
}

} // namespace game
