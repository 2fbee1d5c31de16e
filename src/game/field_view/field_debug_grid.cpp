#include "game/field_view/field_debug_grid.hpp"

namespace game {

namespace {

// Labels are printed for cells whose corner lies in the window widened by a
// cell on the top and left; the right bound covers the wide screen.
constexpr float LABEL_LEFT = -50.0f, LABEL_RIGHT = 1416.0f;
constexpr float LABEL_TOP = -50.0f, LABEL_BOTTOM = 800.0f;

} // namespace

FIELD_DEBUG_GRID::FIELD_DEBUG_GRID(FONT_FINDER fonts)
    : fonts_(std::move(fonts)) {}

void FIELD_DEBUG_GRID::set_size(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
}

// A new build lies at (0, 0) until the next set_origin; the old lines give
// their references back as they go.
void FIELD_DEBUG_GRID::build() {
  lines_.clear();
  for (int32_t line = 0; line <= width_ + height_ + 1; ++line) {
    HELD_SPRITE sprite = hold_sprite(LINE_PICTURE);
    const int32_t thickness = is_middle(line) ? 2 : 1;
    if (is_vertical(line))
      sprite->set_size(thickness, CELL * height_);
    else
      sprite->set_size(CELL * width_, thickness);
    sprite->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    sprite->set_color(is_middle(line) ? MIDDLE_COLOR : LINE_COLOR);
    lines_[line] = std::move(sprite);
  }
  place_lines(0.0f, 0.0f);
}

// The middle column's two borders when the count is odd, the middle border
// when it is even; likewise for rows.
bool FIELD_DEBUG_GRID::is_middle(int32_t line) const {
  const bool vertical = is_vertical(line);
  const int32_t count = vertical ? width_ : height_;
  const int32_t border = vertical ? line : line - width_ - 1;
  return border == count / 2 || (count % 2 == 1 && border == count / 2 + 1);
}

void FIELD_DEBUG_GRID::set_origin(float x, float y) {
  originX_ = x;
  originY_ = y;
  place_lines(x, y);
}

void FIELD_DEBUG_GRID::place_lines(float x, float y) {
  for (auto &entry : lines_) {
    const int32_t line = entry.first;
    if (is_vertical(line))
      entry.second->set_position(x + float(CELL * line), y);
    else
      entry.second->set_position(x, y + float(CELL * (line - width_ - 1)));
  }
}

VEX::XS_VECTOR2 FIELD_DEBUG_GRID::cell_corner(int32_t x, int32_t y) const {
  return VEX::XS_VECTOR2(originX_ + float(CELL * x),
                         originY_ + float(CELL * y));
}

void FIELD_DEBUG_GRID::draw() {
  for (auto &entry : lines_)
    entry.second->draw();
  VEX::XC_FONT *font = fonts_ ? fonts_(LABEL_FONT) : nullptr;
  if (!font)
    return;
  for (int32_t i = 0; i < width_; ++i)
    for (int32_t j = 0; j < height_; ++j) {
      const VEX::XS_VECTOR2 corner = cell_corner(i, j);
      if (corner.x < LABEL_LEFT || corner.x > LABEL_RIGHT ||
          corner.y < LABEL_TOP || corner.y > LABEL_BOTTOM)
        continue;
      font->print(int32_t(corner.x + 3.0f), int32_t(corner.y - 10.0f), "%d\n%d",
                  i, j);
    }
}

} // namespace game
