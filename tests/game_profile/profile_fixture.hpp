// Profiles for the tests: the game's list emptied around each test, the
// game state put back, and the `player` element as players.xml holds it.
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/players.hpp"

namespace profile_tests {

class ProfileTest : public ::testing::Test {
protected:
  ~ProfileTest() override {
    game::fGetPlayers().clear();
    game::gCurrentLevel = 1;
    game::gCurrentWorld = 1;
    game::gAllLevelsOpen = false;
  }
};

// The profile's element, indented as players.xml is.
inline std::string element_text(const game::gPlayer_Pluvo &player) {
  pugi::xml_document document;
  pugi::xml_node element = document.append_child("player");
  player.save_profile(element);
  std::ostringstream out;
  document.save(out, "\t", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

inline void load_text(game::gPlayer_Pluvo &player, const std::string &text) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  player.load(document.document_element());
}

} // namespace profile_tests
