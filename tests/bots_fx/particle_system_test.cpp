// The particle emitter with a seeded generator and fixed frame times: counts,
// life times, colours over a life, emitter shapes, the zero divisors and the
// one point-sprite draw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_particle_system.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

class ParticleSystem : public testing::Test {
protected:
  // n updates of dt seconds.
  void run(XC_PARTICLE_SYSTEM &system, float dt, int n) {
    // The frame time is a global, so it still holds the last dt after this returns.
    xcFRAME_DELTA = dt;
    for (int i = 0; i < n; ++i)
      system.update();
  }

  XS_RANDOM random{12345};
  XC_TEXTURE texture;
};

uint32_t mix(const XS_COLORF &a, const XS_COLORF &b) {
  // The halfway colour between two stops, packed as the particle's colour is.
  return ((a + b) * 0.5f).to_dword();
}

TEST_F(ParticleSystem, DefaultParticleFallsUnderGravity) {
  texture.size = XS_POINT(8, 16);
  XC_PARTICLE_SYSTEM system(&texture);
  system.emit_one();
  ASSERT_EQ(system.get_live_count(), 1);
  XS_PARTICLE &p = *system.live_particles();
  // The 8 by 16 texture gives a default size of 16, a velocity of 150 straight down the y axis,
  // and opaque white.
  EXPECT_EQ(p.size, 16.0f);
  EXPECT_EQ(p.velocity.x, 0.0f);
  EXPECT_EQ(p.velocity.y, 150.0f);
  EXPECT_EQ(p.color.get(), 0xFFFFFFFFu);

  system.stop();
  run(system, 1.0f / 60, 60);
  // Sixty steps of 1/60 s raise the y velocity by 140, so gravity adds 140 per second.
  EXPECT_NEAR(p.velocity.y, 290.0f, 0.01f);
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  // Sum of the velocities after each step over 60 steps.
  EXPECT_NEAR(p.y, (150.0f + 140.0f * 61 / 120) * 1.0f, 0.05f);
}

TEST_F(ParticleSystem, ColourRunsThroughStartMiddleAndEnd) {
  XC_PARTICLE_SYSTEM system(&texture);
  system.templ.lifetime = 1.0f;
  system.emit_one();
  XS_PARTICLE &p = *system.live_particles();
  const uint32_t expected[] = {mix(system.start_color, system.middle_color),
                               system.middle_color.to_dword(),
                               mix(system.middle_color, system.end_color),
                               system.end_color.to_dword()};
  EXPECT_EQ(system.end_color.to_dword(), 0x88FFF700u);
  // Four updates of 0.25 through a one-second life reach the quarter, half, three-quarter and end
  // colours.
  xcFRAME_DELTA = 0.25f;
  for (uint32_t colour : expected) {
    system.update();
    EXPECT_EQ(p.color.get(), colour) << "life " << p.life;
  }
}

TEST_F(ParticleSystem, ParticleLivesOneFramePastItsLife) {
  XC_PARTICLE_SYSTEM system(&texture);
  system.templ.lifetime = 0.5f;
  system.emit_one();
  system.stop();
  // Life 0.75, 0.5, 0.25, 0, -0.25: still there; gone on the sixth.
  run(system, 0.125f, 5);
  EXPECT_EQ(system.get_live_count(), 1);
  EXPECT_LT(system.live_particles()->life, 0.0f);
  // The sixth update removes the particle, and the live list is empty.
  run(system, 0.125f, 1);
  EXPECT_EQ(system.get_live_count(), 0);
  EXPECT_EQ(system.live_particles(), nullptr);
}

TEST_F(ParticleSystem, RateMakesAtMostOneParticlePerFrame) {
  XC_PARTICLE_SYSTEM system(&texture);
  // At 1000 per second and 1/60 s per frame the rate alone would give about 16 per frame, but ten
  // frames make only ten particles.
  system.set_rate(1000);
  system.start();
  run(system, 1.0f / 60, 10);
  EXPECT_EQ(system.get_live_count(), 10);

  XC_PARTICLE_SYSTEM slow(&texture);
  slow.set_rate(10); // one every 0.1 s: every fourth frame of 0.03 s
  slow.start();
  run(slow, 0.03f, 12);
  EXPECT_EQ(slow.get_live_count(), 3);
}

TEST_F(ParticleSystem, EmissionTimeAndMaximum) {
  XC_PARTICLE_SYSTEM timed(&texture);
  timed.set_rate(1000);
  // An emission time of 0 becomes 0.1 s; after it runs out, emitting is false and no time is left.
  timed.emit_for(0); // becomes 0.1 s: four frames of 0.03 s
  run(timed, 0.03f, 10);
  EXPECT_EQ(timed.get_live_count(), 4);
  EXPECT_FALSE(timed.emitting);
  EXPECT_EQ(timed.time_left, 0.0f);

  XC_PARTICLE_SYSTEM capped(&texture);
  capped.maximum = 3;
  capped.set_rate(1000);
  capped.start();
  // The rate and emit_one both stop at the maximum of 3, while a burst adds its four regardless.
  run(capped, 0.1f, 10);
  EXPECT_EQ(capped.get_live_count(), 3);
  capped.emit_one();
  EXPECT_EQ(capped.get_live_count(), 3);
  capped.burst(4); // bursts pass the maximum
  EXPECT_EQ(capped.get_live_count(), 7);

  XC_PARTICLE_SYSTEM off(&texture);
  // A system never started ignores the burst.
  off.burst(5);
  EXPECT_EQ(off.get_live_count(), 0);
}

TEST_F(ParticleSystem, EmitterShapesAndSpread) {
  XC_PARTICLE_SYSTEM system(&texture);
  // A 20 by 10 rectangle centred on (100, 50) gives x in [90, 110) and y in [45, 55), with x on
  // whole numbers.
  system.set_emitter_rect(100, 50, 20, 10);
  system.start();
  system.burst(50);
  for (XS_PARTICLE *p = system.live_particles(); p; p = p->following()) {
    EXPECT_GE(p->x, 90.0f);
    EXPECT_LT(p->x, 110.0f);
    EXPECT_GE(p->y, 45.0f);
    EXPECT_LT(p->y, 55.0f);
    EXPECT_EQ(p->x, std::floor(p->x));
    EXPECT_EQ(p->velocity.x, 0.0f); // no spread: along the base velocity
    EXPECT_EQ(p->velocity.y, 150.0f);
  }
  system.clear();
  EXPECT_EQ(system.get_live_count(), 0);

  system.set_emitter_disc(7, 9, 0);
  // A radius of 0 pins every particle to (7, 9). A spread of a quarter turn keeps the speed at 150
  // and the direction within an eighth of a turn either side of the base velocity.
  system.spread = 1.5707964f;
  system.burst(50);
  for (XS_PARTICLE *p = system.live_particles(); p; p = p->following()) {
    EXPECT_FLOAT_EQ(p->x, 7.0f);
    EXPECT_FLOAT_EQ(p->y, 9.0f);
    EXPECT_NEAR(std::hypot(p->velocity.x, p->velocity.y), 150.0f, 1e-3f);
    EXPECT_LE(std::fabs(std::atan2(p->velocity.x, p->velocity.y)),
              0.7853982f + 1e-5f);
  }
}

TEST_F(ParticleSystem, MovingTheEmitter) {
  XC_PARTICLE_SYSTEM system(&texture);
  system.set_emitter_rect(10, 10, 4, 6);
  // Moving sets the rectangle's centre to (100, 200) and keeps its 4 by 6 size.
  system.move_emitter(100, 200);
  EXPECT_EQ(system.emitter.x0, 98.0f);
  EXPECT_EQ(system.emitter.y0, 197.0f);
  EXPECT_EQ(system.emitter.x1, 102.0f);
  EXPECT_EQ(system.emitter.y1, 203.0f);

  system.set_emitter_disc(1, 2, 5);
  // Moving a disc sets its centre and keeps its radius.
  system.move_emitter(3, 4);
  EXPECT_EQ(system.emitter.x0, 3.0f);
  EXPECT_EQ(system.emitter.radius, 5.0f);

  XS_EMITTER_RECT shifted{1, 2, 0, 8, 0};
  shift_emitter_rect(shifted, 10, 20);
  EXPECT_EQ(shifted.x0, 11.0f);
  EXPECT_EQ(shifted.y0, 22.0f);
  EXPECT_EQ(shifted.x1, 0.0f);
  EXPECT_EQ(shifted.y1, 28.0f);

  system.start();
  // burst_at emits at the given point and leaves the disc emitter where it was.
  system.burst_at(3, 40, 50);
  EXPECT_EQ(system.live_particles()->x, 40.0f);
  EXPECT_EQ(system.live_particles()->y, 50.0f);
  EXPECT_EQ(system.emitter.x0, 3.0f);
  EXPECT_EQ(system.emitter.radius, 5.0f);
}

// A zero lifetime, a zero frame time and a zero rate never write NaN.
TEST_F(ParticleSystem, ZeroDivisorsLeaveParticlesFinite) {
  // A default-built system with a zero lifetime updated with a zero frame time meets 0 / 0, yet
  // the particle stays finite, takes the end colour and is gone one update later.
  XC_PARTICLE_SYSTEM bare; // every field zero
  bare.maximum = 10;
  bare.emit_one();
  bare.stop();
  ASSERT_EQ(bare.get_live_count(), 1);
  XS_PARTICLE &p = *bare.live_particles();
  xcFRAME_DELTA = 0; // 0 / 0 with a zero lifetime
  bare.update();
  EXPECT_FALSE(std::isnan(p.life));
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_EQ(p.color.get(), bare.end_color.to_dword());
  EXPECT_LT(p.life, 0.0f);
  bare.update();
  EXPECT_EQ(bare.get_live_count(), 0);

  XC_PARTICLE_SYSTEM stopped(&texture);
  // A zero rate makes nothing over five seconds of updates.
  stopped.set_rate(0);
  stopped.start();
  run(stopped, 0.5f, 10);
  EXPECT_EQ(stopped.get_live_count(), 0);
}

// The hooks run for every particle; the destructor is virtual.
struct COUNTING_SYSTEM : XC_PARTICLE_SYSTEM {
  COUNTING_SYSTEM(XC_TEXTURE *texture, int *destroyed)
      : XC_PARTICLE_SYSTEM(texture), destroyed(destroyed) {}
  ~COUNTING_SYSTEM() override { ++*destroyed; }
  // Each emitted particle is counted and tagged in its first user slot.
  void on_emit(XS_PARTICLE &p) override {
    ++emitted;
    p.user[0] = 7;
  }
  void on_particle_update(XS_PARTICLE &) override { ++updated; }
  int *destroyed;
  int emitted = 0, updated = 0;
};

TEST_F(ParticleSystem, HooksAndVirtualDestructor) {
  int destroyed = 0;
  std::unique_ptr<XC_PARTICLE_SYSTEM> system =
      std::make_unique<COUNTING_SYSTEM>(&texture, &destroyed);
  auto &counting = static_cast<COUNTING_SYSTEM &>(*system);
  system->start();
  system->burst(3);
  run(*system, 0.1f, 2);
  EXPECT_EQ(counting.emitted, 3);
  // Three particles over two updates give six hook calls.
  EXPECT_EQ(counting.updated, 6);
  EXPECT_EQ(system->live_particles()->user[0], 7);
  // Resetting through the base pointer runs the derived destructor.
  system.reset();
  EXPECT_EQ(destroyed, 1);
}

class ParticleDrawing : public RecordingRenderer {};

TEST_F(ParticleDrawing, LiveParticlesGoOutAsPointSprites) {
  XS_RANDOM random(1);
  XC_TEXTURE *sprite = renderer->create_blank_texture(4, 4);
  XC_PARTICLE_SYSTEM system(sprite);
  XS_TRANSFORM3 parent;
  parent.set_position(100, 0, 0);
  system.set_parent(&parent);
  system.set_emitter_disc(5, 6, 0);
  system.start();
  system.burst(3);
  device->forget();
  system.draw();
  // The three live particles go out in one point draw whose count is 3, with additive blending and
  // point sprites. The world matrix carries the parent's x position of 100.
  const auto points = device->calls_of(XS_DEVICE_CALL::DRAW_POINTS);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].a, 3);
  EXPECT_TRUE(renderer->get_state().additive());
  EXPECT_EQ(renderer->get_state().primitive(), uint32_t(PRIM_POINT_SPRITES));
  EXPECT_EQ(renderer->get_world().m[3][0], 100.0f);
}

} // namespace
} // namespace VEX
