// What the game asks of its data: the one list the data check proves.
//
// Every atlas id the field draws, with the size its drawing code relies on,
// follows from the field's sprite families and the per-level themes of the
// configuration; the pictures, documents, fonts, sounds and configuration
// keys are the names the built code asks the resource manager for. A later
// feature that asks for more data adds its names here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace datacheck {

// The size an atlas cell or a picture must have.
struct size_rule {
  enum class KIND { ANY, EXACT, MULTIPLE_OF, MIN_WIDTH };
  KIND kind = KIND::ANY;
  int width = 0;  // EXACT: both sides; MULTIPLE_OF: the step of both sides;
  int height = 0; // MIN_WIDTH: the least width

  // Empty when a cell of that size passes, else why it does not.
  std::string violation(int cell_width, int cell_height) const;
};

struct atlas_requirement {
  std::string atlas; // e.g. "game_elements_atlas": xml/atlas/<atlas>.xml over
                     // the picture "graphics/main <atlas>.png"
  std::string id;
  size_rule size; // besides a size above 0 x 0
};

// A configuration value by key as an int (0 when missing), the way the field
// reads its per-level themes.
using config_int = std::function<int(const std::string &key)>;

constexpr int LEVEL_COUNT = 45;

// Every atlas id the field draws for any of the levels.
std::vector<atlas_requirement> field_atlas_ids(const config_int &config);

struct picture_requirement {
  std::string name; // a resource name, "<repository> <file>"
  size_rule size;
};

// Pictures loaded by resource name.
const std::vector<picture_requirement> &required_pictures();

// Pictures drawn edge to edge as a grid (rows of names): the pieces of a
// row must be equally high, those of a column equally wide.
using picture_grid = std::vector<std::vector<std::string>>;
const std::vector<picture_grid> &required_picture_grids();

// XML documents loaded by resource name.
const std::vector<std::string> &required_documents();
// Fonts of fonts.xml by name.
const std::vector<std::string> &required_fonts();
// Sounds of sounds.xml by name.
const std::vector<std::string> &required_sounds();
// Keys of config.xml.
std::vector<std::string> required_config_keys();

// The wall and shadow pieces of objects.xml, each with offsetX and offsetY.
struct piece_offset {
  std::string section; // "obstacles" or "shadows", a top-level element
  std::string side;    // "left_side", "center" or "right_side"
  std::string piece;   // the piece's element
};
std::vector<piece_offset> required_piece_offsets();

} // namespace datacheck
