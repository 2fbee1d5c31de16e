// The level being played: its number and its LEVEL_DATA, read from the level
// file "Levels/level_<n>.xml" of the repository "xml/Levels".
//
// A load either replaces the whole description or leaves it as it was: a
// missing or unparsable document, a document without a level element, a
// grid larger than LEVEL_DATA allows, numbers the play would overflow
// (level_limits.hpp) or, for the game's load, a level that can never be won
// is a failure with a readable reason, and the data keeps its address, so a
// field that reads it stays valid.
//
// What the loader repairs or refuses, element by element:
// - a size of 0 or less gives the 15 x 300 level that scrolls horizontally;
// - cell and decor elements outside the grid are skipped;
// - a cell element with an unknown content, pipe or obstacle type, an angle
//   that is not a multiple of 90 degrees or a pipe part that the type does
//   not have is skipped whole; angles are reduced to 0, 90, 180 or 270;
// - a later cell element for a cell writes over the earlier one;
// - a two-cell or 2x2 content whose other parts are not all in the grid with
//   the same type, angle and the matching part numbers is removed, so every
//   multi-cell content left in the grid is complete.
// The play goes on without what is skipped, written over or removed; a load
// lists each such loss (losses()), which levelcheck's lint refuses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/level_data.hpp"
#include "game/field/level_document_source.hpp"

namespace game {

// What a load left out of the level file, or let a later element write over:
// the cell the file names and, as a phrase that names that cell too, what is
// lost ("part 0 of the two-cell pipe of type 6 at 90 degrees on (7, 7),
// whose part 1 is not on (7, 8)").
struct LEVEL_FILE_LOSS {
  VEX::XS_POINT cell;
  std::string what;
};

class LEVEL_DESCRIPTION {
public:
  // The game's random draw (values 0..32767) that turns the obstacles.
  using RANDOM_DRAW = std::function<int32_t()>;

  LEVEL_DESCRIPTION();

  int32_t number() const { return number_; }
  LEVEL_DATA &data() { return data_; }
  const LEVEL_DATA &data() const { return data_; }

  // Size, scrolling kind and bonus percentage 0, no grid, no decor or tasks,
  // pipe types 1 to 17 available.
  void clear();
  // 15 x 300, scrolling kind 0, 25 % bonus pieces, stars at 300 and 150
  // seconds, water step 1, pipe types 1 to 17 available.
  void set_defaults();

  // The resource name of level n in the level archive.
  static std::string resource_name(int32_t number);

  // Reads level n from the source, as the game loads it to be played: a
  // level that can never be won (level_winnable.hpp) is refused too. False
  // when it fails; error() says why and the description is unchanged.
  bool load(int32_t number, LEVEL_DOCUMENT_SOURCE &source);
  // Reads a document at hand, won or not, for the editor and the tools
  // (levelcheck lints the rest). The document is not changed.
  bool load_document(int32_t number, const pugi::xml_document &document);
  const std::string &error() const { return error_; }
  // What the last successful load left out of its file: the cell elements
  // skipped or written over, in file order, then the incomplete contents,
  // then the decor elements skipped; empty when the level holds it all.
  const std::vector<LEVEL_FILE_LOSS> &losses() const { return losses_; }

  // Moves the pipe of every coin cell into its target fields and empties the
  // cell, which then shows a coin and expects exactly that pipe.
  void hide_special_pipes();
  // Coins of every coin cell, whatever its content; saturates at the int32
  // limits.
  int32_t special_money_total() const;

  // Editing, for the level editor; the game does not use it.
  //
  // The file of level n, relative to the data folder.
  static std::string file_name(int32_t number);
  // Writes the level, whole or not at all, to file_name(number()) under the
  // data folder (given with or without a trailing '/'), making the folders
  // on the way. False when it fails; error() says why.
  bool save(const std::string &dataFolder);
  // The same to another file under the data folder. An absolute path, one
  // with a ".." part or an empty one is refused: nothing leaves the folder.
  bool save_as(const std::string &dataFolder, const std::string &relativePath);
  // Level n: every cell of the present grid fresh, then saved.
  bool create_empty(int32_t number, const std::string &dataFolder);
  // Resizes the grid to width x height, keeping the cells. Modes 1 and 2
  // add (or drop) columns and rows after the existing ones; mode 0 adds rows
  // before them (kind 0 levels start at the bottom) and columns after; mode
  // 3 adds both before them. Decorations move with their cells and those
  // that leave the grid go, as does a multi-cell content that loses a part.
  // False, nothing changed, for another mode or a size that is not allowed.
  bool resize(int32_t width, int32_t height, int32_t mode);

  // Turns the one-cell obstacles of types 1, 2 and 7 to a random angle, and
  // the 2x2 obstacles of types 4 and 8 that lie at angle 0 by a random number
  // of quarter turns; the other obstacles keep their angles.
  void randomize_obstacle_angles(const RANDOM_DRAW &draw);
  // Turns the complete 2x2 obstacle whose part 0 lies at (x, y) at angle 0 to
  // the given angle, renumbering its parts. Refused (false, nothing changed)
  // for a block that is not complete inside the grid at angle 0, or an angle
  // that is not a multiple of 90 degrees.
  bool rotate_four_cell_obstacle(int32_t x, int32_t y, int32_t angle);

private:
  // Reads the document into `data`, listing what it leaves out in
  // `losses`; false, error() set, when it fails.
  bool read_document(const pugi::xml_document &document,
                     const std::string &subject, LEVEL_DATA &data,
                     std::vector<LEVEL_FILE_LOSS> &losses);
  // Makes `data` and `losses` (moved from) this level n.
  void take(int32_t number, LEVEL_DATA &data,
            std::vector<LEVEL_FILE_LOSS> &losses);

  int32_t number_ = 0;
  LEVEL_DATA data_;
  std::string error_;
  std::vector<LEVEL_FILE_LOSS> losses_;
};

} // namespace game
