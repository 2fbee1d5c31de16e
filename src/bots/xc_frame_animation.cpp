/*
 * Shows the cells of a grid over a mesh's texture region in sequence by rewriting its UV
 * rectangle. The constructor and the init functions run setup, which checks and stores the grid,
 * resizes the quad to one cell and packs the direction and looping choices into flags. rewind then
 * turns those flags into a start frame and step. update accumulates time scaled by speed, and each
 * time that passes 1 it shows the current frame and moves one step, handling the ends by flag
 * combination.
 */
#include "bots/xc_frame_animation.hpp"

#include <vector>

#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {

namespace {

bool grid_is_valid(int32_t columns, int32_t rows) {
  if (columns >= 1 && rows >= 1)
    return true;
  report_error("XC_FRAME_ANIMATION: a grid needs at least one column and one "
               "row");
  return false;
}

} // namespace

uint8_t XC_FRAME_ANIMATION::flags_of(bool forward, bool loop, bool ping_pong,
                                     bool flip) {
  // The four flags fill the low four bits, which load_from_text relies on to keep any upper bits.
  return uint8_t((forward ? FORWARD : 0) | (ping_pong ? PING_PONG : 0) |
                 (loop ? LOOP : 0) | (flip ? FLIP : 0));
}

XC_FRAME_ANIMATION::XC_FRAME_ANIMATION(XC_TEXTURE *texture,
                                       XS_TRANSFORM3 *transform,
                                       int32_t columns, int32_t rows,
                                       int32_t count, float fps, bool forward,
                                       bool loop, bool ping_pong, bool flip)
    : XC_MESH(texture, transform) {
  if (setup(columns, rows, count, fps, forward, loop, ping_pong, flip) == 1)
    rewind();
}

int32_t XC_FRAME_ANIMATION::init_from_texture(XC_TEXTURE *texture,
                                              XS_TRANSFORM3 *transform,
                                              int32_t columns, int32_t rows,
                                              int32_t count, float fps,
                                              bool forward, bool loop,
                                              bool ping_pong, bool flip) {
  XC_MESH::init_from_texture(texture, transform);
  if (setup(columns, rows, count, fps, forward, loop, ping_pong, flip) != 1)
    return -1;
  rewind();
  return 1;
}

int32_t XC_FRAME_ANIMATION::init_from_region(const XS_TEXTURE_REGION *region,
                                             XS_TRANSFORM3 *transform,
                                             int32_t columns, int32_t rows,
                                             int32_t count, float fps,
                                             bool forward, bool loop,
                                             bool ping_pong, bool flip) {
  XC_MESH::init_from_region(region, transform);
  if (setup(columns, rows, count, fps, forward, loop, ping_pong, flip) != 1)
    return -1;
  if (region)
    set_size(int32_t(region->width), int32_t(region->height));
  set_hot_spot(HS_MID, 0, 0);
  rewind();
  return 1;
}

int32_t XC_FRAME_ANIMATION::setup(int32_t new_columns, int32_t new_rows,
                                  int32_t count, float fps, bool forward,
                                  bool loop, bool ping_pong, bool flip) {
  if (set_grid(new_columns, new_rows) != 1)
    return -1;
  frame_count = count;
  speed = fps;
  flags = flags_of(forward, loop, ping_pong, flip);
  return 1;
}

void XC_FRAME_ANIMATION::set_flags(uint8_t new_flags) {
  flags = new_flags;
  step = has(FORWARD) ? 1 : -1;
  // Frames index from 0 here, so a backward run with 5 frames starts at 4.
  frame = has(FORWARD) ? 0 : frame_count - 1;
}

int32_t XC_FRAME_ANIMATION::set_grid(int32_t new_columns, int32_t new_rows) {
  if (!grid_is_valid(new_columns, new_rows))
    return -1;
  columns = new_columns;
  rows = new_rows;
  cell_width = 1.0f / float(columns);
  cell_height = 1.0f / float(rows);
  const int32_t texture_width = texture ? texture->size.x : 0;
  const int32_t texture_height = texture ? texture->size.y : 0;
  // Pixel sizes are divided before scaling: a 100 px texture over 3 columns gives 33 px cells, and
  // a region spanning half the texture width makes that 16.
  set_size(int32_t((uv_max.x - uv_min.x) * float(texture_width / columns)),
           int32_t((uv_max.y - uv_min.y) * float(texture_height / rows)));
  set_hot_spot(HS_MID, 0, 0);
  return 1;
}

void XC_FRAME_ANIMATION::show_frame(int32_t index) {
  frame = index;
  shown = index;
  time = 0;
  // Row-major from 0: with 4 columns, index 5 is column 1, row 1.
  const float left = cell_width * float(index % columns);
  const float top = cell_height * float(index / columns);
  if (has(FLIP))
    set_uv_rect(left + cell_width, top, left, top + cell_height);
  else
    set_uv_rect(left, top, left + cell_width, top + cell_height);
}

void XC_FRAME_ANIMATION::rewind() {
  time = 0;
  playing = false;
  set_flags(flags);
  show_frame(frame);
}

void XC_FRAME_ANIMATION::stop_at_first() {
  playing = false;
  show_frame(0);
}

int32_t XC_FRAME_ANIMATION::update() {
  if (!playing || xcFRAME_DELTA == 0)
    return 0;
  // At speed 10 and a 0.016 s frame, time gains 0.16 per update, so a frame passes on the seventh
  // update; show_frame then resets time, dropping the excess.
  time += xcFRAME_DELTA * speed;
  if (time <= 1)
    return 0;
  // The frame shown is the one reached by the previous step; the index then moves on.
  show_frame(frame);
  frame += step;

  const bool loop = has(LOOP), ping_pong = has(PING_PONG);
  const bool forward = has(FORWARD);
  const int32_t last = frame_count - 1;
  // Comparing squares catches an index past the last in either sign: with last 4, both 5 and -5
  // give 25 > 16.
  if (frame * frame > last * last) {
    if (ping_pong && (loop || forward)) {
      step = -step;
      // The overshooting index was never valid, so it steps twice back: 5 with the turned step -1
      // becomes 3.
      frame += 2 * step;
    } else if (loop && forward) {
      frame = 0;
      // Returns at once, skipping the negative-index handling below.
      return 1;
    } else if (!loop && forward) {
      stop_at_first();
    } else if (!loop && ping_pong) {
      stop_at_first();
    }
  }
  if (frame >= 0)
    return 1;
  if (loop && ping_pong) {
    step = -step;
    // Index 0 has just been shown, so the run resumes at 1.
    frame = 1;
  } else if (loop && !forward) {
    frame = last;
  } else if (!loop && ping_pong && forward) {
    if (step == -1)
      stop_at_first();
  } else if (!loop && ping_pong) {
    step = -step;
    frame += 2 * step;
  } else if (!loop && !forward) {
    stop_at_first();
  }
  return 1;
}

int32_t XC_FRAME_ANIMATION::load_from_text(const std::string &text) {
  const std::vector<std::string> fields = split(text, ' ', true);
  if (fields.size() < 8) {
    report_error("XC_FRAME_ANIMATION::load_from_text: eight values needed");
    return -1;
  }
  int32_t values[7];
  for (int i = 0; i < 7; ++i)
    values[i] = text_to_int(fields[size_t(i)]);
  // The grid is checked before any field is written, so a refused grid leaves the animation
  // unchanged.
  if (!grid_is_valid(values[4], values[5]))
    return -1;
  // The upper four bits survive; the low four are rebuilt from the text.
  uint8_t bits = flags & uint8_t(~0x0F);
  bits |=
      flags_of(values[0] != 0, values[2] != 0, values[1] != 0, values[3] != 0);
  flags = bits;
  frame_count = values[6];
  speed = text_to_float(fields[7]);
  set_grid(values[4], values[5]);
  return 1;
}

} // namespace VEX
