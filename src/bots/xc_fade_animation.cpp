/*
 * Plays frames of a sprite sheet on a mesh by rewriting the quad's UV rectangle. setup validates
 * and stores the grid, frame range, direction and timing, shrinks the quad to one cell and primes
 * frame and following. update counts down the start delay and the frame time, then moves frame to
 * following, several times after a long frame. draw_frame maps the chosen cell and, with
 * cross-fade, first draws the following cell beneath the current one.
 */
#include "bots/xc_fade_animation.hpp"

#include <cmath>
#include <vector>

#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX {

namespace {

// Frames one update may pass over, however long the frame overran.
constexpr double MAX_STEPS = 1 << 20;

} // namespace

XC_FADE_ANIMATION::XC_FADE_ANIMATION() {
  init_transform(nullptr);
}

XC_FADE_ANIMATION::XC_FADE_ANIMATION(XC_TEXTURE *texture,
                                     XS_TRANSFORM3 *transform)
    : XC_MESH(texture, transform) {}

XC_FADE_ANIMATION::XC_FADE_ANIMATION(XC_TEXTURE *texture,
                                     XS_TRANSFORM3 *transform, int32_t columns,
                                     int32_t rows, uint32_t first,
                                     uint32_t last, float fps, bool forward,
                                     bool loop, bool ping_pong, bool flip_u)
    : XC_MESH(texture, transform) {
  setup(columns, rows, first, last, fps, forward, loop, ping_pong, flip_u);
}

XC_FADE_ANIMATION::XC_FADE_ANIMATION(XC_TEXTURE *texture,
                                     XS_TRANSFORM3 *transform, int32_t columns,
                                     int32_t rows, uint32_t last, float fps,
                                     bool forward, bool loop, bool ping_pong,
                                     bool flip_u)
    : XC_FADE_ANIMATION(texture, transform, columns, rows, 1, last, fps,
                        forward, loop, ping_pong, flip_u) {}

int32_t XC_FADE_ANIMATION::setup(int32_t new_columns, int32_t new_rows,
                                 uint32_t first, uint32_t last, float fps,
                                 bool forward, bool new_loop,
                                 bool new_ping_pong, bool new_flip_u) {
  if (new_columns < 1 || new_rows < 1 || !(fps > 0)) {
    report_error("XC_FADE_ANIMATION: a set-up needs at least one column and "
                 "one row and more than 0 frames per second");
    return -1;
  }
  loop = new_loop;
  ping_pong = new_ping_pong;
  flip_u = new_flip_u;
  flip_v = cross_fade = playing = false;
  columns = new_columns;
  rows = new_rows;
  first_frame = first;
  last_frame = last;
  direction = forward ? 1 : -1;
  start_frame = forward ? first : last;
  frame_time = 1.0f / fps;
  remaining = frame_time;
  restart_pause = 0;
  start_delay = 0;
  // The quad's width is v[1].x - v[0].x and its height v[2].y - v[0].y; dividing by the grid gives
  // one cell, so a 256x128 quad with 4 columns and 2 rows becomes 64x64.
  if (vertex_array.num_vertices >= 4) {
    const XS_VERTEX *v = vertex_array.vertices;
    set_size(int32_t((v[1].x - v[0].x) / float(columns)),
             int32_t((v[2].y - v[0].y) / float(rows)));
  }
  frame = start_frame;
  step = direction;
  following = next_frame(frame);
  playing = false;
  return 1;
}

void XC_FADE_ANIMATION::set_texture(XC_TEXTURE *texture) {
  XC_MESH::init_from_texture(texture, nullptr);
}

void XC_FADE_ANIMATION::set_region(const XS_TEXTURE_REGION &region) {
  XC_MESH::init_from_region(&region, nullptr);
}

uint32_t XC_FADE_ANIMATION::next_frame(uint32_t f) {
  // Adding -1 goes through uint32 wrap-around: 1 - 1 = 0, below first frame 1, so the range test
  // catches both ends.
  const uint32_t r = f + uint32_t(int32_t(step));
  if (first_frame <= r && r <= last_frame)
    return r;
  if (ping_pong) {
    step = int8_t(-step);
    // The turned step is taken unless the animation does not loop and the current frame is the
    // start frame.
    if (loop || frame != start_frame)
      return f + uint32_t(int32_t(step));
  } else if (loop) {
    // A plain loop wraps to the start frame: going forward over 1..4, frame 1 follows frame 4.
    return start_frame;
  }
  playing = false;
  return f;
}

bool XC_FADE_ANIMATION::cycle_ended() const {
  if (ping_pong)
    return frame == start_frame;
  // Without ping-pong a cycle ends at the end opposite the start frame: going forward over 1..4,
  // that is frame 4.
  return (frame == first_frame || frame == last_frame) && frame != start_frame;
}

int32_t XC_FADE_ANIMATION::update() {
  if (!playing)
    return 0;
  if (start_delay > 0) {
    start_delay -= xcFRAME_DELTA;
    return 0;
  }
  if (remaining > 0) {
    remaining -= xcFRAME_DELTA;
    return 0;
  }
  // The frame may have run out by more than one frame time.
  const double overrun = 1.0 - std::ceil(double(remaining) / frame_time);
  const int32_t k =
      overrun >= 1 ? int32_t(overrun < MAX_STEPS ? overrun : MAX_STEPS) : 1;
  remaining = frame_time;
  for (int32_t i = 0; i < k; ++i) {
    frame = following;
    following = next_frame(following);
  }
  // Only looping animations pause before a new cycle, through restart_pause copied into
  // start_delay.
  if (loop && cycle_ended())
    start_delay = restart_pause;
  return FADE_FRAMES_MOVED;
}

void XC_FADE_ANIMATION::set_frame_uv(uint32_t n) {
  if (columns < 1 || rows < 1)
    return;
  // Frames count from 1 in row-major order: with 4 columns, frame 6 is cell 5, at column 1, row 1,
  // so left is 0.25 and top is 1/rows.
  const int64_t i = int64_t(n) - 1;
  const float cell_width = 1.0f / float(columns);
  const float cell_height = 1.0f / float(rows);
  float left = cell_width * float(i % columns);
  float right = left + cell_width;
  float top = cell_height * float(i / columns);
  float bottom = top + cell_height;
  if (flip_u)
    std::swap(left, right);
  if (flip_v)
    std::swap(top, bottom);
  set_uv_rect(left, top, right, bottom);
}

void XC_FADE_ANIMATION::draw_frame(bool world) {
  if (cross_fade) {
    // The share of the current frame still to run, as an alpha; a frame
    // that overran its time is fully handed over, never wrapped round.
    float share = frame_time > 0 ? remaining / frame_time : 0;
    share = share < 0 ? 0 : (share > 1 ? 1 : share);
    // With half the frame time left, share 0.5 gives a = 127: the following frame is drawn at
    // alpha 128 and the current one over it at 127.
    const uint32_t a = uint32_t(share * 255);
    set_frame_uv(following);
    set_color((255 - a) << 24 | 0x00FFFFFFu);
    world ? draw_world() : XC_MESH::draw();
    set_frame_uv(frame);
    set_color(a << 24 | 0x00FFFFFFu);
  } else if (columns != 0 && rows != 0 && int64_t(frame) != last_shown) {
    set_frame_uv(frame);
    last_shown = int32_t(frame);
  }
  world ? draw_world() : XC_MESH::draw();
}

void XC_FADE_ANIMATION::draw() {
  draw_frame(true);
}

void XC_FADE_ANIMATION::draw_local() {
  draw_frame(false);
}

std::string XC_FADE_ANIMATION::to_str() const {
  char text[160];
  format_c(text, sizeof text, "%i %i %i %i %i %i %i %f", direction == 1 ? 1 : 0,
           int(ping_pong), int(loop), int(flip_u), int(columns), int(rows),
           int(last_frame), double(frame_time > 0 ? 1.0f / frame_time : 0.0f));
  return text;
}

int32_t XC_FADE_ANIMATION::by_str(const std::string &text) {
  const std::vector<std::string> fields = split(text, ' ', true);
  if (fields.size() < 8) {
    message_box("Error in XC_FADE_ANIMATION::by_str: Count params must be 8",
                "");
    return -1;
  }
  int32_t values[7];
  for (int i = 0; i < 7; ++i)
    values[i] = text_to_int(fields[size_t(i)]);
  // The fields run forward, ping-pong, loop, flip-u, columns, rows, last, fps, while setup takes
  // loop before ping-pong, hence values[2] before values[1].
  return setup(values[4], values[5], 1, uint32_t(values[6]),
               text_to_float(fields[7]), values[0] != 0, values[2] != 0,
               values[1] != 0, values[3] != 0);
}

} // namespace VEX
