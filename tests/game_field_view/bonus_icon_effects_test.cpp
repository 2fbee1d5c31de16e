// Rising inscriptions: their climb and fade on frame time, the points'
// print position, a missing font, total times of 0 and less, the shared
// font left as it was, and the icons' pictures given back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects_fixture.hpp"
#include "game/field_view/bonus_icon_effects.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;

// Both picture ids are read from the effect class itself, so the reference counts below follow
// whatever names it loads.
const std::string DESTRUCTION = BONUS_ICON_EFFECT::DESTRUCTION_PICTURE;
const std::string COMPLETION = BONUS_ICON_EFFECT::COMPLETION_PICTURE;

// Rise distance 60 and total time 1 s with 0.5 s frames: each update moves an effect halfway, 30
// px up and alpha 255 × 0.5 = 127, and the second update ends it.
struct BonusIconEffects : test::EFFECTS_FIXTURE {
  void SetUp() override {
    EFFECTS_FIXTURE::SetUp();
    host.config["fadeEffectDistance"] = 60.0f;
    host.config["fadeEffectTotalTime"] = 1.0f;
    host.frameTime = 0.5f;
  }
  // Hands out the fixture's digit font only under the score font's name; any other lookup gets
  // null.
  FONT_FINDER digits() {
    VEX::XC_FONT *font = &digits_font();
    return [font](const std::string &name) {
      return name == BONUS_ICON_EFFECT::SCORE_FONT ? font : nullptr;
    };
  }
  static FONT_FINDER no_fonts() {
    return [](const std::string &) -> VEX::XC_FONT * { return nullptr; };
  }
};

TEST_F(BonusIconEffects, RiseAndFadeOnFrameTimeThenGo) {
  BONUS_ICON_EFFECTS effects(host, digits());
  effects.add(BONUS_ICON_SCORE, 200.0f, 400.0f, 50);
  effects.add(BONUS_ICON_COMPLETION, 300.0f, 400.0f, 0);
  effects.update(123456); // the clock plays no part
  for (const auto &entry : effects.effects()) {
    // 400 − 60 × 0.5 = 370 for both effects, whatever value update was given.
    EXPECT_FLOAT_EQ(entry.second->current_y(), 370.0f);
    EXPECT_EQ(entry.second->color().a, 127);
  }
  effects.draw();
  const std::vector<DRAWN_SPRITE> quads = sprites();
  ASSERT_FALSE(quads.empty());
  // The completion icon, added last, is drawn last, at its risen y and half alpha.
  EXPECT_EQ(quads.back().id, COMPLETION);
  EXPECT_FLOAT_EQ(quads.back().y, 370.0f);
  EXPECT_EQ(quads.back().alpha, 127);
  // Shifting every effect leaves current_y at 370.
  effects.move_all(0.0f, -50.0f);
  EXPECT_FLOAT_EQ(effects.effects().at(2)->current_y(), 370.0f);
  effects.update(0);
  EXPECT_EQ(effects.count(), 0u) << "gone with a full second of frames";
}

TEST_F(BonusIconEffects, IdsAreTheFirstGap) {
  BONUS_ICON_EFFECTS effects(host, no_fonts());
  effects.add(BONUS_ICON_SCORE, 0, 0, 1);
  // The first effect takes id 1.
  EXPECT_EQ(effects.effects().begin()->first, 1);
  effects.update(0);
  effects.add(BONUS_ICON_SCORE, 0, 0, 2);
  effects.update(0); // the first ends
  ASSERT_EQ(effects.count(), 1u);
  EXPECT_EQ(effects.effects().begin()->first, 2);
  // Id 1 is free again while 2 still runs, so this effect takes 1 rather than 3.
  effects.add(BONUS_ICON_SCORE, 0, 0, 3);
  EXPECT_EQ(effects.effects().begin()->first, 1);
}

TEST_F(BonusIconEffects, PointsArePrintedCentredAndShiftedByTheirDigits) {
  // Points and the x shift text_shift gives them; 50000 falls back to 10.
  const std::vector<std::pair<int32_t, int32_t>> shifts = {
      {5, 10}, {50, 15}, {500, 25}, {5000, 35}, {50000, 10}};
  for (const auto &shift : shifts)
    EXPECT_EQ(BONUS_ICON_EFFECT::text_shift(shift.first), shift.second)
        << shift.first;

  VEX::XC_FONT &font = digits_font();
  // Colour and alignment are set beforehand so the checks after drawing show the effect puts the
  // shared font's settings back.
  font.set_color(0xFF102030u);
  font.alignment = VEX::HS_DR;
  BONUS_ICON_EFFECTS effects(host, digits());
  // Expected at x 200 + text_shift(500) = 225 (200.7 cut to 200), centred, at the risen y 370 with
  // alpha 127; the same text is printed by hand below with those settings.
  effects.add(BONUS_ICON_SCORE, 200.7f, 400.0f, 500);
  effects.update(0);
  effects.draw();
  const std::vector<DRAWN_SPRITE> printed = sprites();
  EXPECT_EQ(font.get_mesh()->get_vertex_color(0), 0xFF102030u);
  EXPECT_EQ(font.alignment, VEX::HS_DR);

  font.alignment = VEX::HS_MID;
  font.set_color(0x7FFFFFFFu);
  font.print(200 + 25, 370, "%i", 500);
  const std::vector<DRAWN_SPRITE> expected = sprites();
  // Three glyphs for "500".
  ASSERT_EQ(printed.size(), 3u);
  ASSERT_EQ(printed.size(), expected.size());
  for (size_t i = 0; i < printed.size(); ++i) {
    EXPECT_FLOAT_EQ(printed[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(printed[i].y, expected[i].y) << i;
    EXPECT_EQ(printed[i].alpha, 127);
  }
}

TEST_F(BonusIconEffects, WithoutItsFontAScoreStillRisesFadesAndEnds) {
  BONUS_ICON_EFFECTS effects(host, no_fonts());
  // With no font, the score draws nothing, yet its rise and its end run as usual.
  effects.add(BONUS_ICON_SCORE, 100.0f, 400.0f, 7);
  effects.update(0);
  EXPECT_FLOAT_EQ(effects.effects().at(1)->current_y(), 370.0f);
  effects.draw();
  EXPECT_TRUE(sprites().empty());
  effects.update(0);
  EXPECT_EQ(effects.count(), 0u);
}

// A total time of 0 or less would divide to infinity or never end.
TEST_F(BonusIconEffects, ATotalTimeOfZeroOrLessEndsAtTheFirstUpdate) {
  // Either total ends the effect at once: update reports it done at the full rise, 400 − 60 = 340,
  // with alpha 0, and the next pass removes it.
  for (const float total : {0.0f, -1.0f}) {
    host.config["fadeEffectTotalTime"] = total;
    host.frameTime = 0.016f;
    BONUS_ICON_EFFECTS effects(host, digits());
    effects.add(BONUS_ICON_SCORE, 100.0f, 400.0f, 5);
    BONUS_ICON_EFFECT &effect = *effects.effects().at(1);
    EXPECT_TRUE(effect.update()) << total;
    EXPECT_FLOAT_EQ(effect.current_y(), 340.0f);
    EXPECT_EQ(effect.color().a, 0);
    effects.update(0);
    EXPECT_EQ(effects.count(), 0u) << total;
  }
}

TEST_F(BonusIconEffects, IconsGiveTheirPicturesBack) {
  // Counts taken first, so the checks hold whatever the fixture already holds.
  const int32_t destruction = files.references(DESTRUCTION);
  const int32_t completion = files.references(COMPLETION);
  {
    BONUS_ICON_EFFECTS effects(host, no_fonts());
    effects.add(BONUS_ICON_DESTRUCTION, 0, 0, 0);
    effects.add(BONUS_ICON_COMPLETION, 0, 0, 0);
    // Each icon takes one reference to its picture, and clear gives both back.
    EXPECT_EQ(files.references(DESTRUCTION), destruction + 1);
    effects.clear();
    EXPECT_EQ(files.references(DESTRUCTION), destruction);
    EXPECT_EQ(files.references(COMPLETION), completion);
    effects.add(BONUS_ICON_DESTRUCTION, 0, 0, 0);
    effects.add(BONUS_ICON_COMPLETION, 0, 0, 0);
    // Two half-second updates end both icons, which gives their pictures back.
    effects.update(0);
    effects.update(0);
    EXPECT_EQ(files.references(COMPLETION), completion);
    // Left running, so the destructor at the end of the scope must give it back.
    effects.add(BONUS_ICON_COMPLETION, 0, 0, 0);
  }
  EXPECT_EQ(files.references(COMPLETION), completion);
}

TEST_F(BonusIconEffects, EveryConstructionReseedsTheGameGenerator) {
  // The first number from a generator seeded with the fixture's clock seed; constructing after a
  // reseed to 99 must bring the game generator back to that seed.
  const int32_t first = GAME_RANDOM(test::CLOCK_SEED)();
  game_random().seed(99);
  BONUS_ICON_EFFECTS effects(host, no_fonts());
  EXPECT_EQ(game_random()(), first);
}

} // namespace
} // namespace game
