/*
 * Checks a level document in stages and replays a solution against it. lint_document loads the
 * level as the game does, then runs the loss, data, star-time and tutorial-cell checks in order,
 * stopping at the first non-empty message. replay then builds a field on a CHECK_HOST, runs out
 * the intro scroll, lays the placements through pointer clicks and runs the water frame by frame
 * until the host reports an end. Each failure is a text prefixed with the rule it breaks, and
 * success is the empty text.
 */
#include "levelcheck/level_check.hpp"

#include <algorithm>
#include <filesystem>

#include <pugixml.hpp>

#include "common/solution_laying.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/level_winnable.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_piece.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/tutorial_cells.hpp"

namespace levelcheck {

namespace {

// At 1000/60 ms per frame this is about 3333 simulated seconds; water still running by then counts
// as not reaching its end.
constexpr int32_t WATER_FRAME_LIMIT = 200000;

std::string lint_data(const game::LEVEL_DATA &data) {
  const int32_t kind = data.scrollingType;
  // The scrolling kind is checked first because the size checks below choose the fixed axis from
  // it.
  if (kind < 0 || kind > 3)
    return "scrolling: kind " + std::to_string(kind) + " is not 0 to 3";
  const int32_t w = data.grid_width();
  const int32_t h = data.grid_height();
  if (w < 1 || h < 1)
    return "size: the grid is empty";
  // The fixed axis must lie on screen whole, or cells cannot be clicked.
  if ((kind == 0 || kind == 2) &&
      w * game::CELL_SIZE > game::NARROW_SCREEN_WIDTH)
    return "size: " + std::to_string(w) + " columns do not fit " +
           std::to_string(game::NARROW_SCREEN_WIDTH) + " pixels";
  // Kinds 1 and 3 fix the height instead, measured against the field's bottom edge rather than a
  // screen width.
  if ((kind == 1 || kind == 3) && h * game::CELL_SIZE > game::FIELD_BOTTOM)
    return "size: " + std::to_string(h) + " rows do not fit " +
           std::to_string(game::FIELD_BOTTOM) + " pixels";
  // The play fault is asked for only once the shape checks pass; its rule name becomes the message
  // prefix.
  if (const game::LEVEL_PLAY_FAULT fault = game::level_play_fault(data))
    return std::string(fault.rule) + ": " + fault.what;
  return std::string();
}

} // namespace

std::string read_level_document(const std::string &path,
                                pugi::xml_document &document) {
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  return parsed ? std::string() : "parse: " + std::string(parsed.description());
}

std::string load_level(const std::string &path,
                       game::LEVEL_DESCRIPTION &level) {
  pugi::xml_document document;
  const std::string error = read_level_document(path, document);
  // level_number_of gives 0 for names not of the form level_<n>.xml; the max turns that into 1, so
  // "test.xml" loads as level 1.
  return error.empty()
             ? load_level(document, std::max(1, level_number_of(path)), level)
             : error;
}

std::string load_level(const pugi::xml_document &document, int32_t number,
                       game::LEVEL_DESCRIPTION &level) {
  if (!level.load_document(number, document))
    return "parse: " + level.error();
  // As the game does after every load: coin cells show their coin, empty.
  level.hide_special_pipes();
  return std::string();
}

// Only the file name counts, so "a/b/level_12.xml" yields 12.
int32_t level_number_of(const std::string &path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string prefix = "level_", suffix = ".xml";
  // The name must be longer than "level_" plus ".xml" together, so "level_.xml" gives 0.
  if (name.size() <= prefix.size() + suffix.size() ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // One to four digits without a leading zero keep stoi in range and give each number one name:
  // "level_0012.xml" and "level_12345.xml" both give 0, and 9999 is the largest.
  if (digits.size() > 4 || digits[0] == '0' ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return std::stoi(digits);
}

std::string check_star_times(const pugi::xml_document &document) {
  const pugi::xml_node root = document.child("level");
  const int32_t two = root.attribute("timeFor2Stars").as_int();
  const int32_t three = root.attribute("timeFor3Stars").as_int();
  // For example 120 and 90 pass; equal times, or a missing attribute that as_int reads as 0, fail.
  if (two > 0 && three > 0 && three < two)
    return std::string();
  return "stars: the two-star time " + std::to_string(two) +
         " s and the three-star time " + std::to_string(three) +
         " s must both be positive, the three-star time the shorter";
}

namespace {

// What the game's load left out of the file or let a later element write
// over, every piece named with its cell: the level would show less than its
// file holds, without a word.
std::string check_losses(const game::LEVEL_DESCRIPTION &level) {
  std::string error;
  for (const game::LEVEL_FILE_LOSS &loss : level.losses())
    error += (error.empty() ? "cells: the game leaves out " : "; ") + loss.what;
  return error;
}

// Every rule a level document must meet before a solution is tried.
std::string lint_document(const pugi::xml_document &document, int32_t number,
                          game::LEVEL_DESCRIPTION &level) {
  // Each check runs only when every earlier one gave the empty text, so the first rule broken is
  // the one reported and later checks see a loaded level.
  std::string error = load_level(document, number, level);
  if (error.empty())
    error = check_losses(level);
  if (error.empty())
    error = lint_data(level.data());
  if (error.empty())
    error = check_star_times(document);
  if (error.empty())
    error = check_tutorial_cells(document, number);
  return error;
}

} // namespace

std::string lint(const std::string &levelPath) {
  pugi::xml_document document;
  const std::string error = read_level_document(levelPath, document);
  return error.empty() ? lint(document, level_number_of(levelPath)) : error;
}

std::string lint(const pugi::xml_document &document, int32_t number) {
  game::LEVEL_DESCRIPTION level;
  return lint_document(document, number, level);
}

std::string replay(const pugi::xml_document &document, int32_t number,
                   const std::string &solutionPath, int32_t *startNetworkSize) {
  game::LEVEL_DESCRIPTION level;
  // A field is built only from a level that passed every lint rule.
  std::string error = lint_document(document, number, level);
  if (!error.empty())
    return error;
  game::LEVEL_DATA &data = level.data();
  CHECK_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  skip_intro(field);
  error = place_solution(field, data, host.pointer, solutionPath);
  if (!error.empty())
    return error;
  if (!field.is_solved())
    return "solved: the placements leave the level unsolved";
  host.won = true;
  field.start_water();
  // Each update advances one frame of 1000/60 ms; the loop ends at the first frame the host
  // records an outcome.
  for (int32_t frame = 0; frame < WATER_FRAME_LIMIT && host.finished == 0;
       ++frame)
    field.update(1000.0f / 60.0f);
  // Only 1 counts as success; any other outcome, or none within the frame limit, fails.
  if (host.finished != 1)
    return "water: the water does not run to its end";
  // The network size is written only when the caller passed a place for it.
  if (startNetworkSize)
    *startNetworkSize = field.start_network_size();
  return std::string();
}

void skip_intro(game::LEVEL_FIELD &field) {
  // Bounded: an intro whose speed truncates to nothing never arrives.
  constexpr int32_t INTRO_FRAME_LIMIT = 100000;
  field.compute_scroll_speed();
  // The loop body is empty: update_intro_scroll does the work and returns 0 once the intro has
  // arrived.
  for (int32_t frame = 0;
       frame < INTRO_FRAME_LIMIT && field.update_intro_scroll() != 0; ++frame) {
  }
}

std::string read_placements(const std::string &solutionPath,
                            const game::LEVEL_DATA &data,
                            std::vector<tool_common::PLACEMENT> &placements) {
  const std::string error =
      tool_common::load_solution(solutionPath, placements);
  if (!error.empty())
    return (error.rfind("line ", 0) == 0 ? "placement: " : "solution: ") +
           error;
  for (const tool_common::PLACEMENT &p : placements) {
    const std::string where = "placement: line " + std::to_string(p.line);
    const auto found = data.availablePipes.find(p.type);
    // A type must be 1 to 12, listed in availablePipes and mapped to true there; a type listed as
    // false counts as not on the tape.
    if (p.type < 1 || p.type > 12 || found == data.availablePipes.end() ||
        !found->second)
      return where + ": pipe type " + std::to_string(p.type) +
             " is not on the tape";
    // Checked before any arithmetic: a number near the int limits would
    // overflow the pointer's screen place.
    if (p.x < 0 || p.y < 0 || p.x >= data.grid_width() ||
        p.y >= data.grid_height())
      return where + ": cell (" + std::to_string(p.x) + ", " +
             std::to_string(p.y) + ") lies outside the " +
             std::to_string(data.grid_width()) + " x " +
             std::to_string(data.grid_height()) + " grid";
    // Pointer offsets must lie within the cell, 0 to CELL_SIZE - 1 on each axis.
    if (p.ox < 0 || p.oy < 0 || p.ox >= game::CELL_SIZE ||
        p.oy >= game::CELL_SIZE)
      return where + ": the pointer (" + std::to_string(p.ox) + ", " +
             std::to_string(p.oy) + ") lies outside its cell of " +
             std::to_string(game::CELL_SIZE) + " pixels";
  }
  return std::string();
}

std::string
place_solution(game::LEVEL_FIELD &field, VEX::XS_POINT &pointer,
               const std::vector<tool_common::PLACEMENT> &placements,
               const std::function<void(const game::PIPE_PIECE &)> &placed,
               int32_t screenWidth) {
  tool_common::SOLUTION_CLICKS clicks;
  clicks.screenWidth = screenWidth;
  // Each aimed screen point is written into the caller's pointer; replay passes the host's pointer
  // here.
  clicks.pointAt = [&pointer](const VEX::XS_POINT &at) { pointer = at; };
  clicks.laid = placed;
  const std::string error =
      tool_common::lay_solution(field, placements, clicks);
  return error.empty() ? error : "placement: " + error;
}

std::string
place_solution(game::LEVEL_FIELD &field, const game::LEVEL_DATA &data,
               VEX::XS_POINT &pointer, const std::string &solutionPath,
               const std::function<void(const game::PIPE_PIECE &)> &placed,
               int32_t screenWidth) {
  std::vector<tool_common::PLACEMENT> placements;
  // Every placement is validated against the level before any is laid, so a bad line leaves the
  // field unchanged.
  const std::string error = read_placements(solutionPath, data, placements);
  return error.empty()
             ? place_solution(field, pointer, placements, placed, screenWidth)
             : error;
}

} // namespace levelcheck
