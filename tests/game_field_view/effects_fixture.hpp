// The effects' and the debug grid's pictures added to the synthetic data
// folder (explosion frames in the element atlas, the burst, icon and line
// pictures whole), the game's generator seeded from a fixed clock, and a
// font of digits on a blank page for the texts they print.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "field_view_support/field_view_fixture.hpp"
#include "game/field/game_random.hpp"

namespace game {
namespace test {

constexpr uint32_t CLOCK_SEED = 1234;

inline std::string explosion_id(int32_t frame) {
  return "main_animations_explosion_" + std::to_string(frame);
}

class EFFECTS_FIXTURE : public field_view_test::FIELD_VIEW_FIXTURE {
protected:
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    previousSource_ =
        GAME_RANDOM::set_seed_source([]() -> uint32_t { return CLOCK_SEED; });
    for (int32_t frame = 1; frame <= 9; ++frame)
      files.elements.add(explosion_id(frame), 80, 80);
    for (const char *picture : {"graphics/main/interface coin.png",
                                "graphics/main/interface star.png",
                                "graphics/main/interface destruction_icon.png",
                                "graphics/main/interface completion_icon.png",
                                "graphics/gui white_pixel.png"})
      files.pictures.emplace(
          picture,
          field_view_test::SYNTHETIC_ATLAS::whole_picture(picture, 32, 32));
    mount();
  }
  void TearDown() override { GAME_RANDOM::set_seed_source(previousSource_); }

  // Glyphs '0' to '9', 10 px apart, 20 px lines.
  VEX::XC_FONT &digits_font() {
    if (font_)
      return *font_;
    std::string description =
        "<font><common lineHeight=\"20\"/><chars count=\"10\">";
    for (int32_t digit = 0; digit < 10; ++digit)
      description += "<char id=\"" + std::to_string('0' + digit) + "\" x=\"" +
                     std::to_string(digit * 10) +
                     "\" y=\"0\" width=\"9\" height=\"12\" xadvance=\"10\"/>";
    description += "</chars></font>";
    EXPECT_TRUE(fontDocument_.load_string(description.c_str()));
    font_ = std::make_unique<VEX::XC_FONT>(
        fontDocument_.child("font"), renderer->create_blank_texture(128, 16),
        0);
    return *font_;
  }

private:
  GAME_RANDOM::SEED_SOURCE previousSource_ = nullptr;
  pugi::xml_document fontDocument_;
  std::unique_ptr<VEX::XC_FONT> font_;
};

} // namespace test
} // namespace game
