// Bursts and explosions: ids, the particles' random set-up and flight, the
// explosion's frame timing, moving and giving the pictures back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "effects_fixture.hpp"
#include "game/field_view/effect_container.hpp"
#include "game/field_view/game_effects.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;

// The two particle pictures as the effect class names them; ELEMENTS is the atlas whose reference
// count the explosion test below reads.
const std::string COIN = GAME_EFFECT::COIN_PICTURE;
const std::string STAR = GAME_EFFECT::STAR_PICTURE;
const std::string ELEMENTS = "graphics/main game_elements_atlas.png";

// drawn() draws every running effect and returns the quads that draw produced, so a test sees
// exactly one frame.
struct GameEffects : test::EFFECTS_FIXTURE {
  // The drawn quads of the effects.
  std::vector<DRAWN_SPRITE> drawn(GAME_EFFECTS &effects) {
    effects.draw();
    return sprites();
  }
};

TEST(EffectIds, AreTheSmallestFreeFromOne) {
  // Each case pairs the ids in use with the expected new id: nothing used gives 1, {1, 2, 4} fills
  // the gap with 3, {2, 3} gives 1, and {1, 2, 3} has no gap so gives 4.
  const std::vector<std::pair<std::vector<int32_t>, int32_t>> cases = {
      {{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}};
  for (const auto &c : cases) {
    std::map<int32_t, int32_t> used;
    for (const int32_t id : c.first)
      used[id] = 0;
    EXPECT_EQ(smallest_free_id(used), c.second) << c.first.size();
  }
}

TEST_F(GameEffects, FinishedEffectsFreeTheirIdsForTheNextAdd) {
  host.config["explosionAnimationFrameTime"] = 0.05f;
  GAME_EFFECTS effects(host);
  // The explosion takes id 1 and the coin and star 2 and 3; the update at 1000 starts the
  // explosion's 50 ms frames, so it has finished well before 1500.
  effects.add(EFFECT_EXPLOSION, 10, 10);
  effects.update(1000);
  effects.add(EFFECT_COIN, 20, 20);
  effects.add(EFFECT_STAR, 30, 30);
  for (int32_t now = 1000; now <= 1500; now += 50)
    effects.update(now);
  ASSERT_EQ(effects.count(), 2u);
  // With id 1 freed the smallest key left is 2, and the next add takes 1 again, which puts it
  // first in the ordered map.
  EXPECT_EQ(effects.effects().begin()->first, 2);
  effects.add(EFFECT_EXPLOSION, 40, 40);
  EXPECT_EQ(effects.effects().begin()->first, 1);
  EXPECT_EQ(effects.effects().begin()->second->kind(), EFFECT_EXPLOSION);
}

// Each particle's draws come in a fixed order from the game's generator,
// which the container reseeded from its clock.
TEST_F(GameEffects, BurstParticlesDrawTheirRangesInOrder) {
  GAME_EFFECTS effects(host);
  effects.add(EFFECT_COIN, 100.0f, 200.0f);
  // A generator seeded like the container's clock replays the same values, read per particle in
  // the order x, y, scale, sideways speed, vertical speed, delay.
  GAME_RANDOM replay(test::CLOCK_SEED);
  const GAME_EFFECT &burst = *effects.effects().at(1);
  ASSERT_EQ(burst.particles().size(), 9u);
  for (const auto &entry : burst.particles()) {
    const EFFECT_PARTICLE &p = *entry.second;
    SCOPED_TRACE(entry.first);
    EXPECT_EQ(p.position().x, 100.0f + float(replay() % 10 - 5));
    EXPECT_EQ(p.position().y, 200.0f + float(replay() % 10 - 5));
    EXPECT_EQ(p.scale(), float(100 - replay() % 25) / 100.0f);
    EXPECT_EQ(p.sideways_speed(), float(replay() % 20 + 10));
    EXPECT_EQ(p.vertical_speed(), float(-100 - replay() % 60));
    EXPECT_EQ(p.delay(), replay() % 250);
    // The direction follows the particle's key alone: keys below 5 drift left, key 5 goes straight
    // up, higher keys drift right.
    EXPECT_EQ(p.direction(), entry.first < 5 ? -1 : entry.first == 5 ? 0 : 1);
    EXPECT_FALSE(p.started());
  }
  // Over many bursts every value stays in its range.
  for (int32_t n = 0; n < 40; ++n)
    effects.add(EFFECT_STAR, 0.0f, 0.0f);
  for (const auto &effect : effects.effects())
    for (const auto &entry : effect.second->particles()) {
      const EFFECT_PARTICLE &p = *entry.second;
      const float x = p.position().x - effect.second->x();
      const float y = p.position().y - effect.second->y();
      // The ranges follow from the modulo draws: x and y from -5 to 4, scale (100 - 0..24) / 100
      // from 0.76 to 1.0, sideways speed 10 to 29, vertical speed -100 to -159, delay 0 to 249 ms.
      EXPECT_TRUE(x >= -5 && x <= 4 && y >= -5 && y <= 4) << x << "," << y;
      EXPECT_TRUE(p.scale() >= 0.76f && p.scale() <= 1.0f) << p.scale();
      EXPECT_TRUE(p.sideways_speed() >= 10 && p.sideways_speed() <= 29);
      EXPECT_TRUE(p.vertical_speed() <= -100 && p.vertical_speed() >= -159);
      EXPECT_TRUE(p.delay() >= 0 && p.delay() <= 249);
    }
}

TEST_F(GameEffects, ParticlesAreDrawnOnceTheirDelayPassedAndDriftByIndex) {
  host.frameTime = 0.016f;
  GAME_EFFECTS effects(host);
  effects.add(EFFECT_COIN, 300.0f, 300.0f);
  const GAME_EFFECT &burst = *effects.effects().at(1);
  std::map<int32_t, float> startX, delay;
  for (const auto &entry : burst.particles()) {
    startX[entry.first] = entry.second->position().x;
    delay[entry.first] = float(entry.second->delay());
  }
  // The first update at 1000 fixes the time each delay counts from; a particle with a 100 ms delay
  // first shows at 1112, the first 16 ms step beyond 1100.
  for (int32_t now = 1000; now <= 1400; now += 16) {
    effects.update(now);
    size_t due = 0;
    for (const auto &entry : delay)
      due += float(now) > 1000.0f + entry.second ? 1 : 0;
    const std::vector<DRAWN_SPRITE> quads = drawn(effects);
    ASSERT_EQ(quads.size(), due) << now;
    for (const DRAWN_SPRITE &quad : quads)
      EXPECT_EQ(quad.id, COIN);
  }
  for (const auto &entry : burst.particles()) {
    const float moved = entry.second->position().x - startX[entry.first];
    if (entry.first < 5)
      EXPECT_LT(moved, 0.0f) << entry.first;
    else if (entry.first == 5)
      EXPECT_EQ(moved, 0.0f);
    else
      EXPECT_GT(moved, 0.0f) << entry.first;
  }
}

TEST_F(GameEffects, AParticleFliesUnderGravityAndFadesInItsSecondHalf) {
  host.frameTime = 0.1f;
  EFFECT_PARTICLE particle;
  // A particle set up alone; its first update below is its creation time, and one step of 0.1 s is
  // applied per started update.
  particle.setup(5, EFFECT_COIN, 50.0f, 50.0f, 1.0f);
  const float y0 = particle.position().y;
  const float vy0 = particle.vertical_speed();
  const int32_t created = 2000;
  EXPECT_FALSE(particle.update(created, host));
  EXPECT_FALSE(particle.update(created + particle.delay(), host));
  EXPECT_FALSE(particle.started()) << "starts strictly after the delay";
  EXPECT_EQ(particle.position().y, y0);
  const int32_t start = created + particle.delay() + 1;
  EXPECT_FALSE(particle.update(start, host));
  EXPECT_TRUE(particle.started());
  EXPECT_FLOAT_EQ(particle.position().y, y0 + vy0 * 0.1f);
  // Gravity adds 18 to the vertical speed per 0.1 s step, that is 180 per second, after moving by
  // the old speed.
  EXPECT_FLOAT_EQ(particle.vertical_speed(), vy0 + 18.0f);
  EXPECT_FALSE(particle.update(start + 500, host));
  EXPECT_EQ(particle.color().a, 255);
  EXPECT_FALSE(particle.update(start + 750, host));
  // The fade runs over the second half of the 1000 ms flight: at 750 ms, halfway through it, alpha
  // is 255 / 2 rounded down to 127, and at 1000 ms update reports the particle done.
  EXPECT_EQ(particle.color().a, 127);
  EXPECT_FALSE(particle.update(start + 999, host));
  EXPECT_TRUE(particle.update(start + 1000, host));
}

TEST_F(GameEffects, AnExplosionStepsFromTheUpdateThatShowedTheLastFrame) {
  host.config["explosionAnimationFrameTime"] = 0.05f;
  GAME_EFFECTS effects(host);
  effects.add(EFFECT_EXPLOSION, 120.0f, 80.0f);
  const GAME_EFFECT &explosion = *effects.effects().at(1);
  // No step is scheduled until the first update, which shows frame 1 and schedules the next step
  // 50 ms later at 1050.
  EXPECT_EQ(explosion.next_step_time(), 0);
  std::vector<int32_t> firstShown(11, 0);
  firstShown[1] = 1000;
  int32_t now = 1000;
  for (; effects.count() == 1; now += 16) {
    effects.update(now);
    if (now == 1000) {
      EXPECT_EQ(explosion.next_step_time(), 1050);
    }
    if (effects.count() == 0)
      break;
    const int32_t frame = explosion.current_frame();
    if (firstShown[size_t(frame)] == 0)
      firstShown[size_t(frame)] = now;
    const std::vector<DRAWN_SPRITE> quads = drawn(effects);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].id, test::explosion_id(frame));
    EXPECT_EQ(quads[0].alpha, 255);
    EXPECT_FLOAT_EQ(quads[0].x, 120.0f);
  }
  // Updates come every 16 ms, so the step due at 1050 happens at 1064; the next is due 50 ms after
  // that update, at 1114, and happens at 1128, so the lateness adds up frame by frame.
  EXPECT_EQ(firstShown[2], 1064);
  EXPECT_EQ(firstShown[3], 1128); // the first update at or after 1114
  for (int32_t frame = 3; frame <= 9; ++frame)
    EXPECT_GE(firstShown[size_t(frame)], firstShown[size_t(frame - 1)] + 50);
  EXPECT_GE(now, firstShown[9] + 50) << "gone at the step after frame 9";
  // Frame 9's step removes the explosion, at the first update at least 50 ms after frame 9 showed,
  // hence under 66 ms.
  EXPECT_LT(now, firstShown[9] + 66);
}

TEST_F(GameEffects, MovingShiftsRunningBurstsAndExplosions) {
  host.frameTime = 0.0f;
  GAME_EFFECTS effects(host);
  effects.add(EFFECT_COIN, 100.0f, 100.0f);
  effects.add(EFFECT_EXPLOSION, 200.0f, 200.0f);
  // With no frame time nothing moves; by 1300 every delay of at most 249 ms has passed, so all
  // nine coin particles and the explosion's frame are drawn, ten quads.
  effects.update(1000);
  effects.update(1300); // every particle has started, none has moved
  const std::vector<DRAWN_SPRITE> before = drawn(effects);
  effects.move_all(7.0f, -40.0f);
  const std::vector<DRAWN_SPRITE> after = drawn(effects);
  ASSERT_EQ(before.size(), 10u);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_FLOAT_EQ(after[i].x, before[i].x + 7.0f) << i;
    EXPECT_FLOAT_EQ(after[i].y, before[i].y - 40.0f) << i;
  }
  // Moving shifts what is drawn but not the point the explosion was added at.
  EXPECT_EQ(effects.effects().at(2)->x(), 200.0f) << "the start point stays";
}

TEST_F(GameEffects, EveryPictureReferenceIsGivenBack) {
  const int32_t coin = files.references(COIN);
  const int32_t star = files.references(STAR);
  const int32_t elements = files.references(ELEMENTS);
  {
    GAME_EFFECTS effects(host);
    effects.add(EFFECT_COIN, 0, 0);
    effects.add(EFFECT_STAR, 0, 0);
    effects.add(EFFECT_EXPLOSION, 0, 0);
    // Adding the three effects takes nine references to the atlas; clear must give back every
    // picture reference at once.
    EXPECT_EQ(files.references(ELEMENTS), elements + 9);
    effects.clear();
    EXPECT_EQ(effects.count(), 0u);
    EXPECT_EQ(files.references(COIN), coin);
    EXPECT_EQ(files.references(STAR), star);
    EXPECT_EQ(files.references(ELEMENTS), elements);
    effects.clear();
    effects.update(5000);
    // Effects still running when the container is destroyed give back their references too, as the
    // counts after the block show.
    effects.add(EFFECT_COIN, 0, 0);
    effects.add(EFFECT_EXPLOSION, 0, 0);
  }
  EXPECT_EQ(files.references(COIN), coin);
  EXPECT_EQ(files.references(ELEMENTS), elements);
}

TEST_F(GameEffects, EveryConstructionReseedsTheGameGenerator) {
  GAME_RANDOM fromClock(test::CLOCK_SEED);
  const int32_t first = fromClock();
  // Seeding with 99 would change the next value; each construction resets the generator to the
  // clock seed, so both containers leave the same first value.
  game_random().seed(99);
  GAME_EFFECTS one(host);
  EXPECT_EQ(game_random()(), first);
  GAME_EFFECTS two(host);
  EXPECT_EQ(game_random()(), first);
}

} // namespace
} // namespace game
