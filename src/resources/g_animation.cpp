/*
 * Plays a grid sprite sheet frame by frame. set_grid fixes the cell size in texture coordinates,
 * and set_frame turns a frame index into that cell's UV rectangle. update gathers frame time,
 * shows the current frame and steps the index, then lets past_the_end and below_zero apply the
 * loop, ping-pong and reverese rules at the ends. Every call to set_frame, including the one
 * inside play, resets the gathered time.
 */
#include "resources/g_animation.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_texture.hpp"

using namespace VEX;

namespace VEX_GF {

G_ANIMATION::G_ANIMATION() {
  init_defaults();
}

G_ANIMATION::G_ANIMATION(const std::string &file) : G_SPRITE(file) {
  init_defaults();
}

G_ANIMATION::G_ANIMATION(const pugi::xml_node &node) {
  init_defaults();
  // The defaults come first, so any attribute the node lacks keeps its default.
  G_ANIMATION::load_xml(node);
}

G_ANIMATION::~G_ANIMATION() = default;

void G_ANIMATION::init_defaults() {
  // The grid and frame count are set before set_frame, which divides by both.
  set_wrap(3);
  set_grid(1, 1);
  frame_count = 1;
  fps = 1;
  step = 1;
  frame = 0;
  loop = true;
  reverese = true;
  flip = false;
  ping_pong = false;
  time = 0;
  playing = false;
  set_frame(0);
  delay.seconds = 0;
}

void G_ANIMATION::load_texture() {
  G_SPRITE::load_texture();
  // The texture's size is known only now, so the quad is sized to one cell again.
  set_grid(grid.x, grid.y);
}

int32_t G_ANIMATION::load_xml(const pugi::xml_node &node) {
  G_SPRITE::load_xml(node);
  const pugi::xml_node animation = node.child("ANIMATION");
  if (!animation)
    return 0;
  // Each flag changes only when its attribute is present.
  if (pugi::xml_attribute a = animation.attribute("loop"))
    loop = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("flip"))
    flip = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("ping_pong"))
    ping_pong = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("reverese"))
    reverese = a.as_bool();
  if (pugi::xml_attribute a = animation.attribute("grid")) {
    XS_POINT cells = grid;
    cells.by_str(a.value());
    set_grid(cells.x, cells.y);
  }
  if (pugi::xml_attribute a = animation.attribute("frames"))
    set_frame_count(text_to_int(a.value()));
  if (pugi::xml_attribute a = animation.attribute("fps"))
    fps = float(text_to_int(a.value()));
  // Redraws the current frame with the new grid and flip.
  set_frame(frame);
  return 1;
}

void G_ANIMATION::set_grid(int32_t columns, int32_t rows) {
  grid.set(columns < 1 ? 1 : columns, rows < 1 ? 1 : rows);
  cell_width = 1.0f / float(grid.x);
  cell_height = 1.0f / float(grid.y);
  if (texture)
    set_size(float(texture->size.x / grid.x), float(texture->size.y / grid.y));
}

void G_ANIMATION::set_frame(int32_t index) {
  // frame_count is at least 1 here, so the remainder is defined.
  index %= frame_count;
  frame = index;
  time = 0;
  // With a 4 x 2 grid, index 5 gives column 1, row 1 and UV 0.25, 0.5 to 0.5, 1.0.
  const int32_t column = index % grid.x;
  const int32_t row = index / grid.x;
  const float left = cell_width * float(column);
  const float top = cell_height * float(row);
  // When flipped, the left and right u swap, mirroring the cell.
  if (flip)
    set_uv(left + cell_width, top, left, top + cell_height);
  else
    set_uv(left, top, left + cell_width, top + cell_height);
}

void G_ANIMATION::play(float seconds) {
  playing = true;
  delay.seconds = seconds;
  frame = reverese ? 0 : frame_count - 1;
  set_frame(frame);
}

void G_ANIMATION::bounce() {
  // With a frame count of 4 and index 4 after showing 3, this gives step -1 and index 2, so the
  // end frame is not shown twice.
  step = -step;
  frame += 2 * step;
}

bool G_ANIMATION::past_the_end() {
  if (loop && ping_pong) {
    bounce();
  } else if (loop && reverese) {
    // Loop with reverese restarts at 0; false makes update skip the below-zero check.
    frame = 0;
    return false;
  } else if (loop) {
    // Left for set_frame to wrap.
  } else if (ping_pong && reverese) {
    bounce();
  } else if (ping_pong || reverese) {
    // One-way play with just one of ping-pong or reverese stops here; with neither, the index is
    // left as it is.
    playing = false;
  }
  return true;
}

void G_ANIMATION::below_zero() {
  if (loop && ping_pong) {
    step = -step;
    // Frame 0 was just shown, so the bounce goes on at 1.
    frame = 1;
  } else if (loop && !reverese) {
    frame = frame_count - 1;
  } else if (loop) {
    // Left for set_frame.
  } else if (ping_pong && reverese) {
    if (step == -1)
      playing = false;
  } else if (ping_pong) {
    bounce();
  } else if (!reverese) {
    playing = false;
  }
}

int32_t G_ANIMATION::update() {
  if (!playing || xcFRAME_DELTA == 0)
    return 0;
  if (delay.seconds > 0) {
    // Playing starts on the update that takes the delay to zero or below; the overshoot is not
    // carried into time.
    delay.seconds -= xcFRAME_DELTA;
    if (delay.seconds > 0)
      return 0;
  }
  time += xcFRAME_DELTA * fps;
  // Below one whole frame of gathered time, nothing changes.
  if (time <= 1)
    return 0;
  // The stored index is shown first and then stepped, so afterwards frame names the next frame to
  // show; set_frame also resets time, dropping the fraction above 1.
  set_frame(frame);
  frame += step;
  const int64_t last = frame_count - 1;
  // The squares compare magnitudes: an index whose absolute value exceeds the last index (index 4
  // with a frame count of 4, say) goes to past_the_end, and an index from -last to -1 goes to
  // below_zero.
  if (int64_t(frame) * frame > last * last && !past_the_end())
    return 1;
  if (frame < 0)
    below_zero();
  return 1;
}

} // namespace VEX_GF
