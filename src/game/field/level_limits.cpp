/*
 * Checks a level's numbers in a fixed order: scrolling type, bonus share, the two star times, the
 * water step, then each cell's money in column-major order. It returns the message for the first
 * value out of range, built by out_of_range, or an empty string when all values pass.
 */
#include "game/field/level_limits.hpp"

#include "PRIMITIVES/text_numbers.hpp"
#include "game/field/level_data.hpp"

namespace game {
namespace {

std::string out_of_range(const std::string &name, const std::string &value,
                         const std::string &range,
                         const std::string &where = std::string()) {
  // For example, a money value of -5 at cell (2, 3) gives "gives givesMoney -5 on the cell (2, 3);
  // it must lie within 0 to 100000."
  return "gives " + name + " " + value + where + "; it must lie within " +
         range + ".";
}

std::string star_time_fault(const char *name, int32_t seconds) {
  // Only the upper limit of 86400 seconds is tested here.
  if (seconds <= MAX_STAR_SECONDS)
    return std::string();
  return out_of_range(name, std::to_string(seconds),
                      "1 to " + std::to_string(MAX_STAR_SECONDS) + " seconds");
}

} // namespace

std::string level_number_fault(const LEVEL_DATA &data) {
  if (data.scrollingType < 0 || data.scrollingType > 3)
    return out_of_range("scrollingType", std::to_string(data.scrollingType),
                        "0 to 3");
  if (data.percentOfBonusPipesOnTape < 0 ||
      data.percentOfBonusPipesOnTape > 100)
    return out_of_range("percentOfBonusPipesOnTape",
                        std::to_string(data.percentOfBonusPipesOnTape),
                        "0 to 100");
  // The 3-star time is tested only when the 2-star time passes, so at most one fault is reported.
  std::string fault = star_time_fault("timeFor2Stars", data.timeFor2Stars);
  if (fault.empty())
    fault = star_time_fault("timeFor3Stars", data.timeFor3Stars);
  if (!fault.empty())
    return fault;
  // The reader has already turned NaN and infinities into 0.
  if (data.stepOfWaterFlowingOut < 0.0f ||
      data.stepOfWaterFlowingOut > MAX_WATER_STEP) {
    char text[64];
    // %g writes 150.0 as "150" and the limit as "0 to 100".
    VEX::format_c(text, sizeof text, "%g", double(data.stepOfWaterFlowingOut));
    char range[32];
    VEX::format_c(range, sizeof range, "0 to %g", double(MAX_WATER_STEP));
    return out_of_range("stepOfWaterFlowingOut", text, range);
  }
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y) {
      const int32_t money = data.cell(x, y).givesMoney;
      if (money < 0 || money > MAX_CELL_MONEY)
        return out_of_range("givesMoney", std::to_string(money),
                            "0 to " + std::to_string(MAX_CELL_MONEY),
                            " on the cell (" + std::to_string(x) + ", " +
                                std::to_string(y) + ")");
    }
  return std::string();
}

} // namespace game
