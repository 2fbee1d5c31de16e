// The configuration as its source beside the levels' source, for checking a
// folder of levels without a built data folder: in the game's data sources
// the levels are data/levels and the configuration
// data/archives/Config/config.xml, read here as the game reads the built one.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "resources/game_config.hpp"

namespace levelcheck {

class CONFIG_SOURCE {
public:
  // Looks for ../archives/Config/config.xml beside the folder of levels.
  explicit CONFIG_SOURCE(const std::string &levelsFolder);
  CONFIG_SOURCE(const CONFIG_SOURCE &) = delete;
  CONFIG_SOURCE &operator=(const CONFIG_SOURCE &) = delete;

  // Where the source is looked for.
  const std::string &path() const { return path_; }
  // The configuration; null when there is no source there, or it is broken.
  const VEX::GAME_CONFIG *config() const {
    return config_.is_loaded() ? &config_ : nullptr;
  }
  // Why a source that is there cannot be read; empty otherwise.
  const std::string &error() const { return error_; }

private:
  std::string path_;
  pugi::xml_document document_;
  VEX::GAME_CONFIG config_;
  std::string error_;
};

} // namespace levelcheck
