// The renderer's sprites: every family cut from the game-elements atlas and
// the level's decor atlas, the tables derived from them, and their release.
// Each atlas description is read once per load; a missing id is a silent
// 0 x 0 sprite and a missing picture the resource manager's default texture.
#include <algorithm>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field_view/field_renderer.hpp"
#include "platform/xc_file_system.hpp"

namespace game {

namespace {

constexpr const char *ELEMENTS_PICTURE = ELEMENTS_ATLAS_PICTURE;
constexpr const char *DESTRUCTION_PICTURE = "graphics/gui destruction.png";
constexpr float DESTRUCTION_SCALE = 0.65f;
constexpr const char *PIPE_ID = "main_elements_pipes_pipe";
// load_sprites stores these under keys 1 to 7 in the order listed, so active_frame_sprite looks a
// frame up by its position in this list, not by pipe type.
constexpr const char *ACTIVE_FRAME_IDS[] = {
    "main_elements_pipes_pipe14_active1", "main_elements_pipes_pipe15_active1",
    "main_elements_pipes_pipe16_active1", "main_elements_pipes_pipe16_active2",
    "main_elements_pipes_pipe17_active1", "main_elements_pipes_pipe17_active2",
    "main_elements_pipes_pipe17_active3"};

// The decor atlas (description and picture) that holds a decor group.
std::string decor_atlas_name(int32_t group) {
  // Groups share atlases in pairs; any group outside 1 to 6, including 0 or a negative one, falls
  // to the group-7 atlas.
  switch (group) {
  case 1:
  case 2:
    return "decor_1_2_atlas";
  case 3:
  case 4:
    return "decor_3_4_atlas";
  case 5:
  case 6:
    return "decor_5_6_atlas";
  default:
    return "decor_7_atlas";
  }
}

// Returns nullptr for a missing key, and never inserts, so a lookup never creates an empty slot.
template <typename MAP> VEX::XC_MESH *find_sprite(const MAP &map, int32_t key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}

} // namespace

// Does nothing to an empty mark, so load_sprites can call it before the first load.
void FIELD_RENDERER::release_destruction_mark() {
  give_back_sprite(destructionMark);
}

void FIELD_RENDERER::load_sprites() {
  const ELEMENT_ATLAS elements = read_data_atlas(ELEMENTS_ATLAS_FILE);

  // The old mark's texture reference is given back through give_back_sprite before the slot is
  // refilled.
  release_destruction_mark();
  destructionMark = take_sprite(DESTRUCTION_PICTURE);
  destructionMark->set_scale(DESTRUCTION_SCALE, DESTRUCTION_SCALE, 1.0f);
  // Sets both axes of the hovered position to -1 whenever sprites are loaded.
  hoveredX_ = hoveredY_ = -1.0f;

  // Gives back the slot's old sprite, refills it from the elements picture and fits it to the
  // atlas rect of id, passing on set_sprite_atlas_rect's result, which the calls here discard.
  const auto cut = [&](FIELD_SPRITE &slot, const std::string &id) {
    give_back_sprite(slot);
    slot = take_sprite(ELEMENTS_PICTURE);
    return set_sprite_atlas_rect(elements.find(id), *slot);
  };
  // Pipe type t lives at index t - 1; for t = 3 the ids are main_elements_pipes_pipe3 and
  // main_elements_pipes_pipe3_frame. Special pipes get no frame sprite, so their frame slot is
  // never filled here.
  for (int32_t t = 1; t <= PIPE_TYPES; ++t) {
    cut(pipeSprites_[t - 1], PIPE_ID + std::to_string(t));
    if (!is_special_pipe(t))
      cut(pipeFrameSprites_[t - 1], PIPE_ID + std::to_string(t) + "_frame");
  }
  // Keys start at 1, so the seven ids land on keys 1 to 7.
  int32_t key = 1;
  for (const char *id : ACTIVE_FRAME_IDS)
    cut(activeFrameSprites_[key++], id);
  load_obstacle_sprites(elements);
  load_water_sprites(elements);
  // Glow frames take keys 1 to 3 and coin frames keys 1 to 4, matching the number in each id.
  for (int32_t j = 1; j <= 3; ++j)
    cut(glowSprites_[j],
        "main_elements_open_connection_glow" + std::to_string(j));
  for (int32_t k = 1; k <= 4; ++k)
    cut(coinSprites_[k], "main_elements_coin" + std::to_string(k));
  // The key is tile_level followed by the level number, e.g. tile_level12 for level 12; a result
  // of 0 falls back to theme 1, while other values, negative ones too, pass through.
  int32_t tileTheme =
      host_.config_int("tile_level" + std::to_string(host_.level_number()));
  if (tileTheme == 0)
    tileTheme = 1;
  load_tile_sprite(elements, tileTheme);
  load_decor_sprites(tileTheme);
  cut(openConnectionSprite_, "main_elements_open_connection");
}

// Type 3 is the wall; a level may give it a theme above 1, whose pieces
// carry the theme in their ids (all but the first variant). The other
// obstacles take their world's picture (a cactus in the canyon, a snowy
// shrub on the ice) where the atlas has one, else the meadow's.
void FIELD_RENDERER::load_obstacle_sprites(const ELEMENT_ATLAS &atlas) {
  // The theme is read as a float and truncated, e.g. 2.0 gives 2; a theme of 1 or less always
  // selects the plain ids.
  const int32_t theme = int32_t(host_.config_float(
      "obstacle3_type_level" + std::to_string(host_.level_number())));
  for (int32_t k = 1; k <= OBSTACLE_TYPES; ++k)
    for (int32_t j = 1; j <= OBSTACLE_VARIANTS; ++j) {
      const std::string variant = std::to_string(j);
      const std::string plain = "main_elements_obstacles_obstacle" +
                                std::to_string(k) + "_" + variant;
      // For type 3, variant 2 and theme 2 the ids are main_elements_obstacles_obstacle3_2 and
      // main_elements_obstacles_2obstacle3_2.
      const std::string themed = "main_elements_obstacles_" +
                                 std::to_string(theme) + "obstacle" +
                                 std::to_string(k) + "_" + variant;
      // The wall type takes the themed id for variants 2 and up without checking the atlas; every
      // other type takes it only when the atlas holds a rect of positive width under that id.
      const bool useTheme =
          theme > 1 && (k == 3 ? j >= 2 : atlas.find(themed).width > 0.0f);
      const std::string &id = useTheme ? themed : plain;
      FIELD_SPRITE &slot = obstacleSprites_[k - 1][j - 1];
      give_back_sprite(slot);
      slot = take_sprite(ELEMENTS_PICTURE);
      // Half a texel: the wall pieces meet edge to edge.
      const float w = slot->width(), h = slot->height();
      set_sprite_atlas_rect(atlas.find(id), *slot, w > 0 ? 0.5f / w : 0.0f,
                            h > 0 ? 0.5f / h : 0.0f);
      // Variants 14 to 17 are placed from their upper-left corner instead of their centre.
      if (j >= 14 && j <= 17)
        slot->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    }
}

void FIELD_RENDERER::load_water_sprites(const ELEMENT_ATLAS &atlas) {
  for (int32_t kind = 1; kind <= WATER_KINDS; ++kind)
    for (int32_t frame = 1; frame <= WATER_FRAMES; ++frame) {
      // Kinds and frames are 1-based map keys; each frame's atlas rect is kept in waterSpriteUV_
      // for later lookup.
      FIELD_SPRITE &slot = waterSprites_[kind][frame];
      give_back_sprite(slot);
      slot = take_sprite(ELEMENTS_PICTURE);
      waterSpriteUV_[kind][frame] = set_sprite_atlas_rect(
          atlas.find("main_elements_water_" + std::to_string(kind) + "_" +
                     std::to_string(frame)),
          *slot);
      slot->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
      // Only frame 1's size, read after its rect is applied, is recorded per kind, so every frame
      // of a kind is measured by it.
      if (frame == 1)
        waterSpriteSizes_[kind] = {int32_t(slot->width()),
                                   int32_t(slot->height())};
    }
}

// The tiling reaches four cells beyond the grid on every side. A tile under
// 50 px (or a missing one) still counts as one cell, so nothing divides by 0.
void FIELD_RENDERER::load_tile_sprite(const ELEMENT_ATLAS &atlas,
                                      int32_t theme) {
  const ATLAS_RECT rect =
      atlas.find("main_elements_tiles_tile" + std::to_string(theme) + "_1");
  // The count is zero while the slot is swapped and goes to 1 only once the new sprite is in
  // place.
  tileCount_ = 0;
  FIELD_SPRITE &slot = tileSprites_[1];
  give_back_sprite(slot);
  slot = take_sprite(ELEMENTS_PICTURE);
  set_sprite_atlas_rect(rect, *slot);
  tileCount_ = 1;
  tileWidth_ = int32_t(rect.width);
  tileHeight_ = int32_t(rect.height);
  tileLayout_.clear();
  // A 10 x 12 grid gives 18 x 20 cells; with tiles two cells wide and high the loops fill
  // tileLayout_[0..9][0..10], the <= adding one tile in each direction so the cover never falls
  // short. Without level data the area is 8 x 8.
  const int32_t columns = (levelData_ ? levelData_->fieldWidth : 0) + 8;
  const int32_t rows = (levelData_ ? levelData_->fieldHeight : 0) + 8;
  for (int32_t m = 0; m <= columns / tile_cells(tileWidth_); ++m)
    for (int32_t r = 0; r <= rows / tile_cells(tileHeight_); ++r)
      tileLayout_[m][r] = 1;
}

int32_t FIELD_RENDERER::tile_cells(int32_t pixels) {
  // Whole cells a tile spans, rounding down, but never fewer than one.
  return std::max(1, pixels / CELL_SIZE);
}

// Tile themes 4 and 6 borrow the decor of groups 2 and 3.
void FIELD_RENDERER::load_decor_sprites(int32_t tileTheme) {
  // Theme 4 uses group 2, so xml/atlas/decor_1_2_atlas.xml, the picture graphics/main
  // decor_1_2_atlas.png and ids main_elements_decor_2_1 onwards; theme 5 stays group 5 and uses
  // decor_5_6_atlas.
  const int32_t group = tileTheme == 4 ? 2 : tileTheme == 6 ? 3 : tileTheme;
  const std::string atlasName = decor_atlas_name(group);
  const ELEMENT_ATLAS atlas =
      read_data_atlas("xml/atlas/" + atlasName + ".xml");
  const std::string picture = "graphics/main " + atlasName + ".png";
  for (int32_t l = 1; l <= DECOR_TYPES; ++l) {
    FIELD_SPRITE &slot = decorSprites_[l];
    give_back_sprite(slot);
    slot = take_sprite(picture);
    set_sprite_atlas_rect(atlas.find("main_elements_decor_" +
                                     std::to_string(group) + "_" +
                                     std::to_string(l)),
                          *slot);
  }
}

// Gives back every family's texture references, then empties the maps and the tables built from
// them; the fixed-size pipe and obstacle arrays keep their slots, left empty. The destruction mark
// is given back by release_destruction_mark instead.
void FIELD_RENDERER::release_sprites() {
  for (FIELD_SPRITE &sprite : pipeSprites_)
    give_back_sprite(sprite);
  for (FIELD_SPRITE &sprite : pipeFrameSprites_)
    give_back_sprite(sprite);
  for (auto &type : obstacleSprites_)
    for (FIELD_SPRITE &sprite : type)
      give_back_sprite(sprite);
  for (auto &kind : waterSprites_)
    for (auto &frame : kind.second)
      give_back_sprite(frame.second);
  // The initializer list of pointers requires these five maps to share one type, which lets one
  // loop walk them all.
  for (auto *family : {&activeFrameSprites_, &tileSprites_, &glowSprites_,
                       &coinSprites_, &decorSprites_})
    for (auto &entry : *family)
      give_back_sprite(entry.second);
  give_back_sprite(openConnectionSprite_);
  // Clearing comes after the loops, so every entry has already given back its texture before the
  // keys are dropped.
  activeFrameSprites_.clear();
  waterSprites_.clear();
  tileSprites_.clear();
  glowSprites_.clear();
  coinSprites_.clear();
  decorSprites_.clear();
  waterSpriteSizes_.clear();
  waterSpriteUV_.clear();
  tileLayout_.clear();
  pieceOffsets_.clear();
  openConnections_.clear();
  pumpMarks_.clear();
  sideLayout_.clear();
  sideAngles_.clear();
}

// --- Sprites by number
// --------------------------------------------------------

VEX::XC_MESH *FIELD_RENDERER::pipe_sprite(int32_t type) const {
  // Types are 1-based; a type out of range gives nullptr, as does a slot that was never filled.
  return type >= 1 && type <= PIPE_TYPES ? pipeSprites_[type - 1].get()
                                         : nullptr;
}

VEX::XC_MESH *FIELD_RENDERER::pipe_frame_sprite(int32_t type) const {
  return type >= 1 && type <= PIPE_TYPES ? pipeFrameSprites_[type - 1].get()
                                         : nullptr;
}

VEX::XC_MESH *FIELD_RENDERER::active_frame_sprite(int32_t key) const {
  return find_sprite(activeFrameSprites_, key);
}

VEX::XC_MESH *FIELD_RENDERER::obstacle_sprite(int32_t type,
                                              int32_t variant) const {
  return type >= 1 && type <= OBSTACLE_TYPES && variant >= 1 &&
                 variant <= OBSTACLE_VARIANTS
             ? obstacleSprites_[type - 1][variant - 1].get()
             : nullptr;
}

// Gives nullptr when either the kind or the frame is missing.
VEX::XC_MESH *FIELD_RENDERER::water_sprite(int32_t kind, int32_t frame) const {
  const auto found = waterSprites_.find(kind);
  return found == waterSprites_.end() ? nullptr
                                      : find_sprite(found->second, frame);
}

VEX::XC_MESH *FIELD_RENDERER::glow_sprite(int32_t frame) const {
  return find_sprite(glowSprites_, frame);
}

VEX::XC_MESH *FIELD_RENDERER::coin_sprite(int32_t frame) const {
  return find_sprite(coinSprites_, frame);
}

VEX::XC_MESH *FIELD_RENDERER::tile_sprite(int32_t index) const {
  return find_sprite(tileSprites_, index);
}

VEX::XC_MESH *FIELD_RENDERER::decor_sprite(int32_t type) const {
  return find_sprite(decorSprites_, type);
}

// A missing kind gives a default-constructed size.
WATER_SPRITE_SIZE FIELD_RENDERER::water_sprite_size(int32_t kind) const {
  const auto found = waterSpriteSizes_.find(kind);
  return found == waterSpriteSizes_.end() ? WATER_SPRITE_SIZE() : found->second;
}

// A missing kind or frame gives a default-constructed UV.
WATER_SPRITE_UV FIELD_RENDERER::water_sprite_uv(int32_t kind,
                                                int32_t frame) const {
  const auto found = waterSpriteUV_.find(kind);
  if (found == waterSpriteUV_.end())
    return WATER_SPRITE_UV();
  const auto uv = found->second.find(frame);
  return uv == found->second.end() ? WATER_SPRITE_UV() : uv->second;
}

} // namespace game
