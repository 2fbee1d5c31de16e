#include "common/data_folder.hpp"

#include <filesystem>

namespace fs = std::filesystem;

namespace tool_common {

std::string data_start_folder(const std::string &data) {
  std::error_code error;
  const fs::path path = fs::absolute(data, error);
  if (fs::is_directory(path / "Resources", error))
    return path.string();
  if (path.filename() == "Resources" && fs::is_directory(path, error))
    return path.parent_path().string();
  return std::string();
}

} // namespace tool_common
