// The drawing of the running level's playing field: every sprite of the field
// cut from the texture atlases, the switches of its layers, the counters of
// its small animations, the grid's screen geometry, its own copy of the open
// connections and the random decoration layout of the two side areas.
//
// The level field owns one per level (a restart makes a new one): set up with
// the level data, given its sprites, then ticked and drawn every frame. It
// reads the cells only through LEVEL_DATA::cell_at and changes nothing in
// them but the animation frame of running equipment. Configuration, the level
// number and the screen width come from the field's host at each use; the
// side layout draws from game_random(). Main thread only.
//
// Sections: life; geometry; state handed over by the field; timers; drawing;
// what the layers and tests read. The sprites are made in field_sprites.cpp,
// the ground and pipe layers live in field_layers.cpp, the wall and water
// layers in field_wall_layers.cpp, the piece offsets in piece_offsets.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/element_atlas.hpp"
#include "game/field/field_host.hpp"
#include "game/field/level_data.hpp"
#include "game/field/open_connection.hpp"
#include "game/field_view/atlas_sprite.hpp"
#include "game/field_view/field_sprite.hpp"
#include "game/field_view/piece_offsets.hpp"
#include "game/field_view/wall_pieces.hpp"

namespace game {

// Codes of the side decoration layout: a plain wall, the four parts of a 2x2
// block (1 lower-left at the block's anchor, 2 upper-left, 3 upper-right,
// 4 lower-right) and a one-cell decoration.
constexpr int32_t SIDE_PLAIN = 0;
constexpr int32_t SIDE_BLOCK_PART = 1;
constexpr int32_t SIDE_SINGLE = 10;

// Sizes and atlas rectangles of the water sprites, which the water layer
// crops itself.
struct WATER_SPRITE_SIZE {
  int32_t width = 0;
  int32_t height = 0;
};
using WATER_SPRITE_UV = ATLAS_UV;

class FIELD_RENDERER {
public:
  using GRID_MAP = std::map<int32_t, std::map<int32_t, int32_t>>;

  static constexpr int32_t PIPE_TYPES = 17;
  static constexpr int32_t OBSTACLE_TYPES = 8;
  static constexpr int32_t OBSTACLE_VARIANTS = 23;
  static constexpr int32_t WATER_KINDS = 7;
  static constexpr int32_t WATER_FRAMES = 16;
  static constexpr int32_t DECOR_TYPES = 18;
  // Layers cull by the cell centre's screen x from the visible window's
  // start to this far right of it, and by its y within this band.
  static constexpr float CULL_RIGHT = 1416.0f;
  static constexpr float CULL_TOP = -50.0f;
  static constexpr float CULL_BOTTOM = 850.0f;

  // The host (not owned) must outlive the renderer.
  explicit FIELD_RENDERER(const FIELD_HOST &host);
  FIELD_RENDERER(const FIELD_RENDERER &) = delete;
  FIELD_RENDERER &operator=(const FIELD_RENDERER &) = delete;
  // Gives back every texture reference; the destruction mark stays.
  ~FIELD_RENDERER();

  // --- Life ---------------------------------------------------------------
  // First half of a level's set-up: layer switches, timers, visible window,
  // equipment frame time, piece offsets and a new side layout. The level
  // data (not owned) must outlive the renderer.
  void setup(LEVEL_DATA *data);
  // Second half: every sprite and the tables cut from the atlases.
  void load_sprites();
  // Back to the state right after set-up with a new side layout; sprites,
  // switches, offsets and the equipment clock stay. The field never calls it.
  void reset();

  // --- Geometry -----------------------------------------------------------
  void set_origin(float x, float y);
  VEX::XS_VECTOR2 origin() const { return VEX::XS_VECTOR2(originX_, originY_); }
  // From the current screen width: the screen x of a centred field's left
  // edge, 0 when the field is wider than the screen.
  void update_visible_window();
  int32_t visible_start() const { return visibleStart_; }
  // Any integers: no range check.
  VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const;
  VEX::XS_VECTOR2 cell_corner(int32_t x, int32_t y) const;
  // Mode 1: the midpoint of the edge the angle points to; mode 2: of the
  // edge a quarter turn further clockwise; the centre for anything else.
  VEX::XS_VECTOR2 cell_edge_point(int32_t x, int32_t y, int32_t mode,
                                  int32_t angle) const;
  // The centre of the 2x2 block whose part 0 is (x, y) at that angle.
  VEX::XS_VECTOR2 four_cell_centre(int32_t x, int32_t y, int32_t angle) const;
  // What the walls join to: the column left of the grid on levels that
  // scroll up or down, the column right of it always, and obstacle cells.
  bool is_obstacle_at(int32_t x, int32_t y) const;
  // A level that scrolls up or down: its grid is narrower than the screen
  // and walls stand beside it on both sides, so the player sees where the
  // field ends.
  bool has_side_walls() const;

  // --- State handed over by the field ---------------------------------------
  // The destructible piece under the pointer in destruction mode (-1, -1
  // for none); its pipe is drawn translucent.
  void set_hovered_cell(int32_t x, int32_t y);
  void set_water_visible(bool visible) { waterVisible_ = visible; }
  void set_open_connections(const OPEN_CONNECTION_MAP &map);
  // Marks beside a pump a network goes on through (FIELD_VIEW): drawn with
  // the open connections' mark, never their glow.
  void set_pump_marks(const OPEN_CONNECTION_MAP &marks) { pumpMarks_ = marks; }

  // --- Timers (level time in ms; -1 changes nothing) -------------------------
  void step_water_frame(int32_t time);
  void update_timers(int32_t time);

  // --- Drawing ------------------------------------------------------------
  // Every layer in its fixed order, then the destruction mark on the cell
  // selected for destruction (none when either coordinate is -1). Nothing
  // when the grid has no cell (0, 0).
  void draw(int32_t selX, int32_t selY);
  // The row (-1, y) or column (x, -1) of open connections furthest along the
  // level's scroll; (-1, -1) with none or an unknown scrolling type.
  std::pair<int32_t, int32_t> leading_open_connection() const;
  // Kept from the design though nothing calls it: on levels that scroll up,
  // the lowest connection of the third-lowest row of connections.
  std::pair<int32_t, int32_t> third_open_connection_row() const;

  // One cell of the walls layer: half -1 tiles it as the left half does,
  // +1 as the right half; any other half draws nothing.
  void draw_wall_cell(int32_t x, int32_t y, int32_t half);
  // The left half's wall pieces of a cell taken to hold a wall, not culled:
  // where a wall crosses the seam they are drawn again over the middle one.
  void draw_wall_cell_left(int32_t x, int32_t y);
  // The water inside one pipe cell, grown from its entry side.
  void draw_cell_water(int32_t x, int32_t y);
  // Shows the part a0..a1 across, b0..b1 down (fractions of the picture)
  // of a water sprite; no draw.
  void crop_water_sprite(float a0, float b0, float a1, float b1, int32_t kind,
                         int32_t frame);

  // Offsets of the wall pieces by key; 0 for a key not in the table.
  float piece_offset_x(const std::string &key) const;
  float piece_offset(const std::string &key) const;
  void load_piece_offsets();

  // --- What the layers and tests read ----------------------------------------
  const LEVEL_DATA *level_data() const { return levelData_; }
  VEX::XS_VECTOR2 hovered_cell() const {
    return VEX::XS_VECTOR2(hoveredX_, hoveredY_);
  }
  bool is_water_visible() const { return waterVisible_; }
  int32_t water_frame() const { return waterFrame_; }
  int32_t glow_frame() const { return glowFrame_; }
  int32_t coin_frame() const { return coinFrame_; }
  bool equipment_step() const { return equipmentStep_; }
  const OPEN_CONNECTION_MAP &open_connections() const {
    return openConnections_;
  }
  const OPEN_CONNECTION_MAP &pump_marks() const { return pumpMarks_; }
  const OBSTACLE_PIECE_OFFSETS &piece_offsets() const { return pieceOffsets_; }
  int32_t side_blocks() const { return sideBlocks_; }
  const GRID_MAP &side_layout() const { return sideLayout_; }
  const GRID_MAP &side_angles() const { return sideAngles_; }
  // Replaces the rolled side layout (codes and angles by side column).
  void set_side_layout(const GRID_MAP &layout, const GRID_MAP &angles) {
    sideLayout_ = layout;
    sideAngles_ = angles;
  }
  const GRID_MAP &tile_layout() const { return tileLayout_; }
  int32_t tile_width() const { return tileWidth_; }
  int32_t tile_height() const { return tileHeight_; }
  int32_t tile_count() const { return tileCount_; }
  // Layer switches.
  bool drawTiles = false, drawWalls = false, drawShadows = false,
       drawPipes = false, drawObstacles = false;

  // Sprites by their number in the family; null outside its range.
  VEX::XC_MESH *pipe_sprite(int32_t type) const;
  VEX::XC_MESH *pipe_frame_sprite(int32_t type) const;
  VEX::XC_MESH *active_frame_sprite(int32_t key) const;
  VEX::XC_MESH *obstacle_sprite(int32_t type, int32_t variant) const;
  VEX::XC_MESH *water_sprite(int32_t kind, int32_t frame) const;
  VEX::XC_MESH *glow_sprite(int32_t frame) const;
  VEX::XC_MESH *coin_sprite(int32_t frame) const;
  VEX::XC_MESH *tile_sprite(int32_t index) const;
  VEX::XC_MESH *decor_sprite(int32_t type) const;
  VEX::XC_MESH *open_connection_sprite() const {
    return openConnectionSprite_.get();
  }
  WATER_SPRITE_SIZE water_sprite_size(int32_t kind) const;
  WATER_SPRITE_UV water_sprite_uv(int32_t kind, int32_t frame) const;

  // The mark on the cell selected for destruction: one slot for every
  // renderer, replaced by each load_sprites and left by the destructor.
  static VEX::XC_MESH *destruction_mark() { return destructionMark.get(); }
  // Gives the slot's texture reference back (at shutdown, or in tests).
  static void release_destruction_mark();

private:
  // Set-up steps shared with reset: timers and water switch, visible window.
  void reset_timers();
  void roll_side_layout();
  void roll_side_area(int32_t firstColumn, int32_t lastColumn);

  // field_sprites.cpp
  void load_obstacle_sprites(const ELEMENT_ATLAS &atlas);
  void load_water_sprites(const ELEMENT_ATLAS &atlas);
  void load_tile_sprite(const ELEMENT_ATLAS &atlas, int32_t theme);
  void load_decor_sprites(int32_t tileTheme);
  void release_sprites();
  // Whole cells a tile covers along one side; at least one.
  static int32_t tile_cells(int32_t pixels);

  // field_layers.cpp
  void draw_tiles();
  // The laid-out variant of a tile, the layout repeated beyond its grid; 0
  // for none.
  int32_t tile_variant(int32_t column, int32_t row) const;
  void draw_decor();
  void draw_open_connections();
  // The sprite turned to each flagged side of the cell.
  void draw_marks(const OPEN_CONNECTION &connection, VEX::XC_MESH *sprite);
  void draw_special_pipes();
  void draw_pipes();
  bool in_body_window(const VEX::XS_VECTOR2 &centre, float leftMargin) const;
  void draw_pipe_sprite(VEX::XC_MESH *sprite, int32_t x, int32_t y,
                        const FIELD_CELL &cell);
  void draw_special_pipe(int32_t x, int32_t y, FIELD_CELL &cell);
  VEX::XC_MESH *equipment_frame_sprite(int32_t type, int32_t frame) const;

  // field_wall_layers.cpp: the shadows, walls and obstacles;
  // field_side_walls.cpp: the walls beside the grid.
  void draw_obstacle_shadows();
  void draw_side_walls();
  void draw_walls(int32_t selX, int32_t selY);
  void draw_obstacles(int32_t selX, int32_t selY);
  // A grid cell whose content is a wall; false outside the grid.
  bool holds_obstacle(int32_t x, int32_t y) const;
  // The neighbours of (x, y) that is_obstacle_at counts as walls.
  uint32_t wall_neighbours(int32_t x, int32_t y) const;
  // Whether a centre lies outside the band from left of the visible window's
  // start to right of it, and from top down to CULL_BOTTOM.
  bool culled(const VEX::XS_VECTOR2 &centre, float left, float right,
              float top) const;
  // Piece n of the wall at the centre plus anchor, shift and offsets.
  void draw_wall_piece(int32_t piece, const VEX::XS_VECTOR2 &at,
                       const std::string &xKey, const std::string &yKey);
  // The rows of a table whose tests hold; seam tells a row's seam column.
  void draw_wall_rows(const WALL_TABLE &table, int32_t x, int32_t y,
                      uint32_t walls, bool seam, float shiftX, float shiftY);
  void draw_side_area(int32_t first, int32_t last, int32_t step, bool leftSide);
  // Cells needed to cover that many pixels up to the screen's edge (one
  // more, for the walls' offsets); 0 for none.
  static int32_t columns_to_edge(float pixels);
  // A side column beyond the rolled areas, and the rolled column it
  // repeats (itself inside them).
  bool outer_side_column(int32_t column) const;
  int32_t rolled_side_column(int32_t column) const;
  bool off_screen(const VEX::XS_VECTOR2 &centre, float top) const;
  void draw_side_decorations(int32_t first, int32_t last, int32_t step,
                             bool leftSide);

  // pipe_water.cpp: the water inside the pipes.
  void draw_water();
  void draw_water_piece(int32_t kind, float a0, float b0, float a1, float b1,
                        int32_t width, int32_t height, float x, float y);
  void draw_end_water(float cx, float cy, int32_t entry, float fraction);
  void draw_bend_water(float cx, float cy, int32_t entry, int32_t vertical,
                       int32_t horizontal, float fraction);

  const FIELD_HOST &host_;

  std::array<FIELD_SPRITE, PIPE_TYPES> pipeSprites_;
  std::array<FIELD_SPRITE, PIPE_TYPES> pipeFrameSprites_;
  std::map<int32_t, FIELD_SPRITE> activeFrameSprites_;
  std::array<std::array<FIELD_SPRITE, OBSTACLE_VARIANTS>, OBSTACLE_TYPES>
      obstacleSprites_;
  std::map<int32_t, std::map<int32_t, FIELD_SPRITE>> waterSprites_;
  std::map<int32_t, FIELD_SPRITE> tileSprites_;
  GRID_MAP tileLayout_;
  FIELD_SPRITE openConnectionSprite_;
  std::map<int32_t, FIELD_SPRITE> glowSprites_;
  std::map<int32_t, FIELD_SPRITE> coinSprites_;
  std::map<int32_t, FIELD_SPRITE> decorSprites_;
  float originX_ = 0.0f;
  float originY_ = 0.0f;
  LEVEL_DATA *levelData_ = nullptr;
  float hoveredX_ = 0.0f;
  float hoveredY_ = 0.0f;
  OPEN_CONNECTION_MAP openConnections_;
  OPEN_CONNECTION_MAP pumpMarks_;
  std::map<int32_t, WATER_SPRITE_SIZE> waterSpriteSizes_;
  std::map<int32_t, std::map<int32_t, WATER_SPRITE_UV>> waterSpriteUV_;
  bool waterVisible_ = false;
  int32_t waterFrame_ = 0;
  int32_t waterFrameTime_ = 0;
  int32_t tileCount_ = 0;
  int32_t tileWidth_ = 0;
  int32_t tileHeight_ = 0;
  int32_t visibleStart_ = 0;
  int32_t glowFrame_ = 0;
  int32_t glowFrameTime_ = 0;
  int32_t coinFrame_ = 0;
  int32_t coinFrameTime_ = 0;
  float equipmentFrameSeconds_ = 0.0f;
  int32_t equipmentStepTime_ = 0;
  bool equipmentStep_ = false;
  OBSTACLE_PIECE_OFFSETS pieceOffsets_;
  int32_t sideBlocks_ = 0;
  GRID_MAP sideLayout_;
  GRID_MAP sideAngles_;

  static FIELD_SPRITE destructionMark;
};

} // namespace game
