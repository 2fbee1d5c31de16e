/*
 * Turns a level's data into a pugixml element tree. The root element carries the level's numbers,
 * one availablePipes child, one additionalTasks child, then a cell element per non-empty cell and
 * a decor element per decoration. The small setters write every value as text. The data is taken
 * non-const only because writing a cell may change its obstacle type.
 */
#include "game/field/level_file_writer.hpp"

#include <string>

#include "PRIMITIVES/text_numbers.hpp"
#include "game/field/pipe_kinds.hpp"

namespace game {

namespace {

void set_int(pugi::xml_node node, const char *name, int32_t value) {
  node.append_attribute(name).set_value(std::to_string(value).c_str());
}

// Nine significant digits give every float back exactly.
void set_float(pugi::xml_node node, const char *name, float value) {
  // %.9g of any float, sign and exponent included, fits well inside 32 characters.
  char text[32];
  VEX::format_c(text, sizeof text, "%.9g", double(value));
  node.append_attribute(name).set_value(text);
}

void set_bool(pugi::xml_node node, const char *name, bool value) {
  node.append_attribute(name).set_value(value ? "true" : "false");
}

void write_root(const LEVEL_DATA &data, pugi::xml_node root) {
  set_int(root, "fieldWidth", data.fieldWidth);
  set_int(root, "fieldHeight", data.fieldHeight);
  set_int(root, "scrollingType", data.scrollingType);
  set_int(root, "percentOfBonusPipesOnTape", data.percentOfBonusPipesOnTape);
  set_int(root, "timeFor2Stars", data.timeFor2Stars);
  set_int(root, "timeFor3Stars", data.timeFor3Stars);
  set_float(root, "stepOfWaterFlowingOut", data.stepOfWaterFlowingOut);

  // pipe1 to pipe16 are always written, and a type absent from the map is written as false. Types
  // outside 1 to 16 in the map are not written.
  pugi::xml_node pipes = root.append_child("availablePipes");
  for (int32_t type = 1; type <= 16; ++type) {
    const auto found = data.availablePipes.find(type);
    set_bool(pipes, ("pipe" + std::to_string(type)).c_str(),
             found != data.availablePipes.end() && found->second);
  }
  pugi::xml_node tasks = root.append_child("additionalTasks");
  // Tasks are written as task<N>, in the map's order.
  for (const auto &[task, value] : data.additionalTasks)
    set_int(tasks, ("task" + std::to_string(task)).c_str(), value);
}

void write_cell(int32_t x, int32_t y, FIELD_CELL &cell, pugi::xml_node node) {
  set_int(node, "x", x);
  set_int(node, "y", y);
  set_int(node, "contentType", cell.contentType);
  if (cell.contentType == CELL_OBSTACLE) {
    // The data is changed before the attribute is written, so the file and the data agree.
    if (cell.obstacleType == 5 || cell.obstacleType == 6)
      cell.obstacleType = 4;
    set_int(node, "obstacleType", cell.obstacleType);
    set_int(node, "obstacleAngle", cell.obstacleAngle);
    set_int(node, "obstaclePartNumber", cell.obstaclePartNumber);
  } else if (cell.contentType == CELL_PIPE) {
    set_int(node, "pipeType", cell.pipeType);
    set_int(node, "pipeAngle", cell.pipeAngle);
    set_int(node, "pipePartNumber", cell.pipePartNumber);
  }
  set_int(node, "givesMoney", cell.givesMoney);
  set_bool(node, "isSpecial", cell.isSpecial);
  set_bool(node, "isDestructible", cell.isDestructible);
  // Every pipe, whatever its size: the loader takes the flags on any pipe
  // cell, so a level saved and loaded again keeps its start and its end.
  if (cell.contentType == CELL_PIPE) {
    // Only a true flag is written; an absent attribute stands for false.
    if (cell.isStarting)
      set_bool(node, "isStarting", true);
    if (cell.isFinal)
      set_bool(node, "isFinal", true);
  }
}

void write_decor(const LEVEL_DECOR &decor, pugi::xml_node node) {
  set_int(node, "type", decor.type);
  set_int(node, "x", decor.x);
  set_int(node, "y", decor.y);
  set_float(node, "offsetX", decor.offsetX);
  set_float(node, "offsetY", decor.offsetY);
  set_float(node, "angle", decor.angle);
}

} // namespace

void write_level_document(LEVEL_DATA &data, pugi::xml_document &document) {
  pugi::xml_node root = document.append_child("level");
  write_root(data, root);
  // x is the outer loop, which gives the column-major order of the cell elements.
  for (int32_t x = 0; x < data.grid_width(); ++x) {
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      FIELD_CELL &cell = data.cell(x, y);
      if (cell.contentType != CELL_EMPTY)
        write_cell(x, y, cell, root.append_child("cell"));
    }
  }
  // Only the decor values are written; the map key is not.
  for (const auto &[key, decor] : data.decor)
    write_decor(decor, root.append_child("decor"));
}

} // namespace game
