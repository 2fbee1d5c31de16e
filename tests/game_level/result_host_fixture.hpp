// A player for the rules of winning and trophies: counters, money and
// records in fields, configuration from a table, and a log of what the
// rules asked for, in order.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/level/rules/level_result.hpp"

namespace level_tests {

class FAKE_RESULT_HOST : public game::RESULT_HOST {
public:
  int32_t config_int(const std::string &key) const override {
    const auto found = config.find(key);
    return found == config.end() ? 0 : found->second;
  }
  int32_t trophy_counter(int32_t trophy) const override {
    return counters.at(trophy - 1);
  }
  void set_trophy_counter(int32_t trophy, int32_t value) override {
    counters.at(trophy - 1) = value;
  }
  void award_trophy(int32_t trophy) override {
    log.push_back("award " + std::to_string(trophy));
  }
  void add_player_money(int32_t amount) override { money += amount; }
  void show_trophy_popup(int32_t trophy, int32_t rank) override {
    log.push_back("popup " + std::to_string(trophy) + " " +
                  std::to_string(rank));
  }
  void refresh_hud_counters() override {
    log.push_back("refresh " + std::to_string(money));
  }
  int32_t recorded_stars() const override { return recordStars; }
  void store_level_result(int32_t score, int32_t stars, bool bonuses,
                          bool pressed) override {
    log.push_back("store " + std::to_string(score) + " " +
                  std::to_string(stars) + " " + std::to_string(bonuses) + " " +
                  std::to_string(pressed));
  }
  void set_level_stars(int32_t stars) override {
    log.push_back("set stars " + std::to_string(stars));
  }
  int32_t total_score() const override { return totals[0]; }
  int32_t total_stars() const override { return totals[1]; }
  int32_t count_two_star_levels() const override { return totals[2]; }
  int32_t count_three_star_levels() const override { return totals[3]; }
  int32_t count_levels_bonuses_used() const override { return totals[4]; }
  int32_t count_levels_press_used() const override { return totals[5]; }
  int32_t start_network_size() const override { return network; }
  void write_statistics(int32_t level, int32_t completion, int32_t destruction,
                        int32_t press, int32_t seconds) override {
    log.push_back("statistics " + std::to_string(level) + " " +
                  std::to_string(completion) + " " +
                  std::to_string(destruction) + " " + std::to_string(press) +
                  " " + std::to_string(seconds));
  }
  void save_players() override { log.push_back("save"); }

  bool logged(const std::string &entry) const {
    for (const std::string &e : log)
      if (e == entry)
        return true;
    return false;
  }

  std::map<std::string, int32_t> config;
  std::array<int32_t, 18> counters{};
  // total score, total stars, two-star levels, three-star levels, levels
  // with bonuses, levels with the press.
  std::array<int32_t, 6> totals{};
  int32_t network = 0;
  int32_t money = 0;
  // The stars on the won level's record before the win.
  int32_t recordStars = 0;
  std::vector<std::string> log;
};

} // namespace level_tests
