#include "levelcheck/wall_layout.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include "game/field/pipe_kinds.hpp"

namespace levelcheck {

namespace {

// The grid turned so that the scrolling axis runs down the rows: the
// horizontal kinds are read column for row.
class UPRIGHT {
public:
  explicit UPRIGHT(const game::LEVEL_DATA &data)
      : data_(data),
        turned_(data.scrollingType == 1 || data.scrollingType == 3) {}
  int32_t across() const {
    return turned_ ? data_.grid_height() : data_.grid_width();
  }
  int32_t along() const {
    return turned_ ? data_.grid_width() : data_.grid_height();
  }
  bool is_wall(int32_t a, int32_t b) const {
    const game::FIELD_CELL *cell =
        turned_ ? data_.cell_at(b, a) : data_.cell_at(a, b);
    return cell && cell->contentType == game::CELL_OBSTACLE &&
           !cell->isDestructible;
  }

private:
  const game::LEVEL_DATA &data_;
  bool turned_;
};

struct RUN {
  int32_t cells = 0;
  int32_t left = 0, right = -1, top = 0, bottom = -1; // inclusive bounds
};

std::string shape_of(const RUN &run, int32_t across) {
  const int32_t width = run.right - run.left + 1;
  const int32_t height = run.bottom - run.top + 1;
  if (run.cells == 1)
    return "stone";
  if (height == 1)
    return run.left == 0 || run.right == across - 1 ? "ledge" : "bar";
  if (width == 1)
    return "pillar";
  if (run.cells == width * height)
    return "block";
  return "bend";
}

// Collects the run of walls holding (a, b) and clears it from `left`.
RUN flood(const UPRIGHT &grid, std::vector<std::vector<bool>> &left, int32_t a,
          int32_t b) {
  RUN run{0, a, a, b, b};
  std::vector<std::pair<int32_t, int32_t>> todo = {{a, b}};
  left[a][b] = false;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    ++run.cells;
    run.left = std::min(run.left, x);
    run.right = std::max(run.right, x);
    run.top = std::min(run.top, y);
    run.bottom = std::max(run.bottom, y);
    for (int32_t side = 0; side < 4; ++side) {
      const VEX::XS_POINT next = game::neighbour_cell(x, y, side);
      if (next.x >= 0 && next.y >= 0 && next.x < grid.across() &&
          next.y < grid.along() && left[next.x][next.y]) {
        left[next.x][next.y] = false;
        todo.push_back({next.x, next.y});
      }
    }
  }
  return run;
}

} // namespace

std::string wall_layout(const game::LEVEL_DATA &data) {
  const UPRIGHT grid(data);
  std::vector<std::vector<bool>> left(
      size_t(std::max(0, grid.across())),
      std::vector<bool>(size_t(std::max(0, grid.along())), false));
  for (int32_t a = 0; a < grid.across(); ++a)
    for (int32_t b = 0; b < grid.along(); ++b)
      left[a][b] = grid.is_wall(a, b);
  // Shapes in a fixed order: the set of them is the plan, however many
  // runs of each it has (one more ledge is not a new plan).
  const char *const order[] = {"ledge", "bar",  "pillar",
                               "block", "bend", "stone"};
  std::set<std::string> shapes;
  for (int32_t a = 0; a < grid.across(); ++a)
    for (int32_t b = 0; b < grid.along(); ++b)
      if (left[a][b])
        shapes.insert(shape_of(flood(grid, left, a, b), grid.across()));
  std::string text;
  for (const char *shape : order)
    if (shapes.count(shape))
      text += (text.empty() ? "" : " + ") + std::string(shape);
  return text.empty() ? "open" : text;
}

} // namespace levelcheck
