// A sprite whose texture is a sheet of equal cells in a grid: it shows one
// cell at a time and steps through the frames at a rate, after an optional
// start delay, once, looping or bouncing (ping-pong), optionally mirrored.
// Offered by the framework; the game itself builds none.
//
// The cells are numbered row by row from the upper left. `reverese` (spelled
// so in the data) set means playing starts at the first frame, cleared at
// the last; it also picks the rules at the ends (see update). A grid side or
// a frame count below 1 counts as 1. The frame time is xcFRAME_DELTA.
//
// Animation XML: the sprite node with a child ANIMATION whose attributes,
// each optional, are loop, flip, ping_pong, reverese (flags), grid
// ("columns rows"), frames and fps (both read as whole numbers).
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "resources/g_sprite.hpp"

namespace VEX_GF {

class G_ANIMATION : public G_SPRITE {
public:
  // The sprite, then the defaults (init_defaults).
  G_ANIMATION();
  explicit G_ANIMATION(const std::string &file);
  // The defaults, then load_xml of the node.
  explicit G_ANIMATION(const pugi::xml_node &node);
  // Every member but the delay, which starts at 0.
  G_ANIMATION(const G_ANIMATION &other) = default;
  // Every member but the delay, which keeps its value.
  G_ANIMATION &operator=(const G_ANIMATION &other) = default;
  ~G_ANIMATION() override;

  // The sprite's picture, then the grid again for its size.
  void load_texture() override;
  // The sprite's elements, then ANIMATION; 0 when there is none.
  int32_t load_xml(const pugi::xml_node &node) override;

  // Cell size 1 / columns x 1 / rows; the quad one cell of the bound texture
  // (the default texture while there is no picture).
  void set_grid(int32_t columns, int32_t rows);
  using G_SPRITE::set_frame;
  // Shows frame index mod frame count (the sign of the index kept).
  void set_frame(int32_t index);
  // Starts at the first (or, with reverese cleared, the last) frame after
  // delay seconds; the step keeps its direction.
  void play(float delay);
  // One frame of playing: 1 when a frame was shown, else 0.
  int32_t update();
  // Wrap both ways, grid 1 x 1, 1 frame at 1 per second, step +1, frame 0,
  // loop and reverese on, flip and ping-pong off, stopped, no delay.
  void init_defaults();
  void stop() { playing = false; }
  // Goes on where it stopped.
  void resume() { playing = true; }

  void set_loop(bool on) { loop = on; }
  void set_flip(bool on) { flip = on; }
  void set_ping_pong(bool on) { ping_pong = on; }
  void set_reverese(bool on) { reverese = on; }
  void set_frame_count(int32_t count) { frame_count = count < 1 ? 1 : count; }
  void set_fps(float frames_per_second) { fps = frames_per_second; }

  bool is_playing() const { return playing; }
  int32_t get_frame() const { return frame; }
  int32_t get_frame_count() const { return frame_count; }
  int32_t get_step() const { return step; }
  float get_fps() const { return fps; }
  VEX::XS_POINT get_grid() const { return grid; }
  bool is_flipped() const { return flip; }
  bool is_looping() const { return loop; }
  bool is_ping_pong() const { return ping_pong; }
  bool is_reverese() const { return reverese; }

private:
  // Seconds before the first advance. Never copied: a copy starts without
  // a delay, an assigned animation keeps its own.
  struct XS_START_DELAY {
    float seconds = 0;
    XS_START_DELAY() = default;
    XS_START_DELAY(const XS_START_DELAY &) {}
    XS_START_DELAY &operator=(const XS_START_DELAY &) { return *this; }
  };

  // Turns the step round and takes the index back inside.
  void bounce();
  // The index ran past an end; false when update must answer at once.
  bool past_the_end();
  void below_zero();

  bool reverese = true;
  bool ping_pong = false;
  bool loop = true;
  bool flip = false;
  bool playing = false;
  VEX::XS_POINT grid{1, 1};
  int32_t frame = 0;
  int32_t frame_count = 1;
  int32_t step = 1;
  float fps = 1;
  // Fraction of a frame gathered so far.
  float time = 0;
  XS_START_DELAY delay;
  float cell_width = 1;
  float cell_height = 1;
};

} // namespace VEX_GF
