// Level files read straight from a folder of level_<n>.xml files, by the
// level's resource name: the fixture levels of the tests and levelrun's
// --levels, which need no level archive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/field/level_description.hpp"
#include "game/field/level_document_source.hpp"

namespace menuwalk {

class FOLDER_LEVEL_SOURCE : public game::LEVEL_DOCUMENT_SOURCE {
public:
  explicit FOLDER_LEVEL_SOURCE(std::string folder)
      : folder_(std::move(folder)) {}

  const pugi::xml_document *get_xml(const std::string &name) override {
    for (int32_t n = 1; n <= 45; ++n) {
      if (name != game::LEVEL_DESCRIPTION::resource_name(n))
        continue;
      auto document = std::make_unique<pugi::xml_document>();
      const std::string path = folder_ + "/level_" + std::to_string(n) + ".xml";
      if (!document->load_file(path.c_str()))
        return nullptr;
      documents_.push_back(std::move(document));
      return documents_.back().get();
    }
    return nullptr;
  }
  // Documents stay until the source ends.
  void release_xml(const pugi::xml_document *) override {}

private:
  std::string folder_;
  std::vector<std::unique_ptr<pugi::xml_document>> documents_;
};

} // namespace menuwalk
