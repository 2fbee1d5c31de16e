// The coin check of the level check on a good fixture level with a coin laid
// under its solution: the coin is found once, at its own value, whatever the
// shop's share pays; the pipe it expected pays its value again to the
// player, not to the coins found; a pipe blasted off it and laid again finds
// and pays nothing. Which pipe is the expected one is the field's own rule:
// the check follows it without a word of its own.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "levelcheck/coin_check.hpp"

namespace {

const std::string GOOD = LEVELCHECK_FIXTURES "/good/level_11";

TEST(coin_check, counts_a_coin_once_and_pays_its_expected_pipe_again) {
  // The solution lays a vertical straight on (2, 4). A coin expecting it
  // turned three quarters expects the same pipe, opening up and down; one
  // expecting it unturned expects a horizontal straight.
  const struct {
    const char *expectedAngle;
    int32_t reward;
  } cases[] = {{"90", 8}, {"270", 8}, {"0", 0}, {"180", 0}};
  for (const auto &c : cases) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((GOOD + ".xml").c_str()));
    pugi::xml_node coin = document.child("level").append_child("cell");
    for (const auto &[name, value] :
         {std::pair<const char *, const char *>{"x", "2"},
          {"y", "4"},
          {"contentType", "2"},
          {"pipeType", "5"},
          {"pipeAngle", c.expectedAngle},
          {"givesMoney", "8"},
          {"isSpecial", "true"}})
      coin.append_attribute(name) = value;
    const levelcheck::COIN_COUNT count =
        levelcheck::count_coins(document, 11, GOOD + ".solution");
    SCOPED_TRACE(std::string("the coin expects a straight at ") +
                 c.expectedAngle);
    EXPECT_EQ(count.error, "");
    EXPECT_EQ(count.held, 8);
    EXPECT_EQ(count.found, 8);
    EXPECT_EQ(count.reward, c.reward);
    EXPECT_EQ(count.paid,
              8 + 8 * levelcheck::COIN_CHECK_SHARE_PERCENT / 100 + c.reward);
    EXPECT_EQ(count.again, 8);
    EXPECT_EQ(levelcheck::check_coins(document, 11, GOOD + ".solution"), "");
  }
}

} // namespace
