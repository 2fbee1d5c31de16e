// A placeholder behaviour that holds two texts and a number and finishes on
// its first tick, so a container deletes it on its first update.
#pragma once

#include <cstdint>
#include <string>

#include "bots/xc_bot.hpp"

namespace VEX {

class XC_BOT_CHART_BOOST : public XC_BOT {
public:
  XC_BOT_CHART_BOOST() : XC_BOT(ANSWERS_TICK) {}

  void set(const std::string &first, const std::string &second, int32_t number);
  int32_t update() override { return BR_FINISHED; }

  std::string first_text;
  std::string second_text;
  int32_t number = 0;
};

XC_BOT_CHART_BOOST *create_bot_chart_boost(const std::string &first,
                                           const std::string &second,
                                           int32_t number);

} // namespace VEX
