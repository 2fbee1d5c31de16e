// Where level descriptions come from: parsed XML documents by resource name,
// such as "xml/Levels Levels/level_7.xml" (repository, a blank, the entry).
// The game's source is the resource manager; tests hand over documents of
// their own.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace game {

class LEVEL_DOCUMENT_SOURCE {
public:
  virtual ~LEVEL_DOCUMENT_SOURCE() = default;

  // The parsed document, or null when the entry is missing or does not parse.
  // The document stays valid until it is given back with release_xml.
  virtual const pugi::xml_document *get_xml(const std::string &name) = 0;
  virtual void release_xml(const pugi::xml_document *document) = 0;
};

} // namespace game
