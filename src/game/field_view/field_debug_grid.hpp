// A developer overlay for the pipe field: a thin line along every cell
// border, the middle column and row marked thicker in yellow-green, and each
// visible cell's coordinates written into it. Lines 0..width are the
// vertical ones (line i on the left border of column i), width + 1 + k the
// horizontal ones (on the top border of row k).
//
// Each line is its own sprite on the white pixel and gives its texture
// reference back when it goes (rebuild, destruction). Labels are printed
// with "font_cg_14_white"; without that font there are none. Main thread
// only.
#pragma once

#include <cstdint>
#include <map>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field_view/effect_fonts.hpp"
#include "game/field_view/field_sprite.hpp"

namespace game {

class FIELD_DEBUG_GRID {
public:
  static constexpr const char *LINE_PICTURE = "graphics/gui white_pixel.png";
  static constexpr const char *LABEL_FONT = "font_cg_14_white";
  static constexpr uint32_t LINE_COLOR = 0x64FFFFFFu;
  static constexpr uint32_t MIDDLE_COLOR = 0xAA7FFF00u;
  static constexpr int32_t CELL = 50;

  explicit FIELD_DEBUG_GRID(FONT_FINDER fonts = game_font);

  void set_size(int32_t width, int32_t height);
  // Replaces every line for the current size, laid out from (0, 0).
  void build();
  void set_origin(float x, float y);
  void draw();
  // A cell's top-left corner on the screen.
  VEX::XS_VECTOR2 cell_corner(int32_t x, int32_t y) const;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  const std::map<int32_t, HELD_SPRITE> &lines() const { return lines_; }

private:
  bool is_vertical(int32_t line) const { return line <= width_; }
  bool is_middle(int32_t line) const;
  void place_lines(float x, float y);

  FONT_FINDER fonts_;
  std::map<int32_t, HELD_SPRITE> lines_;
  int32_t width_ = 0, height_ = 0;
  float originX_ = 0.0f, originY_ = 0.0f;
};

} // namespace game
