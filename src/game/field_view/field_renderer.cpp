// The renderer's life, geometry, timers, side layout and frame order.
#include "game/field_view/field_renderer.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "game/field/game_random.hpp"
#include "game/field/pipe_kinds.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

namespace {

constexpr int32_t HALF_CELL = CELL_SIZE / 2;
// The water runs through its 16 frames at most once a second.
constexpr float WATER_FRAME_MS = 62.5f;

} // namespace

FIELD_SPRITE FIELD_RENDERER::destructionMark;

FIELD_RENDERER::FIELD_RENDERER(const FIELD_HOST &host) : host_(host) {}

FIELD_RENDERER::~FIELD_RENDERER() {
  release_sprites();
}

// Order matters: levelData_ is set first because reset_timers reads fieldWidth for the visible
// window, and sideBlocks_ is set before roll_side_layout, which sizes the side areas from it and
// from fieldHeight.
void FIELD_RENDERER::setup(LEVEL_DATA *data) {
  levelData_ = data;
  drawTiles = drawWalls = drawShadows = drawPipes = drawObstacles = true;
  reset_timers();
  // Read once per set-up, unlike the glow and coin frame times, which update_timers reads at every
  // call.
  equipmentFrameSeconds_ = host_.config_float("equipmentAnimationFrameTime");
  // 0 makes the first real time passed to update_timers the start of the equipment clock; reset
  // leaves this clock running.
  equipmentStepTime_ = 0;
  load_piece_offsets();
  // Two blocks give 4 * 2 = 8 side columns, rolled as areas 0..3 and 4..7.
  sideBlocks_ = 2;
  roll_side_layout();
}

void FIELD_RENDERER::reset() {
  reset_timers();
  roll_side_layout();
}

void FIELD_RENDERER::reset_timers() {
  // A frame time of -1 means the clock has not started: the first real time is recorded and no
  // frame advances on that call.
  waterVisible_ = false;
  waterFrame_ = 1;
  waterFrameTime_ = -1;
  glowFrame_ = 1;
  glowFrameTime_ = -1;
  coinFrame_ = 1;
  coinFrameTime_ = -1;
  update_visible_window();
}

// --- Geometry ---------------------------------------------------------------

void FIELD_RENDERER::set_origin(float x, float y) {
  originX_ = x;
  originY_ = y;
}

// Half the screen minus half the field's width; with no level data the width is 0 and the start is
// half the screen.
void FIELD_RENDERER::update_visible_window() {
  const int32_t width = levelData_ ? levelData_->fieldWidth : 0;
  visibleStart_ = std::max(0, host_.screen_width() / 2 - HALF_CELL * width);
}

VEX::XS_VECTOR2 FIELD_RENDERER::cell_corner(int32_t x, int32_t y) const {
  return VEX::XS_VECTOR2(originX_ + float(CELL_SIZE * x),
                         originY_ + float(CELL_SIZE * y));
}

VEX::XS_VECTOR2 FIELD_RENDERER::cell_centre(int32_t x, int32_t y) const {
  return VEX::XS_VECTOR2(originX_ + float(CELL_SIZE * x + HALF_CELL),
                         originY_ + float(CELL_SIZE * y + HALF_CELL));
}

VEX::XS_VECTOR2 FIELD_RENDERER::cell_edge_point(int32_t x, int32_t y,
                                                int32_t mode,
                                                int32_t angle) const {
  VEX::XS_VECTOR2 point = cell_centre(x, y);
  // Any other mode, or an angle is_right_angle rejects, leaves the point at the centre.
  if ((mode != 1 && mode != 2) || !is_right_angle(angle))
    return point;
  // Mode 2 is the edge a quarter turn further clockwise.
  const int32_t edge = (angle / 90 + mode - 1) % 4;
  const float h = float(HALF_CELL);
  if (edge == SIDE_UP)
    point.y -= h;
  else if (edge == SIDE_RIGHT)
    point.x += h;
  else if (edge == SIDE_DOWN)
    point.y += h;
  else
    point.x -= h;
  return point;
}

VEX::XS_VECTOR2 FIELD_RENDERER::four_cell_centre(int32_t x, int32_t y,
                                                 int32_t angle) const {
  VEX::XS_VECTOR2 point = cell_centre(x, y);
  const float h = float(HALF_CELL);
  // Only these four exact angles shift the point; each moves it half a cell diagonally onto the
  // corner the 2x2 block shares, right and up from part 0 at angle 0.
  switch (angle) {
  case 0:
    return VEX::XS_VECTOR2(point.x + h, point.y - h);
  case 90:
    return VEX::XS_VECTOR2(point.x + h, point.y + h);
  case 180:
    return VEX::XS_VECTOR2(point.x - h, point.y + h);
  case 270:
    return VEX::XS_VECTOR2(point.x - h, point.y - h);
  default:
    return point;
  }
}

bool FIELD_RENDERER::is_obstacle_at(int32_t x, int32_t y) const {
  if (!levelData_)
    return false;
  // The right-hand column counts for every y, even rows outside the grid; the left-hand one counts
  // only on levels with side walls.
  if ((x == -1 && has_side_walls()) || x == levelData_->fieldWidth)
    return true;
  const FIELD_CELL *cell = levelData_->cell_at(x, y);
  return cell && cell->contentType == CELL_OBSTACLE;
}

bool FIELD_RENDERER::has_side_walls() const {
  return levelData_ &&
         (levelData_->scrollingType == 0 || levelData_->scrollingType == 2);
}

// --- State handed over by the field -----------------------------------------

void FIELD_RENDERER::set_hovered_cell(int32_t x, int32_t y) {
  hoveredX_ = float(x);
  hoveredY_ = float(y);
}

void FIELD_RENDERER::set_open_connections(const OPEN_CONNECTION_MAP &map) {
  // Guards against copying the map onto itself.
  if (&map != &openConnections_)
    openConnections_ = map;
}

// --- Timers
// -------------------------------------------------------------------

void FIELD_RENDERER::step_water_frame(int32_t time) {
  if (time == -1)
    return;
  if (waterFrameTime_ == -1) {
    waterFrameTime_ = time;
    return;
  }
  // For example, with the last change at 1000 ms, the next comes at 1062.5 ms or later, so 1063
  // advances and 1062 does not.
  if (float(time) >= float(waterFrameTime_) + WATER_FRAME_MS) {
    // Cycles 1..16: frame 16 wraps to 16 % 16 + 1 = 1.
    waterFrame_ = waterFrame_ % WATER_FRAMES + 1;
    waterFrameTime_ = time;
  }
}

// Every frame time is read from the configuration at each call, so tuning
// shows at once; a missing one (0) advances on every update.
void FIELD_RENDERER::update_timers(int32_t time) {
  if (time == -1)
    return;
  if (equipmentStepTime_ == 0)
    equipmentStepTime_ = time;

  if (glowFrameTime_ == -1) {
    glowFrameTime_ = time;
  } else if (float(time) >=
             host_.config_float(
                 "bottomOpenConnectionGlowAnimationFrameTimeRender") *
                     1000.0f +
                 float(glowFrameTime_)) {
    // Cycles 1, 2, 3, then back to 1.
    glowFrame_ = glowFrame_ % 3 + 1;
    glowFrameTime_ = time;
  }

  if (coinFrameTime_ == -1) {
    coinFrameTime_ = time;
  } else {
    // Frame 4 waits for the delay instead of the frame time, a pause before the cycle wraps to
    // frame 1.
    const float seconds = host_.config_float(
        coinFrame_ == 4 ? "coinAnimationDelay" : "coinAnimationFrameTime");
    if (float(time) >= seconds * 1000.0f + float(coinFrameTime_)) {
      coinFrame_ = coinFrame_ % 4 + 1;
      coinFrameTime_ = time;
    }
  }

  // equipmentStep_ stays true until draw clears it, so equipment advances at most one frame per
  // step, however many updates pass before the next draw.
  if (float(time) >=
      equipmentFrameSeconds_ * 1000.0f + float(equipmentStepTime_)) {
    equipmentStep_ = true;
    equipmentStepTime_ = time;
  }
}

// --- Side layout ------------------------------------------------------------

void FIELD_RENDERER::roll_side_layout() {
  sideLayout_.clear();
  sideAngles_.clear();
  const int32_t height = levelData_ ? levelData_->fieldHeight : 0;
  // Every cell of the 4 * sideBlocks_ by fieldHeight grid exists and holds 0 before rolling.
  for (int32_t c = 0; c < 4 * sideBlocks_; ++c)
    for (int32_t r = 0; r < height; ++r)
      sideLayout_[c][r] = sideAngles_[c][r] = 0;
  // Each area is rolled separately, so no block crosses from the first area into the second.
  roll_side_area(0, 2 * sideBlocks_ - 1);
  roll_side_area(2 * sideBlocks_, 4 * sideBlocks_ - 1);
}

// A block starts only where its three upper and left cells are free, never
// in an area's last column or in row 0; (c + 1, r) needs no test, as nothing
// has touched column c + 1 below row r - 1 yet.
void FIELD_RENDERER::roll_side_area(int32_t firstColumn, int32_t lastColumn) {
  const int32_t height = levelData_ ? levelData_->fieldHeight : 0;
  GAME_RANDOM &random = game_random();
  for (int32_t c = firstColumn; c <= lastColumn; ++c)
    for (int32_t r = 0; r < height; ++r) {
      // random() is drawn first for every cell, before the tests, so the sequence of draws, and
      // with it the layout, depends on this order.
      if (random() % 2 == 1 && c < lastColumn && r > 0 &&
          sideLayout_[c][r] == SIDE_PLAIN &&
          sideLayout_[c][r - 1] == SIDE_PLAIN &&
          sideLayout_[c + 1][r - 1] == SIDE_PLAIN) {
        // (c, r) is the anchor at the lower left; the block also fills the cell above it and the
        // two cells to its right.
        sideLayout_[c][r] = SIDE_BLOCK_PART;
        sideLayout_[c][r - 1] = SIDE_BLOCK_PART + 1;
        sideLayout_[c + 1][r - 1] = SIDE_BLOCK_PART + 2;
        sideLayout_[c + 1][r] = SIDE_BLOCK_PART + 3;
        // Only the anchor gets an angle; the other three parts keep 0.
        sideAngles_[c][r] = random();
        // Skips the single-decoration roll, so the anchor just written is not overwritten.
        continue;
      }
      // Cells already taken by a block from an earlier column fail the first test and draw no
      // number.
      if (sideLayout_[c][r] == SIDE_PLAIN && random() % 2 == 1) {
        sideLayout_[c][r] = SIDE_SINGLE;
        sideAngles_[c][r] = random();
      }
    }
}

// --- Drawing ----------------------------------------------------------------

void FIELD_RENDERER::draw(int32_t selX, int32_t selY) {
  // A grid without cell (0, 0) draws nothing, not even the tiles.
  if (!levelData_ || !levelData_->cell_at(0, 0))
    return;
  if (drawTiles)
    draw_tiles();
  draw_decor();
  draw_open_connections();
  if (drawShadows)
    draw_obstacle_shadows();
  draw_side_walls();
  if (drawWalls)
    draw_walls(selX, selY);
  if (drawPipes)
    draw_special_pipes();
  if (drawObstacles)
    draw_obstacles(selX, selY);
  if (waterVisible_)
    draw_water();
  if (drawPipes)
    draw_pipes();
  // Cleared after draw_special_pipes has used it, so a step advances equipment in exactly one
  // draw.
  equipmentStep_ = false;
  // The mark is a static slot and stays null until some renderer has loaded its sprites.
  if (selX != -1 && selY != -1 && destructionMark) {
    const VEX::XS_VECTOR2 centre = cell_centre(selX, selY);
    destructionMark->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
    destructionMark->set_position(centre.x, centre.y, 0.0f);
    destructionMark->draw();
  }
}

// --- Piece offsets ----------------------------------------------------------

// The parsed document stays cached by the resource manager; the reference
// taken here is given back at once.
void FIELD_RENDERER::load_piece_offsets() {
  // Without a resource manager the document is null and read_piece_offsets gets null.
  pugi::xml_document *document =
      VEX::xcRESOURCE_MANAGER
          ? VEX::xcRESOURCE_MANAGER->get_xml(PIECE_OFFSETS_FILE)
          : nullptr;
  pieceOffsets_ = read_piece_offsets(document);
  if (document)
    VEX::xcRESOURCE_MANAGER->release_xml(document);
}

float FIELD_RENDERER::piece_offset_x(const std::string &key) const {
  const auto found = pieceOffsets_.find(key);
  return found == pieceOffsets_.end() ? 0.0f : found->second.offsetX;
}

// Returns the y offset, the counterpart of piece_offset_x.
float FIELD_RENDERER::piece_offset(const std::string &key) const {
  const auto found = pieceOffsets_.find(key);
  return found == pieceOffsets_.end() ? 0.0f : found->second.offsetY;
}

} // namespace game
