#include "levelcheck/level_check.hpp"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"

namespace levelcheck {

namespace {

constexpr int32_t NARROW_SCREEN = 1024;
constexpr int32_t PLAY_HEIGHT = 650; // above the tape
constexpr int32_t WATER_FRAME_LIMIT = 200000;

// The field's surroundings in a tool: no window, no sound, no player; the
// level counts as won once the check says so.
class CHECK_HOST : public game::FIELD_HOST {
public:
  float frame_time() const override { return 1.0f / 60.0f; }
  int32_t config_int(const std::string &) const override { return 0; }
  float config_float(const std::string &) const override { return 0.0f; }
  int32_t shop_level(int32_t) const override { return 0; }
  void play_sound(const std::string &, bool, float, float) override {}
  void stop_sound(const std::string &) override {}
  VEX::XS_POINT pointer_position() const override { return pointer; }
  bool data_file_exists(const std::string &) const override { return false; }
  bool is_level_won() const override { return won; }
  void finish_level() override { ++finished; }

  VEX::XS_POINT pointer;
  bool won = false;
  int32_t finished = 0;
};

bool has_water_source(const game::LEVEL_DATA &data, int32_t x, int32_t y) {
  for (int32_t side = 0; side < 4; ++side) {
    const VEX::XS_POINT other = game::neighbour_cell(x, y, side);
    const game::FIELD_CELL *cell = data.cell_at(other.x, other.y);
    if (cell && cell->contentType == game::CELL_PIPE &&
        game::is_special_pipe(cell->pipeType))
      return true;
  }
  return false;
}

std::string lint_data(const game::LEVEL_DATA &data) {
  const int32_t kind = data.scrollingType;
  if (kind < 0 || kind > 3)
    return "scrolling: kind " + std::to_string(kind) + " is not 0 to 3";
  const int32_t w = data.grid_width();
  const int32_t h = data.grid_height();
  if (w < 1 || h < 1)
    return "size: the grid is empty";
  // The fixed axis must lie on screen whole, or cells cannot be clicked.
  if ((kind == 0 || kind == 2) && w * game::CELL_SIZE > NARROW_SCREEN)
    return "size: " + std::to_string(w) + " columns do not fit 1024 pixels";
  if ((kind == 1 || kind == 3) && h * game::CELL_SIZE > PLAY_HEIGHT)
    return "size: " + std::to_string(h) + " rows do not fit 650 pixels";
  int32_t starts = 0, finals = 0;
  bool sourced = false;
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) {
      const game::FIELD_CELL &cell = *data.cell_at(x, y);
      if (cell.contentType != game::CELL_PIPE)
        continue;
      if (cell.isStarting) {
        ++starts;
        sourced = sourced || has_water_source(data, x, y);
      }
      finals += cell.isFinal ? 1 : 0;
    }
  }
  if (starts == 0)
    return "start: no starting pipe";
  if (!sourced)
    return "start: no water source beside the starting pipe";
  if (finals == 0)
    return "final: no final pipe";
  bool available = false;
  for (const auto &[type, on] : data.availablePipes)
    available = available || (on && type >= 1 && type <= 12);
  if (!available)
    return "pipes: no pipe kind is available on the tape";
  return std::string();
}

} // namespace

std::string load_level(const std::string &path,
                       game::LEVEL_DESCRIPTION &level) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  if (!parsed)
    return "parse: " + std::string(parsed.description());
  if (!level.load_document(1, document))
    return "parse: " + level.error();
  // As the game does after every load: coin cells show their coin, empty.
  level.hide_special_pipes();
  return std::string();
}

std::string lint(const std::string &levelPath) {
  game::LEVEL_DESCRIPTION level;
  std::string error = load_level(levelPath, level);
  return error.empty() ? lint_data(level.data()) : error;
}

std::string replay(const std::string &levelPath,
                   const std::string &solutionPath) {
  game::LEVEL_DESCRIPTION level;
  std::string error = load_level(levelPath, level);
  if (error.empty())
    error = lint_data(level.data());
  if (!error.empty())
    return error;
  game::LEVEL_DATA &data = level.data();
  CHECK_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  error = place_solution(field, data, host.pointer, solutionPath);
  if (!error.empty())
    return error;
  if (!field.is_solved())
    return "solved: the placements leave the level unsolved";
  host.won = true;
  field.start_water();
  for (int32_t frame = 0; frame < WATER_FRAME_LIMIT && host.finished == 0;
       ++frame)
    field.update(1000.0f / 60.0f);
  if (host.finished != 1)
    return "water: the water does not run to its end";
  return std::string();
}

std::string place_solution(game::LEVEL_FIELD &field, game::LEVEL_DATA &data,
                           VEX::XS_POINT &pointer,
                           const std::string &solutionPath) {
  std::ifstream solution(solutionPath);
  if (!solution)
    return "solution: cannot read \"" + solutionPath + "\"";

  field.compute_scroll_speed(); // no intro time: placed at once
  field.update_intro_scroll();
  game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-levelcheck-data");

  std::string line;
  for (int32_t number = 1; std::getline(solution, line); ++number) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    int32_t type = 0, angle = 0, x = 0, y = 0;
    const std::string where = "placement: line " + std::to_string(number);
    if (!(fields >> type >> angle >> x >> y))
      return where + " is not \"type angle x y\"";
    const auto found = data.availablePipes.find(type);
    if (type < 1 || type > 12 || found == data.availablePipes.end() ||
        !found->second)
      return where + ": pipe type " + std::to_string(type) +
             " is not on the tape";
    game::PIPE_PIECE piece(&noPictures);
    piece.load_sprite(type);
    piece.set_angle(float(angle));
    // Checked before any arithmetic: a number near the int limits would
    // overflow the pointer's screen place.
    if (x < 0 || y < 0 || x >= data.grid_width() || y >= data.grid_height())
      return where + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
             ") lies outside the " + std::to_string(data.grid_width()) + " x " +
             std::to_string(data.grid_height()) + " grid";
    int32_t ox = 25, oy = 25;
    if (fields >> ox && !(fields >> oy))
      return where + ": the pointer needs both ox and oy";
    if (ox < 0 || oy < 0 || ox >= game::CELL_SIZE || oy >= game::CELL_SIZE)
      return where + ": the pointer (" + std::to_string(ox) + ", " +
             std::to_string(oy) + ") lies outside its cell of " +
             std::to_string(game::CELL_SIZE) + " pixels";
    const VEX::XS_VECTOR2 origin = field.origin();
    pointer = VEX::XS_POINT(int32_t(origin.x) + game::CELL_SIZE * x + ox,
                            int32_t(origin.y) + game::CELL_SIZE * y + oy);
    if (!field.place_piece(&piece, pointer.x, pointer.y))
      return where + ": refused at (" + std::to_string(x) + ", " +
             std::to_string(y) + ")";
    for (int32_t frame = 0;
         frame < 10000 && field.scroll_state() == game::FIELD_SCROLL_TO_TARGET;
         ++frame)
      field.update(1000.0f / 60.0f);
  }
  return std::string();
}

} // namespace levelcheck
