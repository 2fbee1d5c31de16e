// The pixel offsets of the wall and shadow pieces, read from objects.xml so
// that the graphics can be tuned at the joints of the walls without touching
// the rules that choose the pieces.
//
// The file has two top-level elements, `obstacles` (sides `left_side`,
// `center`, `right_side`) and `shadows` (`left_side`, `right_side`); under
// each side one element per piece with the attributes offsetX and offsetY.
// The table always holds the same 49 keys, "<section>_<side>_<piece>" with
// the sides written left, center and right; whatever the file lacks reads 0.
#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_document;
}

namespace game {

struct PIECE_OFFSET {
  float offsetX = 0.0f; // added to the piece's x, right is positive
  float offsetY = 0.0f; // added to its y, down is positive
};

using OBSTACLE_PIECE_OFFSETS = std::map<std::string, PIECE_OFFSET>;

// The resource the renderer reads the offsets from.
constexpr const char *PIECE_OFFSETS_FILE = "objects.xml";
constexpr int PIECE_OFFSET_KEYS = 49;

// The 49 keys from the document; all zeros for a null one. Numbers read by
// the C runtime's prefix rule ("12px" is 12, text without a number 0).
OBSTACLE_PIECE_OFFSETS read_piece_offsets(const pugi::xml_document *document);
// How many of the 49 piece elements the document has (a check of the data).
int piece_offset_elements_found(const pugi::xml_document *document);

} // namespace game
