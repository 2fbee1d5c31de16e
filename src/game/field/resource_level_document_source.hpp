// The game's source of level documents: the resource manager, which reads
// them from the protected level archive and counts their references. Each
// document handed out is one reference, given back by release_xml.
#pragma once

#include "game/field/level_document_source.hpp"

namespace VEX {
class XC_RESOURCE_MANAGER;
}

namespace game {

class RESOURCE_LEVEL_DOCUMENT_SOURCE : public LEVEL_DOCUMENT_SOURCE {
public:
  // The manager is not owned; without one the engine's current manager
  // (xcRESOURCE_MANAGER) is asked at each call, and while there is none
  // every level is missing.
  explicit RESOURCE_LEVEL_DOCUMENT_SOURCE(
      VEX::XC_RESOURCE_MANAGER *manager = nullptr)
      : manager_(manager) {}

  const pugi::xml_document *get_xml(const std::string &name) override;
  void release_xml(const pugi::xml_document *document) override;

private:
  VEX::XC_RESOURCE_MANAGER *manager() const;

  VEX::XC_RESOURCE_MANAGER *manager_;
};

} // namespace game
