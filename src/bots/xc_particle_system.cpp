/*
 * Runs a particle emitter whose particles are heap-allocated copies of a template, kept in a
 * doubly linked live list. make_particle places each new particle in the emitter rectangle or disc
 * and turns the base velocity by a random angle. update ages and moves live particles, moves those
 * with negative life to a dead list freed in the same call, emits at most one particle per period
 * while emitting, and counts down a timed emission. draw hands the live list to the renderer under
 * the parent's world transform.
 */
#include "bots/xc_particle_system.hpp"

#include <cmath>
#include <limits>

#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {

namespace {

constexpr float TWO_PI = 6.2831855f;

// Alpha blend plus additive, point filter; textured point sprites.
const XS_RENDER_STATE PARTICLE_STATE(0x16, 0x34, 0x00);

float random_float(float lo, float hi) {
  // Without a current random source the low bound is returned, so placement and spread become
  // fixed.
  return XS_RANDOM::current ? XS_RANDOM::current->range_float(lo, hi) : lo;
}

int32_t random_int(int32_t lo, int32_t hi) {
  return XS_RANDOM::current ? XS_RANDOM::current->range(lo, hi) : lo;
}

void free_list(XS_PARTICLE *&head) {
  while (head) {
    XS_PARTICLE *next = head->following();
    delete head;
    head = next;
  }
}

} // namespace

void shift_emitter_rect(XS_EMITTER_RECT &emitter, float dx, float dy) {
  emitter.x0 += dx;
  emitter.y0 += dy;
  // make_particle reads an x1 of 0 as a disc, so a zero corner stays 0 and the disc shape survives
  // the shift.
  if (emitter.x1 != 0)
    emitter.x1 += dx;
  if (emitter.y1 != 0)
    emitter.y1 += dy;
}

XC_PARTICLE_SYSTEM::XC_PARTICLE_SYSTEM(XC_TEXTURE *given,
                                       const XS_PARTICLE_SETTINGS *settings)
    : maximum(8096), gravity(0, 140, 0), base_velocity(0, 150, 0),
      start_color(0xFFFFFFFFu), middle_color(0xFF00FF00u),
      end_color(0x88FFF700u), render_state(PARTICLE_STATE), rate(1), period(1),
      texture(given), texture_height(given ? given->size.y : 0) {
  if (settings) {
    templ.x = settings->position.x;
    templ.y = settings->position.y;
    templ.z = settings->position.z;
    templ.size = settings->point_size;
    templ.color = settings->color;
    templ.life = settings->life;
    templ.lifetime = settings->lifetime;
    templ.velocity = settings->velocity;
    for (int i = 0; i < 3; ++i)
      templ.user[i] = settings->user[i];
  } else {
    templ.size = float(texture_height);
    templ.color = XS_COLOR(start_color.to_dword());
    templ.life = 1;
    templ.lifetime = 2;
    templ.velocity = base_velocity;
  }
}

XC_PARTICLE_SYSTEM::XC_PARTICLE_SYSTEM() {
  templ.size = 0;
  templ.life = 0;
  templ.lifetime = 0;
}

XC_PARTICLE_SYSTEM::~XC_PARTICLE_SYSTEM() {
  clear();
}

void XC_PARTICLE_SYSTEM::clear() {
  free_list(live);
  free_list(dead);
  live_count = 0;
}

void XC_PARTICLE_SYSTEM::start() {
  emitting = true;
  // time_left 0 means no limit; update counts down only a nonzero value.
  time_left = 0;
}

void XC_PARTICLE_SYSTEM::emit_for(float seconds) {
  emitting = true;
  // A non-positive duration becomes 0.1 s, because 0 would mean emitting for ever.
  time_left = seconds > 0 ? seconds : 0.1f;
}

void XC_PARTICLE_SYSTEM::set_rate(float per_second) {
  rate = per_second;
  // A non-positive rate gives an infinite period, which since_last never reaches, so update emits
  // nothing on its own.
  period = per_second > 0 ? 1.0f / per_second
                          : std::numeric_limits<float>::infinity();
}

void XC_PARTICLE_SYSTEM::set_emitter_rect(float x, float y, float width,
                                          float height) {
  emitter.x0 = x - width / 2;
  emitter.y0 = y - height / 2;
  emitter.x1 = x + width / 2;
  emitter.y1 = y + height / 2;
  emitter.radius = 0;
}

void XC_PARTICLE_SYSTEM::set_emitter_disc(float x, float y, float radius) {
  emitter.x0 = x;
  emitter.y0 = y;
  emitter.x1 = emitter.y1 = 0;
  emitter.radius = radius;
}

void XC_PARTICLE_SYSTEM::move_emitter(float x, float y) {
  // A rectangle is re-centred keeping its size: x0 10, x1 30 moved to x 100 becomes 90..110.
  // Otherwise the centre moves and the radius stays.
  if (emitter.x1 != 0 && emitter.y1 != 0) {
    set_emitter_rect(x, y, emitter.x1 - emitter.x0, emitter.y1 - emitter.y0);
    return;
  }
  emitter.x0 = x;
  emitter.y0 = y;
  emitter.x1 = emitter.y1 = 0;
}

void XC_PARTICLE_SYSTEM::set_texture(XC_TEXTURE *given) {
  texture = given;
  texture_height = given ? given->size.y : 0;
}

void XC_PARTICLE_SYSTEM::emit_one() {
  emitting = true;
  if (live_count < maximum)
    make_particle();
}

void XC_PARTICLE_SYSTEM::burst(int32_t count) {
  // Particles are made only while emitting is already set.
  for (int32_t i = 0; i < count; ++i)
    if (emitting)
      make_particle();
}

void XC_PARTICLE_SYSTEM::burst_at(int32_t count, int32_t x, int32_t y) {
  const XS_EMITTER_RECT saved = emitter;
  // A disc of radius 0 at (x, y) starts every particle of the burst exactly there; the previous
  // emitter returns afterwards.
  emitter = XS_EMITTER_RECT{float(x), float(y), 0, 0, 0};
  burst(count);
  emitter = saved;
}

void XC_PARTICLE_SYSTEM::make_particle() {
  auto *particle = new XS_PARTICLE(templ);
  particle->next = nullptr;
  particle->previous = nullptr;
  particle->color = XS_COLOR(start_color.to_dword());

  // Radius and angle are each drawn uniformly, which puts more particles near the centre than near
  // the rim.
  if (emitter.x1 == 0) {
    const float r = random_float(0, emitter.radius);
    const float a = random_float(0, TWO_PI);
    particle->x = emitter.x0 + r * std::cos(a);
    particle->y = emitter.y0 + r * std::sin(a);
  } else {
    particle->x = float(random_int(int32_t(emitter.x0), int32_t(emitter.x1)));
    particle->y = float(random_int(int32_t(emitter.y0), int32_t(emitter.y1)));
  }

  // Turned by half the spread, then back by a random part of it: uniform
  // within plus or minus half the spread around the base velocity.
  const float turn = spread / 2 - random_float(0, spread);
  const float c = std::cos(turn), s = std::sin(turn);
  // A 2D rotation of base_velocity by turn; z keeps the template's value.
  particle->velocity.x = base_velocity.x * c - base_velocity.y * s;
  particle->velocity.y = base_velocity.x * s + base_velocity.y * c;

  on_emit(*particle);
  // Linked in at the head only after on_emit, so that hook can still change the particle.
  particle->next = live;
  if (live)
    live->previous = particle;
  live = particle;
  ++live_count;
}

void XC_PARTICLE_SYSTEM::step_particle(XS_PARTICLE &p, float dt) {
  if (p.lifetime > 0) {
    // life falls toward 0 over lifetime seconds: with lifetime 2 and a 0.5 s frame, 1 becomes
    // 0.75.
    p.life -= dt / p.lifetime;
  } else {
    // No lifetime to divide by: the particle ends now.
    p.life = -1;
  }
  const float life = p.lifetime > 0 ? p.life : 0;
  // The colour goes from start to middle over the first half of life and from middle to end over
  // the second: life 0.75 is halfway from start to middle, life 0.25 halfway from middle to end.
  const XS_COLORF color =
      life <= 0.5f
          ? middle_color + (end_color - middle_color) * (1 - 2 * life)
          : start_color + (middle_color - start_color) * (2 * (1 - life));
  p.color = XS_COLOR(color.to_dword());
  p.velocity += gravity * dt;
  p.x += p.velocity.x * dt;
  p.y += p.velocity.y * dt;
  p.z += p.velocity.z * dt;
  on_particle_update(p);
}

void XC_PARTICLE_SYSTEM::update() {
  const float dt = xcFRAME_DELTA;
  for (XS_PARTICLE *p = live; p;) {
    // next is read first because p may be relinked into the dead list.
    XS_PARTICLE *next = p->following();
    // A particle is unlinked only on the update after its life went below 0; at exactly 0 it is
    // stepped once more.
    if (p->life < 0) {
      if (p->previous)
        p->previous->next = next;
      else
        live = next;
      if (next)
        next->previous = p->previous;
      --live_count;
      p->previous = nullptr;
      p->next = dead;
      dead = p;
    } else {
      step_particle(*p, dt);
    }
    p = next;
  }

  since_last += dt;
  // At most one particle per update, however far since_last has run past period, and since_last
  // then restarts at 0.
  if (emitting && live_count < maximum && since_last >= period) {
    make_particle();
    since_last = 0;
  }

  free_list(dead);

  if (time_left != 0) {
    time_left -= dt;
    if (time_left <= 0) {
      emitting = false;
      time_left = 0;
    }
  }
}

void XC_PARTICLE_SYSTEM::draw() {
  XC_RENDERER *renderer = XC_RENDERER::instance;
  if (!renderer)
    return;
  const XS_TRANSFORM3 world =
      parent_transform ? parent_transform->world() : XS_TRANSFORM3();
  renderer->set_world(&world);
  renderer->draw_point_sprites(live, texture, &render_state);
}

} // namespace VEX
