/*
 * Locates the game data. find_data_folder accepts either a folder that contains Resources or the
 * Resources folder itself. It returns the Resources path with its start folder, or an error text
 * when no candidate is a Resources folder that holds anything.
 */
#include "common/data_folder.hpp"

#include <filesystem>

namespace fs = std::filesystem;

namespace tool_common {

namespace {

bool holds_data(const fs::path &folder) {
  std::error_code error;
  // A folder that cannot be opened counts as empty, since the error-code constructor then yields
  // the end iterator.
  return fs::directory_iterator(folder, error) != fs::directory_iterator();
}

} // namespace

DATA_FOLDER find_data_folder(const std::string &data) {
  std::error_code error;
  // The error-code form of absolute does not throw; normalising removes dot parts, and a trailing
  // slash leaves an empty file name, which is handled next.
  fs::path path = fs::absolute(data, error).lexically_normal();
  if (path.filename().empty())
    path = path.parent_path(); // "Resources/"
  // The Resources folder inside the given one first, then the given one.
  const std::pair<fs::path, fs::path> candidates[] = {
      {path / "Resources", path}, {path, path.parent_path()}};
  DATA_FOLDER found;
  for (const auto &[resources, start] : candidates) {
    // Only a folder actually named Resources qualifies, so the second candidate applies only when
    // the given path is itself Resources.
    if (resources.filename() != "Resources" ||
        !fs::is_directory(resources, error))
      continue;
    if (holds_data(resources)) {
      found.start = start.string();
      found.resources = resources.string();
      found.error.clear();
      return found;
    }
    // The first empty Resources folder found supplies the message.
    if (found.error.empty())
      found.error =
          "the data folder \"" + resources.string() + "\" holds no data";
  }
  if (found.error.empty())
    found.error = "no data folder at \"" + data + "\"";
  return found;
}

} // namespace tool_common
