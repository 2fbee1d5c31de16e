/*
 * Lays a level's solution through the game's own field with the shop's golden coin share bought.
 * The host tallies the coins found, the money paid to the player, and the reward the field gives
 * each piece laid. Then every pipe of types 1 to 5 that the solution left on a coin cell is
 * blasted off and laid again at its own angle, to see whether its coin counts a second time.
 * count_coins gathers these totals in a COIN_COUNT, and check_coins compares them with the coins
 * the level holds, returning the first breach as text.
 */
#include "levelcheck/coin_check.hpp"

#include <vector>

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_picture_source.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/shop_items.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {

namespace {

// The field's surroundings with the coin share bought, counting the coins
// found and the money paid.
class COIN_TALLY : public CHECK_HOST {
public:
  // Only the golden coin item is bought, at level 1. Every other item stays at 0.
  int32_t shop_level(int32_t item) const override {
    return item == game::SHOP_GOLDEN_COINS ? 1 : 0;
  }
  // The only key answered is the golden coin item's level-1 value, which is the share; every other
  // key reads 0, as in CHECK_HOST.
  int32_t config_int(const std::string &key) const override {
    return key == game::shop_upgrade_value_key(game::SHOP_GOLDEN_COINS, 1)
               ? COIN_CHECK_SHARE_PERCENT
               : 0;
  }
  // found and paid take every amount the field reports, so a coin counts as often as the field
  // pays it.
  void add_collected_money(int32_t amount) override { found += amount; }
  void add_player_money(int32_t amount) override { paid += amount; }

  int64_t found = 0;
  int64_t paid = 0;
  // The field never fills reward; the lambda in count_coins adds to it.
  int64_t reward = 0;
};

struct COIN_PIPE {
  VEX::XS_POINT cell;
  int32_t type, angle;
};

// The pipes the solution left on coin cells (their coins now paid).
std::vector<COIN_PIPE> pipes_on_coins(const game::LEVEL_DATA &data,
                                      const std::vector<VEX::XS_POINT> &coins) {
  std::vector<COIN_PIPE> pipes;
  for (const VEX::XS_POINT &at : coins) {
    const game::FIELD_CELL &cell = *data.cell_at(at.x, at.y);
    // Only pipes of types 1 to 5 are taken to be laid again; other pipes on coin cells stay.
    if (cell.contentType == game::CELL_PIPE && cell.pipeType >= 1 &&
        cell.pipeType <= 5)
      pipes.push_back({at, cell.pipeType, cell.pipeAngle});
  }
  return pipes;
}

std::string over_count(const char *when, int64_t found, int32_t held) {
  return std::string("coins: ") + when + " the finish panel would show " +
         std::to_string(found) + " coins found of the " + std::to_string(held) +
         " the level holds";
}

} // namespace

COIN_COUNT count_coins(const pugi::xml_document &document, int32_t number,
                       const std::string &solutionPath) {
  COIN_COUNT count;
  game::LEVEL_DESCRIPTION level;
  count.error = load_level(document, number, level);
  if (!count.error.empty())
    return count;
  count.held = level.special_money_total();
  game::LEVEL_DATA &data = level.data();
  // The coin cells are listed before the solution lays anything on them.
  std::vector<VEX::XS_POINT> coins;
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y)
      if (data.cell_at(x, y)->isSpecial)
        coins.push_back(VEX::XS_POINT(x, y));

  COIN_TALLY host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  skip_intro(field);
  // The level scene's reward for a piece just laid, the field's own.
  const auto reward = [&](const game::PIPE_PIECE &piece) {
    host.reward +=
        field.reward_exact_pipe(&piece, host.pointer.x, host.pointer.y);
  };
  // On failure the count keeps held and the error, while found, paid, again and reward stay 0.
  count.error = place_solution(field, data, host.pointer, solutionPath, reward);
  if (!count.error.empty())
    return count;
  // Taken before laying again adds to host.found, so again is a total that includes this first
  // count.
  count.found = host.found;
  count.paid = host.paid;

  // A pipe blasted off a coin and laid again finds nothing more. The
  // one-cell pipes go back on their own cell at their own angle.
  game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-levelcheck-data");
  // A pipe that cannot be laid again sets the error, but the loop goes on. The last failure is
  // kept, and the totals still cover the other pipes.
  for (const COIN_PIPE &pipe : pipes_on_coins(data, coins)) {
    field.remove_content(pipe.cell.x, pipe.cell.y, false);
    game::PIPE_PIECE piece(&noPictures);
    piece.load_sprite(pipe.type);
    piece.set_angle(float(pipe.angle));
    const VEX::XS_VECTOR2 centre = field.cell_centre(pipe.cell.x, pipe.cell.y);
    // The pointer moves to the cell's centre, truncated to whole pixels, because place_piece and
    // the reward both take the pointer as the place the piece lands.
    host.pointer = VEX::XS_POINT(int32_t(centre.x), int32_t(centre.y));
    if (!field.place_piece(&piece, host.pointer.x, host.pointer.y))
      count.error = "coins: the pipe on (" + std::to_string(pipe.cell.x) +
                    ", " + std::to_string(pipe.cell.y) +
                    ") cannot be laid again";
    else
      reward(piece);
  }
  count.again = host.found;
  count.reward = host.reward;
  return count;
}

std::string check_coins(const pugi::xml_document &document, int32_t number,
                        const std::string &solutionPath) {
  const COIN_COUNT count = count_coins(document, number, solutionPath);
  if (!count.error.empty())
    return count.error;
  // The tests run in order (found over held, paid below found, again over held, reward over held),
  // and only the first breach is returned.
  if (count.found > count.held)
    return over_count("after the solution", count.found, count.held);
  if (count.paid < count.found)
    return "coins: the shop's share paid " + std::to_string(count.paid) +
           " for " + std::to_string(count.found) + " coins found";
  if (count.again > count.held)
    return over_count("with coin pipes laid again,", count.again, count.held);
  if (count.reward > count.held)
    return "coins: the pipes the coins expected paid " +
           std::to_string(count.reward) + " again of the " +
           std::to_string(count.held) + " the level holds";
  return std::string();
}

} // namespace levelcheck
