// A source without any document: every level is missing. Stands in until a
// resource manager is there to read the level archive.
#pragma once

#include "game/field/level_document_source.hpp"

namespace game {

class NULL_LEVEL_DOCUMENT_SOURCE : public LEVEL_DOCUMENT_SOURCE {
public:
  const pugi::xml_document *get_xml(const std::string &) override {
    return nullptr;
  }
  void release_xml(const pugi::xml_document *) override {}
};

} // namespace game
