#include "levelcheck/screen_view.hpp"

#include <functional>

#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"

namespace levelcheck {

namespace {

// The grid's top-left corner in whole pixels, as a click is placed.
VEX::XS_POINT grid_corner(const game::LEVEL_FIELD &field) {
  const VEX::XS_VECTOR2 origin = field.origin();
  return VEX::XS_POINT(int32_t(origin.x), int32_t(origin.y));
}

bool shows_column(const game::LEVEL_FIELD &field, int32_t screenWidth,
                  int32_t x) {
  const int32_t left = grid_corner(field).x + game::CELL_SIZE * x;
  return left >= 0 && left + game::CELL_SIZE <= screenWidth;
}

// Every pixel row of the cell lies on the field, above the tape.
bool shows_row(const game::LEVEL_FIELD &field, int32_t y) {
  const int32_t top = grid_corner(field).y + game::CELL_SIZE * y;
  return top >= 0 && game::is_on_field(top + game::CELL_SIZE - 1);
}

// "rows 8 to 19", "row 8" or "no row": the lines of the grid shown, which
// follow one another.
std::string shown_lines(const char *line, int32_t count,
                        const std::function<bool(int32_t)> &shows) {
  int32_t first = -1, last = -1;
  for (int32_t at = 0; at < count; ++at)
    if (shows(at)) {
      first = first < 0 ? at : first;
      last = at;
    }
  if (first < 0)
    return std::string("no ") + line;
  if (first == last)
    return std::string(line) + " " + std::to_string(first);
  return std::string(line) + "s " + std::to_string(first) + " to " +
         std::to_string(last);
}

} // namespace

bool shows_whole(const game::LEVEL_FIELD &field, int32_t screenWidth,
                 VEX::XS_POINT cell) {
  return shows_column(field, screenWidth, cell.x) && shows_row(field, cell.y);
}

std::string describe_view(const game::LEVEL_FIELD &field, int32_t screenWidth) {
  const VEX::XS_POINT corner = grid_corner(field);
  const game::LEVEL_DATA &data = *field.level_data();
  return "(" + std::to_string(corner.x) + ", " + std::to_string(corner.y) +
         "), showing " +
         shown_lines("row", data.grid_height(),
                     [&](int32_t y) { return shows_row(field, y); }) +
         " and " + shown_lines("column", data.grid_width(), [&](int32_t x) {
           return shows_column(field, screenWidth, x);
         });
}

} // namespace levelcheck
