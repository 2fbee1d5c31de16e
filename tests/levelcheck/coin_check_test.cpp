// The coin check of the level check on a good fixture level with a coin laid
// under its solution: the coin is found once, at its own value, whatever the
// shop's share pays; the very pipe it expected pays its value again to the
// player, not to the coins found; a pipe blasted off it and laid again finds
// and pays nothing.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "levelcheck/coin_check.hpp"

namespace {

const std::string GOOD = LEVELCHECK_FIXTURES "/good/level_11";

TEST(coin_check, counts_a_coin_once_and_pays_its_exact_pipe_again) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((GOOD + ".xml").c_str()));
  // The straight the solution lays on (2, 4) is the pipe the coin expects.
  pugi::xml_node coin = document.child("level").append_child("cell");
  for (const auto &[name, value] :
       {std::pair<const char *, const char *>{"x", "2"},
        {"y", "4"},
        {"contentType", "2"},
        {"pipeType", "5"},
        {"pipeAngle", "90"},
        {"givesMoney", "8"},
        {"isSpecial", "true"}})
    coin.append_attribute(name) = value;
  const levelcheck::COIN_COUNT count =
      levelcheck::count_coins(document, 11, GOOD + ".solution");
  EXPECT_EQ(count.error, "");
  EXPECT_EQ(count.held, 8);
  EXPECT_EQ(count.found, 8);
  EXPECT_EQ(count.reward, 8);
  EXPECT_EQ(count.paid, 8 + 8 * levelcheck::COIN_CHECK_SHARE_PERCENT / 100 + 8);
  EXPECT_EQ(count.again, 8);
  EXPECT_EQ(levelcheck::check_coins(document, 11, GOOD + ".solution"), "");
}

} // namespace
