// The coins of a level as its finish panel counts them: "Coins found here:
// X of Y" sets the coins found against the coins the level holds, and no
// play may show more found than held. The very pipe a coin expected pays
// the coin's money a second time, to the player only: that reward is not a
// coin found, and it is paid once per coin.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace levelcheck {

// The shop's coin share the check plays with: the player gets twice each
// coin, which the count of coins found must not follow.
constexpr int32_t COIN_CHECK_SHARE_PERCENT = 100;

struct COIN_COUNT {
  int32_t held = 0;   // the coins the level holds
  int64_t found = 0;  // found by laying the solution
  int64_t paid = 0;   // the money the coins paid the player in all
  int64_t again = 0;  // found in all after each coin's pipe was laid again
  int64_t reward = 0; // paid again for the pipes the coins expected, in all
  std::string error;  // why the solution could not be laid
};

// Lays the solution through the field as the game pays coins (with the
// shop's share bought, and the reward of the pipes the coins expected),
// then blasts the pipe of every coin cell and lays it again.
COIN_COUNT count_coins(const pugi::xml_document &document, int32_t number,
                       const std::string &solutionPath);

// The coins found stay within what the level holds ("coins: "), as does
// the reward paid again, and each coin's pipe can be laid again; the empty
// text when they do. Run after replay(), which proves the level and its
// solution.
std::string check_coins(const pugi::xml_document &document, int32_t number,
                        const std::string &solutionPath);

} // namespace levelcheck
