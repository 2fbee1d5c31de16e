// The element atlas description: where each picture of the game's element
// atlas image lies, by id. A description is a document whose root child
// "images" holds one child per picture with the attributes id, aX, aY, aW
// and aH (pixels in the atlas image).
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include <pugixml.hpp>

namespace game {

struct ATLAS_RECT {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class ELEMENT_ATLAS {
public:
  // Replaces the entries with the file's; false, with no entries and error()
  // saying why, when it is missing or does not parse.
  bool load_file(const std::string &path);
  void load_document(const pugi::xml_document &document);
  const std::string &error() const { return error_; }

  // The entry of the id; all zeros when there is none.
  ATLAS_RECT find(const std::string &id) const;
  size_t size() const { return entries_.size(); }

private:
  std::map<std::string, ATLAS_RECT> entries_;
  std::string error_;
};

} // namespace game
