#include "field_ends.hpp"

#include <cstdio>

#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/field/water_entry.hpp"

namespace levelrun {

namespace {

// Half a cell less the rim its pictures leave free: a widget's quad that
// only touches a cell's edge (the bottom strip's lip over the last row above
// it) hides nothing of what the cell shows.
constexpr float HALF_CELL = 25.0f - 3.0f;

std::string cell_text(const VEX::XS_POINT &cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// The cells a plain pipe opens into, inside the grid.
void add_openings(const game::LEVEL_DATA &data, const VEX::XS_POINT &at,
                  std::vector<END_CELL> &cells) {
  const game::FIELD_CELL &pipe = *data.cell_at(at.x, at.y);
  for (int32_t side = 0; side < 4; ++side) {
    const VEX::XS_POINT next = game::neighbour_cell(at.x, at.y, side);
    if (data.cell_at(next.x, next.y) &&
        game::one_cell_pipe_opens(pipe.pipeType, pipe.pipeAngle, side))
      cells.push_back({"cell it opens into", next});
  }
}

// Every cell of the special pipe the water enters the start from.
void add_water_source(const game::LEVEL_DATA &data, const VEX::XS_POINT &at,
                      std::vector<END_CELL> &cells) {
  const game::WATER_ENTRY entry = game::find_water_entry(data, at);
  if (!entry)
    return;
  const VEX::XS_POINT source = entry.source();
  const game::FIELD_CELL &cell = *data.cell_at(source.x, source.y);
  for (int32_t part = 0; part < 4; ++part) {
    const VEX::XS_VECTOR2 p = game::special_pipe_part_cell(
        cell.pipeType, cell.pipeAngle, cell.pipePartNumber, source.x, source.y,
        part);
    if (game::is_cell(p))
      cells.push_back(
          {"water source", VEX::XS_POINT(int32_t(p.x), int32_t(p.y))});
  }
}

} // namespace

std::vector<END_CELL> end_cells(const game::LEVEL_FIELD &field, FIELD_END end) {
  std::vector<END_CELL> cells;
  const game::LEVEL_DATA *data = field.level_data();
  const VEX::XS_POINT pipe =
      end == FIELD_END::START ? field.start_cell() : field.final_cell();
  if (!data || !data->cell_at(pipe.x, pipe.y))
    return cells;
  cells.push_back(
      {end == FIELD_END::START ? "start pipe" : "final pipe", pipe});
  add_openings(*data, pipe, cells);
  if (end == FIELD_END::START)
    add_water_source(*data, pipe, cells);
  return cells;
}

namespace {

bool cell_under(const game::LEVEL_FIELD &field, const VEX::XS_POINT &cell,
                float left, float top, float right, float bottom) {
  const VEX::XS_VECTOR2 c = field.cell_centre(cell.x, cell.y);
  return c.x - HALF_CELL < right && left < c.x + HALF_CELL &&
         c.y - HALF_CELL < bottom && top < c.y + HALF_CELL;
}

std::string box_text(float left, float top, float right, float bottom) {
  char box[96];
  std::snprintf(box, sizeof box, " (%g, %g)-(%g, %g)", double(left),
                double(top), double(right), double(bottom));
  return box;
}

} // namespace

std::vector<std::string>
covered_cells(const game::LEVEL_FIELD &field,
              const std::vector<END_CELL> &cells,
              const std::vector<gui_dump::DRAWN_WIDGET> &widgets) {
  std::vector<std::string> faults;
  for (const END_CELL &item : cells)
    for (const gui_dump::DRAWN_WIDGET &widget : widgets)
      if (cell_under(field, item.cell, widget.left, widget.top, widget.right,
                     widget.bottom))
        faults.push_back(
            item.what + " " + cell_text(item.cell) + " under " + widget.window +
            " id " + std::to_string(widget.id) +
            box_text(widget.left, widget.top, widget.right, widget.bottom));
  return faults;
}

std::vector<std::string>
cells_under_field_pictures(const game::LEVEL_FIELD &field,
                           const std::vector<END_CELL> &cells) {
  std::vector<std::string> faults;
  for (const END_CELL &item : cells)
    for (const game::LEVEL_FIELD::PICTURE_OVER_GRID &picture :
         field.pictures_over_grid()) {
      const game::SHOWN_BOX &b = picture.box;
      if (cell_under(field, item.cell, b.left, b.top, b.right, b.bottom))
        faults.push_back(item.what + " " + cell_text(item.cell) +
                         " under the field's " + picture.what +
                         box_text(b.left, b.top, b.right, b.bottom));
    }
  return faults;
}

namespace {

// One line per cell of that end not drawn whole on a screen of that width,
// as the field stands: "final pipe (0, 1) runs off the 1366 x 768 screen at
// x -34 to 16, y 100 to 150". With `cutOnly`, only the cells the screen's
// left or right edge cuts: a sliver of them shows.
std::vector<std::string> off_screen_end_cells(const game::LEVEL_FIELD &field,
                                              FIELD_END end,
                                              int32_t screenWidth,
                                              bool cutOnly) {
  std::vector<std::string> faults;
  const float half = float(game::CELL_SIZE) / 2.0f;
  const float width = float(screenWidth);
  const float height = float(game::SCREEN_HEIGHT);
  for (const END_CELL &item : end_cells(field, end)) {
    const VEX::XS_VECTOR2 c = field.cell_centre(item.cell.x, item.cell.y);
    if (c.x - half >= 0.0f && c.x + half <= width && c.y - half >= 0.0f &&
        c.y + half <= height)
      continue;
    // Cut by the screen's left or right edge.
    const bool cut = (c.x - half < width && c.x + half > width) ||
                     (c.x - half < 0.0f && c.x + half > 0.0f);
    if (cutOnly && !cut)
      continue;
    char where[96];
    std::snprintf(where, sizeof where, " at x %g to %g, y %g to %g",
                  double(c.x - half), double(c.x + half), double(c.y - half),
                  double(c.y + half));
    faults.push_back(item.what + " " + cell_text(item.cell) + " runs off the " +
                     std::to_string(screenWidth) + " x " +
                     std::to_string(game::SCREEN_HEIGHT) + " screen" + where);
  }
  return faults;
}

} // namespace

std::vector<std::string>
end_faults(const game::LEVEL_FIELD &field, ENDS_MOMENT moment,
           const std::vector<gui_dump::DRAWN_WIDGET> &widgets,
           int32_t screenWidth) {
  std::vector<std::string> faults;
  const auto add = [&faults](const std::vector<std::string> &more) {
    faults.insert(faults.end(), more.begin(), more.end());
  };
  const FIELD_END end =
      moment == ENDS_MOMENT::PLAY_BEGINS ? FIELD_END::START : FIELD_END::FINAL;
  add(covered_cells(field, end_cells(field, end), widgets));
  add(cells_under_field_pictures(field, end_cells(field, end)));
  add(off_screen_end_cells(field, end, screenWidth, false));
  // Where the start and the end share the screen, the edge cuts neither.
  if (moment == ENDS_MOMENT::PLAY_BEGINS)
    add(off_screen_end_cells(field, FIELD_END::FINAL, screenWidth, true));
  return faults;
}

} // namespace levelrun
