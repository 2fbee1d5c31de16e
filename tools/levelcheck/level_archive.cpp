/*
 * Opens a built data folder's level and configuration archives through a resource manager, then
 * lists the level numbers it holds and hands out parsed level documents. The constructor records
 * failures in error_; when no folder is found, files_ and manager_ stay null and both accessors
 * answer empty or null.
 */
#include "levelcheck/level_archive.hpp"

#include <algorithm>
#include <filesystem>

#include "common/data_folder.hpp"
#include "game/field/level_description.hpp"
#include "levelcheck/level_check.hpp"
#include "resources/archive_password.hpp"

namespace fs = std::filesystem;

namespace levelcheck {

LEVEL_ARCHIVE::LEVEL_ARCHIVE(const std::string &dataFolder) {
  const tool_common::DATA_FOLDER data =
      tool_common::find_data_folder(dataFolder);
  if (data.start.empty()) {
    error_ = data.error;
    return;
  }
  files_ = std::make_unique<VEX::XC_FILE_SYSTEM>(data.start);
  manager_ =
      std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files_, nullptr, nullptr);
  // Each archive that fails to mount writes over error_, so when both are missing the message
  // names "xml/Config".
  for (const char *archive : {"xml/Levels", "xml/Config"})
    if (manager_->add_repository(archive, VEX::archive_password()) !=
        VEX::XC_RESOURCE_MANAGER::MOUNTED)
      error_ = "the archive \"" + std::string(archive) + "\" is missing";
  // The configuration's own message is set only when both archives mounted, so a mount failure
  // stays the reported cause.
  config_.load(manager_.get());
  if (error_.empty() && !config_.is_loaded())
    error_ = "the configuration \"Config/config.xml\" does not load";
}

std::vector<int32_t> LEVEL_ARCHIVE::level_numbers() const {
  std::vector<int32_t> numbers;
  const VEX::XC_REPOSITORY *levels =
      manager_ ? manager_->find_repository("xml/Levels") : nullptr;
  if (!levels)
    return numbers;
  for (const auto &entry : levels->entries) {
    const int32_t number = level_number_of(entry.first);
    // The rebuilt name must match the entry exactly: "Other/level_7.xml" yields 7 from its file
    // name but fails this comparison, so only entries in "Levels/" count.
    if (number > 0 &&
        entry.first == "Levels/level_" + std::to_string(number) + ".xml")
      numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

const pugi::xml_document *LEVEL_ARCHIVE::level(int32_t number) {
  return manager_
             ? manager_->get_xml(game::LEVEL_DESCRIPTION::resource_name(number))
             : nullptr;
}

} // namespace levelcheck
