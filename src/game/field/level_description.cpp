// Contents: defaults; loading (root, tapes and tasks, cells, multi-cell check,
// decor); coin cells; obstacle angles.
#include "game/field/level_description.hpp"

#include <limits>
#include <sstream>
#include <utility>

#include "PRIMITIVES/string_helpers.hpp"
#include "game/field/level_attributes.hpp"
#include "game/field/level_file_writer.hpp"
#include "game/field/level_limits.hpp"
#include "game/field/level_winnable.hpp"
#include "game/field/pipe_kinds.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_file_system.hpp"

namespace game {

namespace {

// Used both as the starting settings and as the size a level falls back to when it states a width
// or height of 0 or less.
constexpr int32_t FALLBACK_WIDTH = 15;
constexpr int32_t FALLBACK_HEIGHT = 300;

void make_all_pipes_available(LEVEL_DATA &data) {
  data.availablePipes.clear();
  for (int32_t type = 1; type <= LAST_PIPE_TYPE; ++type)
    data.availablePipes[type] = true;
}

// Settings only; the grid, the tasks and the decor are left as they are.
void apply_defaults(LEVEL_DATA &data) {
  data.fieldWidth = FALLBACK_WIDTH;
  data.fieldHeight = FALLBACK_HEIGHT;
  data.scrollingType = 0;
  data.percentOfBonusPipesOnTape = 25;
  data.timeFor2Stars = 300;
  data.timeFor3Stars = 150;
  data.stepOfWaterFlowingOut = 1.0f;
  make_all_pipes_available(data);
}

// A missing attribute reads as 0, so a 0 from here cannot be told apart from an absent attribute.
int32_t int_of(const pugi::xml_node &node, const char *name) {
  return read_level_int(node.attribute(name));
}

bool bool_of(const pugi::xml_node &node, const char *name) {
  return read_level_bool(node.attribute(name));
}

// Every root attribute is assigned, so a missing one gives 0 and replaces the
// default; only the star times are repaired.
void read_root(const pugi::xml_node &root, LEVEL_DATA &data) {
  data.fieldWidth = int_of(root, "fieldWidth");
  data.fieldHeight = int_of(root, "fieldHeight");
  data.scrollingType = int_of(root, "scrollingType");
  data.percentOfBonusPipesOnTape = int_of(root, "percentOfBonusPipesOnTape");
  data.timeFor2Stars = int_of(root, "timeFor2Stars");
  // A star time below 1 second, a missing one included, falls back to 300 seconds for two stars
  // and 150 for three; for example timeFor2Stars="-5" becomes 300.
  if (data.timeFor2Stars < 1)
    data.timeFor2Stars = 300;
  data.timeFor3Stars = int_of(root, "timeFor3Stars");
  if (data.timeFor3Stars < 1)
    data.timeFor3Stars = 150;
  data.stepOfWaterFlowingOut =
      read_level_float(root.attribute("stepOfWaterFlowingOut"));
  // Only a side of 0 or less triggers the fallback; an oversized side is kept so that
  // read_document can refuse it. The fallback also forces horizontal scrolling (1), whatever
  // scrollingType the file gave.
  if (data.fieldWidth <= 0 || data.fieldHeight <= 0) {
    data.fieldWidth = FALLBACK_WIDTH;
    data.fieldHeight = FALLBACK_HEIGHT;
    data.scrollingType = 1;
  }
}

// Keys 1 to 16 are always present after a load; key 17 never is.
void read_available_pipes(const pugi::xml_node &root, LEVEL_DATA &data) {
  const pugi::xml_node pipes = root.child("availablePipes");
  data.availablePipes.clear();
  // A missing availablePipes element or pipe attribute reads as false, so such a file leaves that
  // pipe type off the tape.
  for (int32_t type = 1; type <= 16; ++type)
    data.availablePipes[type] =
        bool_of(pipes, ("pipe" + std::to_string(type)).c_str());
}

void read_tasks(const pugi::xml_node &root, LEVEL_DATA &data) {
  const pugi::xml_node tasks = root.child("additionalTasks");
  data.additionalTasks.clear();
  for (int32_t task = 1; task <= 3; ++task) {
    const pugi::xml_attribute value =
        tasks.attribute(("task" + std::to_string(task)).c_str());
    // Only tasks that are written get a key, so an absent task stays distinct from one whose value
    // is 0.
    if (value)
      data.additionalTasks[task] = read_level_int(value);
  }
}

std::string place_text(int32_t x, int32_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The empty text when the attribute holds a right angle, which `angle`
// takes reduced to 0, 90, 180 or 270; else why not.
std::string read_angle(const pugi::xml_node &node, const char *name,
                       int32_t &angle) {
  // The message quotes the written value, not any reduced form of it.
  const int32_t written = int_of(node, name);
  if (normalise_right_angle(written, angle))
    return std::string();
  return std::string(name) + " " + std::to_string(written) +
         " is not a multiple of 90";
}

// Each reader answers the empty text when it took the element, else why it
// skips it.
std::string read_pipe(const pugi::xml_node &node, FIELD_CELL &cell) {
  const int32_t type = int_of(node, "pipeType");
  if (type < 1 || type > LAST_PIPE_TYPE)
    return "pipeType " + std::to_string(type) + " is not 1 to " +
           std::to_string(LAST_PIPE_TYPE);
  const int32_t part = int_of(node, "pipePartNumber");
  // A pipe's part must be below its cell count, so for example a two-cell pipe accepts parts 0 and
  // 1 and a one-cell pipe only 0.
  if (part < 0 || part >= pipe_cell_count(type))
    return "pipePartNumber " + std::to_string(part) +
           " is no part of pipe type " + std::to_string(type);
  int32_t angle = 0;
  const std::string angleFault = read_angle(node, "pipeAngle", angle);
  if (!angleFault.empty())
    return angleFault;
  // Nothing is written until every check has passed, so a refused pipe leaves the copy untouched.
  cell.pipeType = type;
  cell.pipeAngle = angle;
  cell.pipePartNumber = part;
  cell.isStarting = bool_of(node, "isStarting");
  cell.isFinal = bool_of(node, "isFinal");
  return std::string();
}

constexpr int32_t LAST_OBSTACLE_TYPE = 8;

std::string read_obstacle(const pugi::xml_node &node, FIELD_CELL &cell) {
  int32_t type = int_of(node, "obstacleType");
  if (type < 1 || type > LAST_OBSTACLE_TYPE)
    return "obstacleType " + std::to_string(type) + " is not 1 to " +
           std::to_string(LAST_OBSTACLE_TYPE);
  // Types 5 and 6 are stored as type 4, so from here on they use type 4's cell count and layout.
  if (type == 5 || type == 6)
    type = 4;
  int32_t part = int_of(node, "obstaclePartNumber");
  // Unlike a pipe's part, a bad obstacle part is not refused but reset to 0, as is the part of any
  // one-cell obstacle.
  if (part < 0 || part > 3 || obstacle_cell_count(type) == 1)
    part = 0;
  int32_t angle = 0;
  const std::string angleFault = read_angle(node, "obstacleAngle", angle);
  if (!angleFault.empty())
    return angleFault;
  cell.obstacleType = type;
  cell.obstacleAngle = angle;
  cell.obstaclePartNumber = part;
  return std::string();
}

// A refused element changes nothing.
std::string read_cell(const pugi::xml_node &node, FIELD_CELL &target) {
  // Works on a copy so that a refusal from read_pipe or read_obstacle leaves the grid cell as it
  // was; fields the element does not mention keep their earlier values.
  FIELD_CELL cell = target;
  cell.contentType = int_of(node, "contentType");
  std::string fault;
  if (cell.contentType == CELL_PIPE)
    fault = read_pipe(node, cell);
  else if (cell.contentType == CELL_OBSTACLE)
    fault = read_obstacle(node, cell);
  else if (cell.contentType != CELL_EMPTY)
    fault =
        "contentType " + std::to_string(cell.contentType) + " is not 0, 1 or 2";
  if (!fault.empty())
    return fault;
  // An empty element changes only contentType, so the earlier pipe, obstacle and flag fields stay
  // in the cell.
  if (cell.contentType != CELL_EMPTY) {
    cell.givesMoney = int_of(node, "givesMoney");
    cell.isSpecial = bool_of(node, "isSpecial");
    // Absent means false here, unlike a fresh cell.
    cell.isDestructible = bool_of(node, "isDestructible");
  }
  target = cell;
  return std::string();
}

std::string grid_text(const LEVEL_DATA &data) {
  return std::to_string(data.grid_width()) + " x " +
         std::to_string(data.grid_height()) + " grid";
}

// A later element for the same cell overwrites it field by field, as the
// level editor relies on; what the earlier one gave is lost all the same.
void read_cells(const pugi::xml_node &root, LEVEL_DATA &data,
                std::vector<LEVEL_FILE_LOSS> &losses) {
  // One flag per allocated cell, in the grid's column-major order, used to spot a second element
  // for the same cell.
  std::vector<bool> written(size_t(data.grid_width()) *
                            size_t(data.grid_height()));
  for (const pugi::xml_node &node : root.children("cell")) {
    const int32_t x = int_of(node, "x");
    const int32_t y = int_of(node, "y");
    const std::string on = "cell element on " + place_text(x, y);
    FIELD_CELL *target = data.cell_at(x, y);
    // Any place outside the allocated grid, negative coordinates included, is reported and skipped
    // without touching the grid.
    if (!target) {
      losses.push_back(
          {{x, y}, "the " + on + ", outside the " + grid_text(data)});
      continue;
    }
    // A refused element is reported but not marked as written, so a later valid element for the
    // same cell is not reported as overwriting it.
    const std::string fault = read_cell(node, *target);
    if (!fault.empty()) {
      losses.push_back({{x, y}, "the " + on + ", whose " + fault});
      continue;
    }
    // The same column-major index the grid uses, so written[index] tracks the cell that cell_at
    // returned.
    const size_t index = size_t(x) * size_t(data.grid_height()) + size_t(y);
    // The later element is still taken; the loss names the earlier one, whose values it has just
    // overwritten.
    if (written[index])
      losses.push_back(
          {{x, y}, "the earlier " + on + ", which a later one writes over"});
    written[index] = true;
  }
}

// The other cell counts as the wanted part when content type, kind and angle match the owner and
// its own part number equals part. Flags such as givesMoney or isSpecial are not compared.
bool is_part_of_same_content(const FIELD_CELL &owner, const FIELD_CELL &other,
                             int32_t part) {
  if (other.contentType != owner.contentType)
    return false;
  if (owner.contentType == CELL_PIPE)
    return other.pipeType == owner.pipeType &&
           other.pipeAngle == owner.pipeAngle && other.pipePartNumber == part;
  return other.obstacleType == owner.obstacleType &&
         other.obstacleAngle == owner.obstacleAngle &&
         other.obstaclePartNumber == part;
}

// "part 0 of the two-cell pipe of type 6 at 90 degrees on (7, 7)".
std::string content_part_text(const FIELD_CELL &cell, int32_t cellCount,
                              int32_t x, int32_t y) {
  const bool pipe = cell.contentType == CELL_PIPE;
  return "part " +
         std::to_string(pipe ? cell.pipePartNumber : cell.obstaclePartNumber) +
         " of the " + (cellCount == 2 ? "two-cell " : "2x2 ") +
         (pipe ? "pipe" : "obstacle") + " of type " +
         std::to_string(pipe ? cell.pipeType : cell.obstacleType) + " at " +
         std::to_string(pipe ? cell.pipeAngle : cell.obstacleAngle) +
         " degrees on " + place_text(x, y);
}

// Removes every content that lacks a part and answers what went, one entry a
// cell. A cell belongs to exactly one block, which its own kind, angle and
// part fix; a complete block checks out from each of its cells, so one pass
// decides.
std::vector<LEVEL_FILE_LOSS> remove_incomplete_contents(LEVEL_DATA &data) {
  std::vector<LEVEL_FILE_LOSS> broken;
  for (int32_t x = 0; x < data.grid_width(); ++x) {
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      // A cell covering nothing (count 0) is never checked and never removed.
      const int32_t count = data.content_cell_count(x, y);
      for (int32_t part = 0; part < count; ++part) {
        VEX::XS_POINT other;
        // For example, for part 0 of a two-cell pipe of type 6 at 90 degrees on (7, 7), each
        // part's cell is looked up by the layout and must hold the same type and angle with that
        // part number; the loop also checks the cell's own part.
        const bool inside = data.content_part_cell(x, y, part, other);
        if (inside && is_part_of_same_content(
                          data.cell(x, y), data.cell(other.x, other.y), part))
          continue;
        broken.push_back(
            {{x, y},
             content_part_text(data.cell(x, y), count, x, y) + ", whose part " +
                 std::to_string(part) +
                 (inside ? " is not on " + place_text(other.x, other.y)
                         : " would lie outside the " + grid_text(data))});
        // One missing part is enough: the cell is recorded once and its remaining parts go
        // unchecked.
        break;
      }
    }
  }
  // Clearing waits until the scan is over, so every cell is judged against the grid as it was
  // loaded. A removed cell becomes a fresh FIELD_CELL, losing its flags and money too.
  for (const LEVEL_FILE_LOSS &loss : broken)
    data.cell(loss.cell.x, loss.cell.y) = FIELD_CELL();
  return broken;
}

void read_decor(const pugi::xml_node &root, LEVEL_DATA &data,
                std::vector<LEVEL_FILE_LOSS> &losses) {
  data.decor.clear();
  // Keys run 1, 2, ... over kept elements only, while element counts every decor element, so a
  // loss names its position in the file.
  int32_t key = 1;
  int32_t element = 0;
  for (const pugi::xml_node &node : root.children("decor")) {
    ++element;
    LEVEL_DECOR decor;
    decor.type = int_of(node, "type");
    decor.x = int_of(node, "x");
    decor.y = int_of(node, "y");
    decor.offsetX = read_level_float(node.attribute("offsetX"));
    decor.offsetY = read_level_float(node.attribute("offsetY"));
    decor.angle = read_level_float(node.attribute("angle"));
    // Decor is kept only on a cell inside the allocated grid; the pixel offsets and angle are not
    // checked.
    if (data.is_inside(decor.x, decor.y))
      data.decor[key++] = decor;
    else
      losses.push_back({{decor.x, decor.y},
                        "decor element " + std::to_string(element) + " on " +
                            place_text(decor.x, decor.y) + ", outside the " +
                            grid_text(data)});
  }
}

// Relative, without a ".." part, naming a file: it cannot leave the folder
// it is taken under. Backslashes count as separators too.
bool stays_inside_folder(const std::string &path) {
  // Empty paths, absolute paths and paths ending in a separator are refused before any splitting.
  if (path.empty() || path.front() == '/' || path.front() == '\\' ||
      path.back() == '/' || path.back() == '\\')
    return false;
  std::string slashed = path;
  // Backslashes become slashes first, so a path such as "a\..\b" meets the same ".." check as
  // "a/../b".
  VEX::replace_backslashes(slashed);
  for (const std::string &part : VEX::split(slashed, '/', true))
    if (part == "..")
      return false;
  return true;
}

} // namespace

// A fresh description has no grid (all sizes 0) but offers every pipe type on the tape.
LEVEL_DESCRIPTION::LEVEL_DESCRIPTION() {
  clear();
}

void LEVEL_DESCRIPTION::clear() {
  data_ = LEVEL_DATA();
  make_all_pipes_available(data_);
}

void LEVEL_DESCRIPTION::set_defaults() {
  apply_defaults(data_);
}

std::string LEVEL_DESCRIPTION::resource_name(int32_t number) {
  return "xml/Levels Levels/level_" + std::to_string(number) + ".xml";
}

// Reads into a local LEVEL_DATA and commits through take only when reading and the winnability
// check both succeed. A failed load therefore leaves the previous number, data and losses in
// place; only error_ changes.
bool LEVEL_DESCRIPTION::load(int32_t number, LEVEL_DOCUMENT_SOURCE &source) {
  const std::string name = resource_name(number);
  const pugi::xml_document *document = source.get_xml(name);
  if (!document) {
    error_ = "The level file \"" + name + "\" is missing or does not parse.";
    return false;
  }
  const std::string subject = "The level file \"" + name + "\"";
  LEVEL_DATA data;
  std::vector<LEVEL_FILE_LOSS> losses;
  bool loaded = read_document(*document, subject, data, losses);
  // The document goes back as soon as it has been read, on success and on failure alike; data
  // holds only values copied out of it.
  source.release_xml(document);
  // The game plays what it loads: a level that can never be won is refused
  // here, before the player waits for water that never comes.
  if (loaded) {
    if (const LEVEL_PLAY_FAULT fault = level_play_fault(data)) {
      error_ = subject + " cannot be won: " + fault.what + ".";
      loaded = false;
    }
  }
  if (loaded)
    take(number, data, losses);
  return loaded;
}

// Unlike load, this skips the winnability check, so a document that cannot be won is still taken;
// on failure nothing but error_ changes.
bool LEVEL_DESCRIPTION::load_document(int32_t number,
                                      const pugi::xml_document &document) {
  LEVEL_DATA data;
  std::vector<LEVEL_FILE_LOSS> losses;
  if (!read_document(document, "The level document", data, losses))
    return false;
  take(number, data, losses);
  return true;
}

// The order matters: the size is checked before allocate_grid, so a huge grid is never allocated.
// The grid must exist before cells are read, because cell_at bounds every element. Incomplete
// contents are removed only after all cells are in, so a block written over several elements is
// judged whole.
bool LEVEL_DESCRIPTION::read_document(const pugi::xml_document &document,
                                      const std::string &subject,
                                      LEVEL_DATA &data,
                                      std::vector<LEVEL_FILE_LOSS> &losses) {
  const pugi::xml_node root = document.child("level");
  if (!root) {
    error_ = subject + " has no level element.";
    return false;
  }
  apply_defaults(data);
  read_root(root, data);
  // A side of 0 or less was already replaced by 15 x 300 in read_root, so only an oversized grid
  // is refused here.
  if (!LEVEL_DATA::is_allowed_size(data.fieldWidth, data.fieldHeight)) {
    error_ = subject + " describes a grid of " +
             std::to_string(data.fieldWidth) + " x " +
             std::to_string(data.fieldHeight) +
             " cells, more than a level may have.";
    return false;
  }
  data.allocate_grid();
  read_available_pipes(root, data);
  read_tasks(root, data);
  read_cells(root, data, losses);
  for (LEVEL_FILE_LOSS &loss : remove_incomplete_contents(data))
    losses.push_back(std::move(loss));
  read_decor(root, data, losses);
  const std::string fault = level_number_fault(data);
  if (!fault.empty()) {
    error_ = subject + " " + fault;
    return false;
  }
  return true;
}

// Moves the data and the losses in and clears error_; the caller's objects are left moved-from.
void LEVEL_DESCRIPTION::take(int32_t number, LEVEL_DATA &data,
                             std::vector<LEVEL_FILE_LOSS> &losses) {
  number_ = number;
  data_ = std::move(data);
  losses_ = std::move(losses);
  error_.clear();
}

std::string LEVEL_DESCRIPTION::file_name(int32_t number) {
  return "xml/Levels/level_" + std::to_string(number) + ".xml";
}

bool LEVEL_DESCRIPTION::save(const std::string &dataFolder) {
  return save_as(dataFolder, file_name(number_));
}

// Writes the whole level as tab-indented XML under dataFolder, creating missing folders first. A
// path that could leave the folder is refused before anything is written.
bool LEVEL_DESCRIPTION::save_as(const std::string &dataFolder,
                                const std::string &relativePath) {
  if (!stays_inside_folder(relativePath)) {
    error_ = "The level file \"" + relativePath +
             "\" would not lie inside the data folder.";
    return false;
  }
  // An empty folder means the current one, and a trailing slash is added so that "data" and
  // "data/" give the same path.
  std::string folder = dataFolder.empty() ? std::string(".") : dataFolder;
  if (folder.back() != '/')
    folder += '/';
  const std::string path = folder + relativePath;
  // slash is always found, because folder ends in '/' and relativePath cannot end in one. For
  // example "data" and "xml/Levels/level_3.xml" give the path "data/xml/Levels/level_3.xml" and
  // make the folder "data/xml/Levels".
  const size_t slash = path.find_last_of('/');
  pugi::xml_document document;
  write_level_document(data_, document);
  std::ostringstream text;
  document.save(text, "\t");
  const std::string bytes = text.str();
  if (!VEX::XC_FILE_SYSTEM::make_path(path.substr(0, slash)) ||
      !VEX::write_whole_file(path,
                             reinterpret_cast<const uint8_t *>(bytes.data()),
                             bytes.size())) {
    error_ = "The level file \"" + path + "\" could not be written.";
    return false;
  }
  error_.clear();
  return true;
}

// Replaces every cell with a fresh one at the current fieldWidth x fieldHeight and saves under the
// new number. number_ changes even when the save fails, and a size that is not allowed yields an
// empty grid that is still saved.
bool LEVEL_DESCRIPTION::create_empty(int32_t number,
                                     const std::string &dataFolder) {
  number_ = number;
  data_.allocate_grid();
  return save(dataFolder);
}

// mode picks which side grows or shrinks. Old cells move right by the added columns only in mode
// 3, and down by the added rows in modes 0 and 3. For example, growing 10 x 20 to 12 x 25 in mode
// 3 moves the old (0, 0) to (2, 5); a shrink gives negative offsets that drop cells.
bool LEVEL_DESCRIPTION::resize(int32_t width, int32_t height, int32_t mode) {
  if (mode < 0 || mode > 3 || !LEVEL_DATA::is_allowed_size(width, height))
    return false;
  const int32_t addedColumns = width - data_.grid_width();
  const int32_t addedRows = height - data_.grid_height();
  const int32_t offsetX = mode == 3 ? addedColumns : 0;
  const int32_t offsetY = mode == 0 || mode == 3 ? addedRows : 0;
  if (!data_.resize_grid(width, height, offsetX, offsetY))
    return false;
  // Shifting and cropping can cut a pipe or obstacle in two; its remaining parts are cleared here
  // and the list of what went is discarded.
  remove_incomplete_contents(data_);
  std::map<int32_t, LEVEL_DECOR> decor;
  int32_t key = 1;
  // Decor moves by the same offsets and is renumbered from 1, so the keys stay dense after some
  // fall outside.
  for (auto &[old, item] : data_.decor) {
    item.x += offsetX;
    item.y += offsetY;
    if (data_.is_inside(item.x, item.y))
      decor[key++] = item;
  }
  data_.decor = std::move(decor);
  return true;
}

// Each special pipe is copied into the target fields and its cell emptied, so the grid shows a gap
// that still records what belongs there. isSpecial and givesMoney stay on the cell.
void LEVEL_DESCRIPTION::hide_special_pipes() {
  for (int32_t x = 0; x < data_.grid_width(); ++x) {
    for (int32_t y = 0; y < data_.grid_height(); ++y) {
      FIELD_CELL &cell = data_.cell(x, y);
      if (cell.contentType != CELL_PIPE || !cell.isSpecial)
        continue;
      cell.targetPipeType = cell.pipeType;
      cell.targetPipeAngle = cell.pipeAngle;
      cell.targetPipePartNumber = cell.pipePartNumber;
      cell.pipeType = cell.pipeAngle = cell.pipePartNumber = 0;
      cell.contentType = CELL_EMPTY;
    }
  }
}

// Summed in 64 bits and clamped to the int32 range instead of wrapping. Any cell with isSpecial
// counts, whatever its content, so cells emptied by hide_special_pipes still add their money.
int32_t LEVEL_DESCRIPTION::special_money_total() const {
  int64_t total = 0;
  for (int32_t x = 0; x < data_.grid_width(); ++x)
    for (int32_t y = 0; y < data_.grid_height(); ++y)
      if (data_.cell(x, y).isSpecial)
        total += data_.cell(x, y).givesMoney;
  if (total > std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (total < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return int32_t(total);
}

void LEVEL_DESCRIPTION::randomize_obstacle_angles(const RANDOM_DRAW &draw) {
  // Folding through + 4 keeps the result in 0 to 3 even when draw answers a negative number; for
  // example -5 % 4 is -1, which gives 3.
  const auto quarter_turns = [&draw] { return (draw() % 4 + 4) % 4; };
  for (int32_t x = 0; x < data_.grid_width(); ++x) {
    for (int32_t y = 0; y < data_.grid_height(); ++y) {
      FIELD_CELL &cell = data_.cell(x, y);
      if (cell.contentType != CELL_OBSTACLE)
        continue;
      const int32_t type = cell.obstacleType;
      // Types 1, 2 and 7 are turned cell by cell to any right angle; 2x2 types 4 and 8 are turned
      // as a whole block from its part 0. All other types keep their angle.
      if (type == 1 || type == 2 || type == 7) {
        cell.obstacleAngle = quarter_turns() * 90;
      } else if ((type == 4 || type == 8) && cell.obstaclePartNumber == 0 &&
                 cell.obstacleAngle == 0) {
        const int32_t turns = quarter_turns();
        if (turns != 0)
          rotate_four_cell_obstacle(x, y, turns * 90);
      }
    }
  }
}

// Turns an unturned 2x2 obstacle whose part 0 is at (x, y) by a right angle, rewriting each
// corner's part number and angle. It answers false and changes nothing unless all four corners
// hold that same obstacle at angle 0 in the layout below.
bool LEVEL_DESCRIPTION::rotate_four_cell_obstacle(int32_t x, int32_t y,
                                                  int32_t angle) {
  int32_t turned = 0;
  if (!normalise_right_angle(angle, turned))
    return false;
  // Bottom-left, top-left, top-right, bottom-right: parts 0 to 3 at angle 0.
  const VEX::XS_POINT block[4] = {
      {x, y}, {x, y - 1}, {x + 1, y - 1}, {x + 1, y}};
  const FIELD_CELL *first = data_.cell_at(x, y);
  if (!first || first->contentType != CELL_OBSTACLE ||
      obstacle_cell_count(first->obstacleType) != 4)
    return false;
  for (int32_t part = 0; part < 4; ++part) {
    const FIELD_CELL *cell = data_.cell_at(block[part].x, block[part].y);
    if (!cell || !is_part_of_same_content(*first, *cell, part) ||
        cell->obstacleAngle != 0)
      return false;
  }
  // The part each corner takes at 90, 180 and 270 degrees.
  static const int32_t PARTS[3][4] = {{3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}};
  for (int32_t corner = 0; corner < 4; ++corner) {
    FIELD_CELL &cell = data_.cell(block[corner].x, block[corner].y);
    // At 0 degrees the part numbers stay as they are and only the angle is written.
    if (turned != 0)
      cell.obstaclePartNumber = PARTS[turned / 90 - 1][corner];
    cell.obstacleAngle = turned;
  }
  return true;
}

} // namespace game
