/*
 * Implements the TOOL_FIELD_HOST overrides kept out of line: the view it creates is the game's own
 * GAME_FIELD_VIEW, and effects go to the host's GAME_EFFECTS.
 */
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
  // The path is appended to the folder text as is; the error_code overload returns false on
  // failure instead of throwing.
  return std::filesystem::is_regular_file(dataFolder_ + path, error);
}

} // namespace fieldview
