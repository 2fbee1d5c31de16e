// The water inside the plain pipes: each cell the water has reached shows one
// to three cropped pieces of the water pictures that grow from the side the
// water came in through as the cell fills. One sprite per kind and frame
// serves every cell: each piece re-crops, resizes and places it, then draws.
//
// The constants keep the types they were tuned with (0.74, 0.61 and 0.39 in
// float, 0.66, 0.8 and 0.34 in double), so at a fill of exactly 66 a bend
// already shows its whole length: 66 / 100 in float is just above 0.66.
#include <algorithm>
#include <cmath>

#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"

namespace game {

namespace {

constexpr float WATER_CULL_LEFT = 50.0f;
constexpr float WATER_CULL_BOTTOM = 800.0f;
// The raw fill from which the branches of a T or a cross show.
constexpr float BRANCH_FILL = 64.0f;
// The channel is 24 px wide (12 either side of the centre), the end piece's
// 21 px long, the bend pictures 36 px square in the cell's corners.
constexpr float HALF = 25.0f, CHANNEL = 12.0f, BEND = 36.0f, CELL = 50.0f;
constexpr float END_LENGTH = 21.0f;
constexpr float PI = 3.14159265f;

enum WATER_KIND {
  VERTICAL = 1,
  HORIZONTAL = 2,
  END_PIECE = 3,
  BEND_UP_LEFT = 4,
  BEND_UP_RIGHT = 5,
  BEND_RIGHT_DOWN = 6,
  BEND_DOWN_LEFT = 7
};

int32_t whole(float value) {
  return int32_t(value);
}

bool opens(const FIELD_CELL &cell, int32_t side) {
  return two_cell_pipe_parts(cell.pipeType) == 2
             ? two_cell_pipe_opens(cell.pipeType, cell.pipePartNumber,
                                   cell.pipeAngle, side)
             : one_cell_pipe_opens(cell.pipeType, cell.pipeAngle, side);
}

// How far a cell has filled and the lengths its pieces take from that.
struct WATER_LEVEL {
  float fill; // raw water units
  float f;    // fraction of the cell's capacity
  float c;    // the run of a T entered at its stem stops at the channel
  float g;    // a branch, negative (mirrored) below 0.74
  explicit WATER_LEVEL(float fillUnits, int32_t capacity)
      : fill(fillUnits), f(fillUnits / capacity), c(std::min(f, 0.74f)),
        g(f - 0.74f) {}
};

} // namespace

void FIELD_RENDERER::draw_water() {
  const float start = float(visibleStart_);
  for (int32_t x = 0; x < levelData_->fieldWidth; ++x)
    for (int32_t y = 0; y < levelData_->fieldHeight; ++y) {
      const VEX::XS_VECTOR2 centre = cell_centre(x, y);
      const FIELD_CELL *cell = levelData_->cell_at(x, y);
      if (centre.x < start - WATER_CULL_LEFT || centre.x > start + CULL_RIGHT ||
          centre.y < CULL_TOP || centre.y > WATER_CULL_BOTTOM || !cell ||
          cell->contentType != CELL_PIPE || is_special_pipe(cell->pipeType))
        continue;
      draw_cell_water(x, y);
    }
}

void FIELD_RENDERER::crop_water_sprite(float a0, float b0, float a1, float b1,
                                       int32_t kind, int32_t frame) {
  VEX::XC_MESH *sprite = water_sprite(kind, frame);
  if (!sprite)
    return;
  const WATER_SPRITE_UV uv = water_sprite_uv(kind, frame);
  sprite->set_uv_rect(uv.uMin + a0 * uv.uSpan, uv.vMin + b0 * uv.vSpan,
                      uv.uMin + a1 * uv.uSpan, uv.vMin + b1 * uv.vSpan);
}

void FIELD_RENDERER::draw_water_piece(int32_t kind, float a0, float b0,
                                      float a1, float b1, int32_t width,
                                      int32_t height, float x, float y) {
  VEX::XC_MESH *sprite = water_sprite(kind, waterFrame_);
  if (!sprite)
    return;
  crop_water_sprite(a0, b0, a1, b1, kind, waterFrame_);
  sprite->set_size(width, height);
  sprite->set_position(x, y, 0.0f);
  sprite->draw();
}

// A cell entered through a side it does not open on, or from no side at
// all, shows nothing: the flow never makes one.
void FIELD_RENDERER::draw_cell_water(int32_t x, int32_t y) {
  const FIELD_CELL *cell = levelData_ ? levelData_->cell_at(x, y) : nullptr;
  if (!cell || !is_side(cell->waterEntrySide) ||
      is_equipment_pipe(cell->pipeType))
    return;
  const int32_t cap = pipe_water_capacity(cell->pipeType);
  if (cell->waterFill > float(cap) || cap <= 0)
    return;
  const int32_t e = cell->waterEntrySide;
  const WATER_LEVEL w(cell->waterFill, cap);
  const VEX::XS_VECTOR2 centre = cell_centre(x, y);
  const float cx = centre.x, cy = centre.y;
  const auto size = [this](int32_t kind) { return water_sprite_size(kind); };
  const auto plus_one = [](bool on) { return on ? 1.0f : 0.0f; };

  // A straight run from the entry side, grown to the fraction t.
  const auto run = [&](float t, bool shortOfFar) {
    const int32_t W = size(e % 2 ? HORIZONTAL : VERTICAL).width;
    const int32_t H = size(e % 2 ? HORIZONTAL : VERTICAL).height;
    switch (e) {
    case SIDE_UP:
      draw_water_piece(VERTICAL, 0, 0, 1, t, W, whole(t * H), cx - CHANNEL,
                       cy - HALF);
      break;
    case SIDE_RIGHT:
      draw_water_piece(HORIZONTAL, 1 - t, 0, 1, 1, whole(t * W), H,
                       cx + HALF - CELL * t + plus_one(shortOfFar),
                       cy - CHANNEL);
      break;
    case SIDE_DOWN:
      draw_water_piece(VERTICAL, 0, 1 - t, 1, 1, W, whole(t * H), cx - CHANNEL,
                       cy + HALF - CELL * t + plus_one(shortOfFar));
      break;
    default:
      draw_water_piece(HORIZONTAL, 0, 0, t, 1, whole(t * W), H, cx - HALF,
                       cy - CHANNEL);
      break;
    }
  };
  const auto full_run = [&] { run(w.f, w.f < 1); };
  const auto stopped_run = [&] { run(w.c, w.f < 0.74f); };

  // A branch out of the channel towards a side.
  const auto branch = [&](int32_t side) {
    if (w.fill < BRANCH_FILL)
      return;
    const WATER_SPRITE_SIZE h = size(HORIZONTAL), v = size(VERTICAL);
    switch (side) {
    case SIDE_RIGHT:
      draw_water_piece(HORIZONTAL, 0.74f, 0, w.f, 1, whole(w.g * h.width),
                       h.height, cx + CHANNEL, cy - CHANNEL);
      break;
    case SIDE_LEFT:
      draw_water_piece(HORIZONTAL, 0, 0, w.g, 1, whole(w.g * h.width), h.height,
                       cx - CHANNEL - CELL * w.g + plus_one(w.f < 1),
                       cy - CHANNEL);
      break;
    case SIDE_DOWN:
      draw_water_piece(VERTICAL, 0, 0.74f, 1, w.f, v.width,
                       whole(w.g * v.height), cx - CHANNEL, cy + CHANNEL);
      break;
    default:
      draw_water_piece(VERTICAL, 0, 0, 1, w.g, v.width, whole(w.g * v.height),
                       cx - CHANNEL,
                       cy - CHANNEL - CELL * w.g + plus_one(w.f < 1));
      break;
    }
  };
  // The two branches across the entry direction, in the order given.
  const auto branches = [&](int32_t acrossVertical, int32_t acrossHorizontal) {
    const bool vertical = e == SIDE_UP || e == SIDE_DOWN;
    const int32_t first = vertical ? acrossVertical : acrossHorizontal;
    branch(first);
    branch(opposite_side(first));
  };

  int32_t open = 0;
  for (int32_t side = 0; side < 4; ++side)
    open += opens(*cell, side) ? 1 : 0;

  if (open == 1) {
    draw_end_water(cx, cy, e, w.f);
    return;
  }
  const int32_t far = opposite_side(e);
  if (open == 4) {
    branches(SIDE_RIGHT, SIDE_UP);
    full_run();
  } else if (open == 3) {
    if (opens(*cell, far)) {
      full_run();
      for (int32_t side = 0; side < 4; ++side)
        if (side != e && side != far && opens(*cell, side))
          branch(side);
    } else {
      stopped_run();
      branches(SIDE_RIGHT, SIDE_DOWN);
    }
  } else if (open == 2 && opens(*cell, far)) {
    full_run();
  } else if (open == 2 && opens(*cell, e)) {
    draw_bend_water(cx, cy, e, opens(*cell, SIDE_UP) ? SIDE_UP : SIDE_DOWN,
                    opens(*cell, SIDE_LEFT) ? SIDE_LEFT : SIDE_RIGHT, w.f);
  }
}

// The water of the end piece enters at its picture's bottom edge, so the
// picture is turned to lay that edge on the entry side.
void FIELD_RENDERER::draw_end_water(float cx, float cy, int32_t e, float f) {
  VEX::XC_MESH *sprite = water_sprite(END_PIECE, waterFrame_);
  if (!sprite)
    return;
  const WATER_SPRITE_SIZE size = water_sprite_size(END_PIECE);
  const float r = float(whole(END_LENGTH * f));
  const float short_of_full = f < 1 ? 1.0f : 0.0f;
  float x = cx - CHANNEL, y = cy + HALF - r + short_of_full, turn = 0.0f;
  if (e == SIDE_UP) {
    x = cx + CHANNEL;
    y = cy - HALF + r;
    turn = PI;
  } else if (e == SIDE_RIGHT) {
    x = cx + HALF - r + short_of_full;
    y = cy + CHANNEL;
    turn = 1.5f * PI;
  } else if (e == SIDE_LEFT) {
    x = cx - HALF + r;
    y = cy - CHANNEL;
    turn = 0.5f * PI;
  }
  crop_water_sprite(0, 1 - f, 1, 1, END_PIECE, waterFrame_);
  sprite->set_size(size.width, whole(f * size.height));
  sprite->set_position(x, y, 0.0f);
  sprite->set_rotation(turn);
  sprite->draw();
}

// Up to 0.66 only the entry channel (0.61 of the picture across) shows,
// growing along the entry; then the whole length shows and the turn towards
// the exit opens to the whole picture at 1.
void FIELD_RENDERER::draw_bend_water(float cx, float cy, int32_t e,
                                     int32_t vertical, int32_t horizontal,
                                     float f) {
  const float p1 = f <= 0.66 ? f / 0.8 : 1.0f;
  const float p2 = f < 0.66 ? 0.61f : 0.61f + (f - 0.66) * 0.39f / 0.34;
  const float early = f <= 0.66 ? 1.0f : 0.0f;
  const bool fromSide = e == horizontal;
  const int32_t kind =
      vertical == SIDE_UP
          ? (horizontal == SIDE_LEFT ? BEND_UP_LEFT : BEND_UP_RIGHT)
          : (horizontal == SIDE_RIGHT ? BEND_RIGHT_DOWN : BEND_DOWN_LEFT);
  const WATER_SPRITE_SIZE s = water_sprite_size(kind);
  const float W = float(s.width), H = float(s.height);
  switch (kind) {
  case BEND_UP_LEFT:
    if (!fromSide)
      draw_water_piece(kind, 1 - p2, 0, 1, p1, whole(p2 * W), whole(p1 * H),
                       cx - HALF + (1 - p2) * W, cy - HALF);
    else
      draw_water_piece(kind, 0, 1 - p2, p1, 1, whole(p1 * W), whole(p2 * H),
                       cx - HALF, cy - HALF + (1 - p2) * H);
    break;
  case BEND_UP_RIGHT:
    if (!fromSide)
      draw_water_piece(kind, 0, 0, p2, p1, whole(p2 * W), whole(p1 * H),
                       cx + HALF - BEND, cy - HALF);
    else
      draw_water_piece(kind, 1 - p1, 1 - p2, 1, 1, whole(p1 * W), whole(p2 * H),
                       cx + HALF - p1 * W + early, cy - HALF + (1 - p2) * H);
    break;
  case BEND_RIGHT_DOWN:
    if (fromSide)
      draw_water_piece(kind, 1 - p1, 0, 1, p2, whole(p1 * W), whole(p2 * H),
                       cx + HALF - p1 * W + early, cy + HALF - BEND);
    else
      draw_water_piece(kind, 0, 1 - p1, p2, 1, whole(p2 * W), whole(p1 * H),
                       cx + HALF - BEND, cy + HALF - p1 * H + early);
    break;
  default:
    if (!fromSide)
      draw_water_piece(kind, 1 - p2, 1 - p1, 1, 1, whole(p2 * W), whole(p1 * H),
                       cx - HALF + BEND - p2 * W, cy + HALF - p1 * H + early);
    else
      draw_water_piece(kind, 0, 0, p1, p2, whole(p1 * W), whole(p2 * H),
                       cx - HALF, cy + HALF - BEND);
    break;
  }
}

} // namespace game
