/*
 * Builds the table of wall and shadow piece offsets from a parsed XML document, and counts how
 * many of those pieces the document has. PIECE_ROWS drives both functions, so the table's keys and
 * the count always follow the same 49 rows in the same order. A null document gives all 49 keys at
 * zero, and a count of zero.
 */
#include "game/field_view/piece_offsets.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"

namespace game {

namespace {

// One piece's path in the document: the top-level element, the side under it and the piece under
// that.
struct PIECE_ROW {
  const char *section;
  const char *side;
  const char *piece;
};

// In reading order; every key the wall layers ask for is here.
constexpr PIECE_ROW PIECE_ROWS[PIECE_OFFSET_KEYS] = {
    {"obstacles", "left_side", "obstacle3_2"},
    {"obstacles", "left_side", "obstacle3_5"},
    {"obstacles", "left_side", "obstacle3_6"},
    {"obstacles", "left_side", "obstacle3_7"},
    {"obstacles", "left_side", "obstacle3_8"},
    {"obstacles", "left_side", "obstacle3_11"},
    {"obstacles", "left_side", "obstacle3_13"},
    {"obstacles", "left_side", "empty_obstacle3_9"},
    {"obstacles", "left_side", "empty_obstacle3_5"},
    {"obstacles", "left_side", "empty_obstacle3_6"},
    {"obstacles", "left_side", "empty_obstacle3_7"},
    {"obstacles", "left_side", "empty_obstacle3_8"},
    {"obstacles", "center", "obstacle3_4"},
    {"obstacles", "center", "obstacle3_5"},
    {"obstacles", "center", "obstacle3_6"},
    {"obstacles", "center", "obstacle3_7"},
    {"obstacles", "center", "obstacle3_8"},
    {"obstacles", "center", "obstacle3_13_right"},
    {"obstacles", "center", "obstacle3_13_left"},
    {"obstacles", "right_side", "obstacle3_3"},
    {"obstacles", "right_side", "obstacle3_5"},
    {"obstacles", "right_side", "obstacle3_6"},
    {"obstacles", "right_side", "obstacle3_7"},
    {"obstacles", "right_side", "obstacle3_8"},
    {"obstacles", "right_side", "obstacle3_12"},
    {"obstacles", "right_side", "obstacle3_13"},
    {"obstacles", "right_side", "empty_obstacle3_10"},
    {"obstacles", "right_side", "empty_obstacle3_5"},
    {"obstacles", "right_side", "empty_obstacle3_6"},
    {"obstacles", "right_side", "empty_obstacle3_7"},
    {"obstacles", "right_side", "empty_obstacle3_8"},
    {"shadows", "left_side", "obstacle3_14"},
    {"shadows", "left_side", "obstacle3_15"},
    {"shadows", "left_side", "obstacle3_16"},
    {"shadows", "left_side", "obstacle3_17"},
    {"shadows", "left_side", "obstacle3_18"},
    {"shadows", "left_side", "obstacle3_19"},
    {"shadows", "left_side", "obstacle3_20"},
    {"shadows", "left_side", "obstacle3_22"},
    {"shadows", "left_side", "obstacle3_23"},
    {"shadows", "right_side", "obstacle3_14"},
    {"shadows", "right_side", "obstacle3_15"},
    {"shadows", "right_side", "obstacle3_16"},
    {"shadows", "right_side", "obstacle3_17"},
    {"shadows", "right_side", "obstacle3_18"},
    {"shadows", "right_side", "obstacle3_19"},
    {"shadows", "right_side", "obstacle3_20"},
    {"shadows", "right_side", "obstacle3_22"},
    {"shadows", "right_side", "obstacle3_21"},
};

// The side as the key writes it: "left_side" -> "left".
std::string side_word(const std::string &side) {
  // Example: "right_side" becomes "right". "center" has no "_side" and stays as it is.
  const size_t cut = side.find("_side");
  return cut == std::string::npos ? side : side.substr(0, cut);
}

// Only the document's own top level: under a common root nothing counts.
pugi::xml_node piece_element(const pugi::xml_document &document,
                             const PIECE_ROW &row) {
  // Each step yields pugixml's empty node when an element is missing, so a missing section or side
  // simply finds nothing.
  return document.child(row.section).child(row.side).child(row.piece);
}

} // namespace

OBSTACLE_PIECE_OFFSETS read_piece_offsets(const pugi::xml_document *document) {
  OBSTACLE_PIECE_OFFSETS table;
  for (const PIECE_ROW &row : PIECE_ROWS) {
    // The entry is made before the null check, so every row adds its key even without a document.
    // Example: the row obstacles, center, obstacle3_4 becomes "obstacles_center_obstacle3_4". The
    // 49 rows give 49 distinct keys.
    PIECE_OFFSET &offset = table[std::string(row.section) + "_" +
                                 side_word(row.side) + "_" + row.piece];
    if (!document)
      continue;
    const pugi::xml_node piece = piece_element(*document, row);
    // A missing element or attribute gives pugixml's empty value "", which reads as 0. So a piece
    // the file lacks keeps both offsets at 0.
    offset.offsetX = VEX::text_to_float(piece.attribute("offsetX").value());
    offset.offsetY = VEX::text_to_float(piece.attribute("offsetY").value());
  }
  return table;
}

int piece_offset_elements_found(const pugi::xml_document *document) {
  int found = 0;
  // A row counts only when its element exists, whether or not it has the offset attributes. 49
  // means every piece was found.
  for (const PIECE_ROW &row : PIECE_ROWS)
    found += document && piece_element(*document, row) ? 1 : 0;
  return found;
}

} // namespace game
