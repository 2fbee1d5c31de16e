#include "levelcheck/water_order.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/screen_geometry.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {

namespace {

using CELL = std::pair<int32_t, int32_t>;

CELL key(VEX::XS_POINT at) {
  return CELL(at.x, at.y);
}

// A placement line of the solution file, as place_solution reads it.
struct SOLUTION_LINE {
  int32_t number;
  std::string text;
};

std::vector<SOLUTION_LINE> placement_lines(const std::string &path) {
  std::vector<SOLUTION_LINE> lines;
  std::ifstream in(path);
  std::string line;
  for (int32_t number = 1; std::getline(in, line); ++number)
    if (!line.empty() && line[0] != '#')
      lines.push_back({number, line});
  return lines;
}

// A level set up for the solution's clicks, as the game begins play.
struct PLAY {
  game::LEVEL_DESCRIPTION level;
  CHECK_HOST host;
  game::LEVEL_FIELD field{&host};
};

// Sets the level up for play as the game begins it.
std::string begin_play(const pugi::xml_document &document, int32_t number,
                       PLAY &play) {
  const std::string error = load_level(document, number, play.level);
  if (error.empty()) {
    play.field.setup(play.level.data());
    skip_intro(play.field);
  }
  return error;
}

// The view follows the open connection nearest the start side, and the
// water's order may lay a piece far ahead of it (a branch the water reaches
// first). Clicks are tested for refusal here, not for where the view went,
// so a cell the view left is brought back under the pointer.
void show_cell(game::LEVEL_FIELD &field, const std::string &line) {
  std::istringstream fields(line);
  int32_t type = 0, angle = 0, x = 0, y = 0;
  if (!(fields >> type >> angle >> x >> y))
    return;
  const VEX::XS_VECTOR2 origin = field.origin();
  const float left = origin.x + float(game::CELL_SIZE * x);
  const float top = origin.y + float(game::CELL_SIZE * y);
  const float middle = float(game::CELL_SIZE / 2);
  field.set_origin(
      left < 0.0f || left + float(game::CELL_SIZE) > float(game::SCREEN_WIDTH)
          ? origin.x - left + float(game::SCREEN_WIDTH / 2) - middle
          : origin.x,
      top < 0.0f || top + float(game::CELL_SIZE) > float(game::FIELD_BOTTOM)
          ? origin.y - top + float(game::FIELD_BOTTOM / 2) - middle
          : origin.y);
}

// The joins of the start network as the water finds them.
CELL_JOINS start_network_joins(game::PIPE_NETWORK &network) {
  CELL_JOINS joins;
  network.build_start_network();
  for (int32_t index = 1; index <= network.start_network_size(); ++index) {
    const game::PIPE_NODE &node = *network.discovered_node(index);
    std::vector<VEX::XS_POINT> &joined = joins[CELL(node.x, node.y)];
    for (const game::PIPE_NODE *other : node.links)
      if (other)
        joined.push_back(VEX::XS_POINT(other->x, other->y));
  }
  return joins;
}

// A solution file of its own for lines laid apart, gone with the object.
class SCRATCH_SOLUTION {
public:
  explicit SCRATCH_SOLUTION(const std::vector<std::string> &lines) {
    std::string name =
        (std::filesystem::temp_directory_path() / "levelcheck-XXXXXX").string();
    const int file = mkstemp(name.data());
    if (file < 0)
      return;
    close(file);
    path_ = name;
    std::ofstream out(path_);
    for (const std::string &line : lines)
      out << line << '\n';
    if (!out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
      path_.clear();
    }
  }
  ~SCRATCH_SOLUTION() {
    std::error_code ignored;
    if (!path_.empty())
      std::filesystem::remove(path_, ignored);
  }
  SCRATCH_SOLUTION(const SCRATCH_SOLUTION &) = delete;
  SCRATCH_SOLUTION &operator=(const SCRATCH_SOLUTION &) = delete;
  // Empty when the file could not be written.
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

} // namespace

std::vector<size_t>
water_order(const std::vector<std::vector<VEX::XS_POINT>> &placements,
            VEX::XS_POINT start, const CELL_JOINS &joins) {
  std::map<CELL, size_t> owner;
  for (size_t index = 0; index < placements.size(); ++index)
    for (const VEX::XS_POINT &cell : placements[index])
      owner[key(cell)] = index;
  std::vector<bool> laid(placements.size(), false);
  std::set<CELL> reached;
  const auto joined_to = [&](const CELL &cell) {
    const auto found = joins.find(cell);
    return found == joins.end() ? std::vector<VEX::XS_POINT>() : found->second;
  };
  // The level's own pipes join as soon as water reaches them; a placement's
  // cells wait until it is laid.
  const auto grow = [&](VEX::XS_POINT from) {
    std::vector<CELL> stack{key(from)};
    while (!stack.empty()) {
      const CELL cell = stack.back();
      stack.pop_back();
      if (!reached.insert(cell).second)
        continue;
      for (const VEX::XS_POINT &next : joined_to(cell)) {
        const auto placement = owner.find(key(next));
        if (placement == owner.end() || laid[placement->second])
          stack.push_back(key(next));
      }
    }
  };
  const auto joins_network = [&](size_t index) {
    for (const VEX::XS_POINT &cell : placements[index])
      for (const VEX::XS_POINT &next : joined_to(key(cell)))
        if (reached.count(key(next)))
          return true;
    return false;
  };

  std::vector<size_t> order;
  grow(start);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t index = 0; index < placements.size() && !grew; ++index) {
      if (laid[index] || !joins_network(index))
        continue;
      laid[index] = true;
      order.push_back(index);
      for (const VEX::XS_POINT &cell : placements[index])
        grow(cell);
      grew = true;
    }
  }
  for (size_t index = 0; index < placements.size(); ++index)
    if (!laid[index])
      order.push_back(index);
  return order;
}

std::string replay_in_water_order(const pugi::xml_document &document,
                                  int32_t number,
                                  const std::string &solutionPath) {
  PLAY written;
  std::vector<std::vector<VEX::XS_POINT>> cells;
  std::string error = begin_play(document, number, written);
  if (error.empty())
    error = place_solution(
        written.field, written.level.data(), written.host.pointer, solutionPath,
        [&](const game::PIPE_PIECE &piece) {
          std::vector<VEX::XS_POINT> covered;
          for (int32_t part = 0; part < game::pipe_cell_count(piece.type());
               ++part) {
            const VEX::XS_VECTOR2 at = written.field.last_placed_cell(part);
            covered.push_back(VEX::XS_POINT(int32_t(at.x), int32_t(at.y)));
          }
          cells.push_back(covered);
        });
  if (!error.empty())
    return error;
  const std::vector<SOLUTION_LINE> lines = placement_lines(solutionPath);
  if (lines.size() != cells.size())
    return "water order: the solution \"" + solutionPath +
           "\" changed while it was read";
  const std::vector<size_t> order =
      water_order(cells, written.field.start_cell(),
                  start_network_joins(*written.field.network()));

  // One placement at a time through a file of one line, so that the view
  // can be brought to each cell in between.
  PLAY watered;
  error = begin_play(document, number, watered);
  for (size_t index : order) {
    if (!error.empty())
      return error;
    const SOLUTION_LINE &line = lines[index];
    const SCRATCH_SOLUTION scratch({line.text});
    if (scratch.path().empty())
      return "water order: no scratch file for a placement in \"" +
             std::filesystem::temp_directory_path().string() + "\"";
    show_cell(watered.field, line.text);
    error = place_solution(watered.field, watered.level.data(),
                           watered.host.pointer, scratch.path());
    if (!error.empty()) {
      // The scratch file's line number means nothing to the reader.
      const std::string scratchLine = "placement: line 1: ";
      if (error.compare(0, scratchLine.size(), scratchLine) == 0)
        error.erase(0, scratchLine.size());
      error = "water order: line " + std::to_string(line.number) + " (" +
              line.text +
              "), laid as soon as it joins the start's network: " + error;
    }
  }
  return error;
}

} // namespace levelcheck
