/*
 * Loads picture rectangles by id from an atlas description, given as a file or as an already
 * parsed document, and looks them up, answering an all-zero rectangle for an unknown id.
 */
#include "game/field/element_atlas.hpp"

#include "PRIMITIVES/text_numbers.hpp"

namespace game {

bool ELEMENT_ATLAS::load_file(const std::string &path) {
  entries_.clear();
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  // On failure the entries stay cleared and error_ holds pugixml's description; on success
  // load_document clears the error.
  if (!parsed) {
    error_ = "The atlas description \"" + path +
             "\" cannot be read: " + parsed.description() + ".";
    return false;
  }
  load_document(document);
  return true;
}

void ELEMENT_ATLAS::load_document(const pugi::xml_document &document) {
  entries_.clear();
  error_.clear();
  // A missing images element has no children and leaves the atlas empty.
  for (const pugi::xml_node &image : document.child("images").children()) {
    ATLAS_RECT rect;
    rect.x = VEX::text_to_float(image.attribute("aX").value());
    rect.y = VEX::text_to_float(image.attribute("aY").value());
    rect.width = VEX::text_to_float(image.attribute("aW").value());
    rect.height = VEX::text_to_float(image.attribute("aH").value());
    // emplace keeps the first entry of an id that appears twice; later duplicates are ignored.
    entries_.emplace(image.attribute("id").value(), rect);
  }
}

ATLAS_RECT ELEMENT_ATLAS::find(const std::string &id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? ATLAS_RECT() : found->second;
}

} // namespace game
