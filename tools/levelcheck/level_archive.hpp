// The shipped levels as the game reads them: the protected archive
// "xml/Levels" of a built data folder, with the configuration archive
// "xml/Config" beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/xc_file_system.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_resource_manager.hpp"

namespace levelcheck {

class LEVEL_ARCHIVE {
public:
  // Mounts both archives with the build's password. The file system makes
  // the data folder current: relative paths must be fixed before.
  explicit LEVEL_ARCHIVE(const std::string &dataFolder);

  // The empty text when the levels can be read, else why not.
  const std::string &error() const { return error_; }
  // The numbers n of the entries "Levels/level_<n>.xml", ascending.
  std::vector<int32_t> level_numbers() const;
  // The parsed level n; null when missing or unparsable.
  const pugi::xml_document *level(int32_t number);
  // The built configuration.
  const VEX::GAME_CONFIG &config() const { return config_; }

private:
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files_;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager_;
  VEX::GAME_CONFIG config_;
  std::string error_;
};

} // namespace levelcheck
