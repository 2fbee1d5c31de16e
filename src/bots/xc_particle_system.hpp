// A point-sprite particle emitter: particles are made at a rate (or in
// bursts) from a rectangle or a disc, fall under gravity, fade through three
// colours over their lifetime and are drawn in one point-sprite call.
//
// Time advances by xcFRAME_DELTA; positions and sizes draw from
// XS_RANDOM::current (nothing random happens without one: particles then
// leave from the emitter's first corner along the base velocity). Derived
// classes hook the making and the per-frame step of each particle. The
// system owns its particles; the texture and the parent transform belong to
// others and must outlive it. Main thread only.
//
// A zero or negative lifetime never divides: such a particle dies on the
// frame after it was made, showing the end colour. A rate of 0 or less stops
// the rate emission rather than making an infinite period.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_colorf.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "bots/xs_particle.hpp"
#include "platform/xs_render_state.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_PARTICLE_SYSTEM {
public:
  // The defaults: 8096 at most, gravity (0, 140, 0), base velocity
  // (0, 150, 0), white to green to a faded yellow. Without settings the
  // template is a particle at (0, 0, 0) of the texture's height in size, the
  // start colour, life 1, 2 seconds, moving at the base velocity.
  explicit XC_PARTICLE_SYSTEM(XC_TEXTURE *texture,
                              const XS_PARTICLE_SETTINGS *settings = nullptr);
  // Every field zero or empty (the template's colour opaque white); usable
  // once the fields are set.
  XC_PARTICLE_SYSTEM();
  XC_PARTICLE_SYSTEM(const XC_PARTICLE_SYSTEM &) = delete;
  XC_PARTICLE_SYSTEM &operator=(const XC_PARTICLE_SYSTEM &) = delete;
  virtual ~XC_PARTICLE_SYSTEM();

  virtual void update();
  void draw();

  void start();
  void stop() { emitting = false; }
  // 0 seconds or less emit for 0.1 seconds.
  void emit_for(float seconds);
  void set_rate(float per_second);
  void set_emitter_rect(float x, float y, float width, float height);
  void set_emitter_disc(float x, float y, float radius);
  // A rectangle (x1 and y1 both non-zero) is centred on (x, y) keeping its
  // size; anything else becomes the point (x, y), its radius kept.
  void move_emitter(float x, float y);
  // The template's point size stays.
  void set_texture(XC_TEXTURE *texture);
  void set_parent(XS_TRANSFORM3 *transform) { parent_transform = transform; }
  XS_TRANSFORM3 *parent() const { return parent_transform; }
  // Switches emitting on, then makes one particle unless at the maximum.
  void emit_one();
  // Makes count particles while emitting is on; the maximum does not apply.
  void burst(int32_t count);
  // burst from the point (x, y); the emitter is put back afterwards.
  void burst_at(int32_t count, int32_t x, int32_t y);
  void clear();

  int32_t get_live_count() const { return live_count; }
  XS_PARTICLE *live_particles() const { return live; }

  int32_t maximum = 0;
  XS_VECTOR3 gravity;
  XS_VECTOR3 base_velocity;
  float spread = 0; // radians
  XS_COLORF start_color;
  XS_COLORF middle_color;
  XS_COLORF end_color;
  XS_RENDER_STATE render_state;
  XS_PARTICLE templ;
  // Seconds of emission left; 0 is no limit.
  float time_left = 0;
  bool emitting = false;
  float rate = 0;
  float period = 0;
  float since_last = 0;
  XC_TEXTURE *texture = nullptr;
  int32_t texture_height = 0;
  XS_EMITTER_RECT emitter;

protected:
  virtual void on_emit(XS_PARTICLE &particle) {}
  virtual void on_particle_update(XS_PARTICLE &particle) {}

private:
  void make_particle();
  void step_particle(XS_PARTICLE &particle, float dt);

  int32_t live_count = 0;
  XS_PARTICLE *live = nullptr;
  XS_PARTICLE *dead = nullptr;
  XS_TRANSFORM3 *parent_transform = nullptr;
};

} // namespace VEX
