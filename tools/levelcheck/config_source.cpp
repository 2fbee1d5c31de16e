/*
 * Finds config.xml under archives/Config beside the levels folder and loads it as the game's
 * configuration. A missing file leaves both error and configuration empty; a file that fails to
 * parse or lacks a config root sets the error.
 */
#include "levelcheck/config_source.hpp"

#include <filesystem>

namespace fs = std::filesystem;

namespace levelcheck {

CONFIG_SOURCE::CONFIG_SOURCE(const std::string &levelsFolder)
    : path_(
          (fs::path(levelsFolder) / ".." / "archives" / "Config" / "config.xml")
              .lexically_normal()
              .string()) {
  std::error_code failed;
  if (!fs::exists(path_, failed))
    return;
  const pugi::xml_parse_result read = document_.load_file(path_.c_str());
  if (!read)
    error_ = "the configuration \"" + path_ +
             "\" does not parse: " + read.description();
  else if (!document_.child("config"))
    error_ = "the configuration \"" + path_ + "\" has no root \"config\"";
  else
    config_.load_document(&document_);
}

} // namespace levelcheck
