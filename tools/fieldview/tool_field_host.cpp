#include "fieldview/tool_field_host.hpp"

#include <filesystem>

#include "game/field_view/game_field_view.hpp"

namespace fieldview {

std::unique_ptr<game::FIELD_VIEW>
TOOL_FIELD_HOST::create_view(game::LEVEL_DATA &data) {
  return std::make_unique<game::GAME_FIELD_VIEW>(*this, data);
}

void TOOL_FIELD_HOST::add_effect(int32_t kind, float x, float y) {
  effects.add(kind, x, y);
}

bool TOOL_FIELD_HOST::data_file_exists(const std::string &path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(dataFolder_ + path, error);
}

} // namespace fieldview

int32_t level_number_of(const std::string &path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string prefix = "level_", suffix = ".xml";
  if (name.size() <= prefix.size() + suffix.size() ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 1;
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.size() > 4 ||
      digits.find_first_not_of("0123456789") != std::string::npos ||
      digits[0] == '0')
    return 1;
  return std::stoi(digits);
}
