// The scripted sessions of a new player, written as steps of the script
// runner:
//
// first  - the game starts with no player: the name is typed, the first
//          comic is read, level 1 is played with its tutorial, then level 2
//          and level 3 from their tapes, the finish panel's stars and score
//          are read, the shop refuses an item dearer than the money
//          earned, the trophies are looked
//          at, the options change the sound volume and the screen mode, and
//          the game is left through the title.
// new-player - the first session as far as the worlds, then the window is
//          closed.
// start  - any start: the title shows, then the window is closed.
// second - the next start: the player is remembered with the levels won,
//          the next level open and the money; from the worlds the game is
//          left through the title's exit question.
//
// limits - a start over a save whose every number is at the int limits:
//          the numbers are read into their ranges, level 3 is played,
//          the money stays at the largest int, the menus, shop and trophies
//          are looked at, and the game is left through the title.
//
// What a step expects of the game is checked as it goes; the saved files
// are checked by the caller after the process has ended.
#pragma once

#include <cstdint>
#include <string>

#include "game/field/shop_items.hpp"

namespace playthrough {

class SCRIPT_RUNNER;

struct SESSION_OPTIONS {
  // The folder of the levels' solution files.
  std::string solutions;
  // The player's name as typed.
  std::string player = "Mara";
};

// The record the first session leaves for the second to find.
struct SESSION_MARKS {
  static constexpr int32_t LEVELS_WON = 3;
  // The item on the first card of the menus' shop.
  static constexpr int32_t SHOP_ITEM = game::SHOP_GOLDEN_COINS;
};

void add_first_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options);
void add_new_player_session(SCRIPT_RUNNER &runner,
                            const SESSION_OPTIONS &options);
void add_start_session(SCRIPT_RUNNER &runner);
void add_limits_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options);
void add_second_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options);

} // namespace playthrough
