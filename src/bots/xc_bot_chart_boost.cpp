/*
 * Stores two texts and a number in the bot. The factory builds the bot on the heap, fills it
 * through set and returns it to the caller.
 */
#include "bots/xc_bot_chart_boost.hpp"

namespace VEX {

void XC_BOT_CHART_BOOST::set(const std::string &first,
                             const std::string &second, int32_t value) {
  first_text = first;
  second_text = second;
  number = value;
}

XC_BOT_CHART_BOOST *create_bot_chart_boost(const std::string &first,
                                           const std::string &second,
                                           int32_t number) {
  auto *bot = new XC_BOT_CHART_BOOST();
  bot->set(first, second, number);
  return bot;
}

} // namespace VEX
