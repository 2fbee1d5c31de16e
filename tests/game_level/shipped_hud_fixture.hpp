// The level's HUD over the built data: the shipped configuration, texts and
// fonts, with a host that hands them to the windows as the scene does.
#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "game/level/hud/level_hud_host.hpp"
#include "platform/xc_input.hpp"
#include "resources/game_config.hpp"
#include "resources/shipped_data_fixture.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace game {
namespace test {

// The host of the shipped data: the fixture's configuration store and texts.
class SHIPPED_HUD_HOST : public LEVEL_HUD_HOST {
public:
  SHIPPED_HUD_HOST(const VEX::GAME_CONFIG &config,
                   const VEX::XC_STRING_TABLE &strings)
      : LEVEL_HUD_HOST(&strings), config(config) {}
  int32_t config_int(const std::string &key) const override {
    return config.get_int(key);
  }
  float config_float(const std::string &key) const override {
    return config.get_float(key);
  }
  void play_sound(const std::string &, bool, float, float) override {}

private:
  const VEX::GAME_CONFIG &config;
};

class SHIPPED_HUD_FIXTURE : public resource_tests::SHIPPED_DATA_FIXTURE {
protected:
  void SetUp() override {
    SHIPPED_DATA_FIXTURE::SetUp();
    if (HasFatalFailure())
      return;
    pugi::xml_document *table = manager->get_xml("xml strings.xml");
    ASSERT_NE(table, nullptr);
    strings.load(table);
    manager->release_xml(table);
  }

  // The widgets read the pointer through it.
  VEX::XC_INPUT input;
  VEX::XC_STRING_TABLE strings;
  SHIPPED_HUD_HOST host{config, strings};
};

} // namespace test
} // namespace game
