// A game's profile as the framework sees it: gPlayer plus one attribute of
// its own, so the tests show that the game's part travels with the player.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "framework/g_player.hpp"

namespace framework_tests {

class TEST_PROFILE : public VEX_GF::gPlayer {
public:
  explicit TEST_PROFILE(const std::wstring &name = std::wstring())
      : gPlayer(name) {}

  void load(const pugi::xml_node &element) override {
    gPlayer::load(element);
    stars = element.attribute("stars").as_int();
  }
  void save(pugi::xml_node &element) const override {
    gPlayer::save(element);
    element.append_attribute("stars") = stars;
  }
  void reserved_hook_one() override {}
  void reserved_hook_two() override {}

  int stars = 0;
};

inline std::unique_ptr<VEX_GF::gPlayer>
make_test_profile(const std::wstring &name) {
  return std::make_unique<TEST_PROFILE>(name);
}

} // namespace framework_tests
