/*
 * Adapts the field's float-based view calls to the renderer's whole-number ones and draws the
 * view's own pictures. Each texture reference is taken through take_picture and given back by the
 * destructor or by set_pack_pictures. make_renderer builds, sets up and loads a renderer over the
 * same level data at construction and on every restart. The two shown boxes are cached until the
 * pack pictures change.
 */
#include "game/field_view/game_field_view.hpp"

#include <algorithm>
#include <vector>

#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"

namespace game {

namespace {

// A float from the field to a whole number, cut towards zero; what no int
// can hold (NaN, or beyond its range) becomes the fallback.
int32_t whole(float value, int32_t fallback) {
  // The negated test also catches NaN, which fails both comparisons. Both bounds are exact in
  // float, so 2147483648.0f itself falls back. Examples: 3.9 gives 3, -0.5 gives 0, and NaN with
  // fallback -1 gives -1.
  if (!(value > -2147483648.0f && value < 2147483648.0f))
    return fallback;
  return int32_t(value);
}

// The box of the texture's pixels that are not wholly clear, scaled to the
// picture as drawn centred. A texture the device cannot read back counts as
// showing everywhere.
SHOWN_BOX shown_box(const VEX::XC_MESH *picture) {
  // No picture gives the empty box.
  if (!picture)
    return {};
  const float w = picture->width();
  const float h = picture->height();
  // The full drawn rectangle, centred on the origin: a 128 by 64 picture spans -64..64 by -32..32.
  const SHOWN_BOX whole{-w / 2.0f, -h / 2.0f, w / 2.0f, h / 2.0f};
  const VEX::XC_TEXTURE *texture = picture->get_texture();
  std::vector<uint8_t> pixels;
  if (!texture || !VEX::XC_RENDERER::instance ||
      !VEX::XC_RENDERER::instance->read_texture(texture, pixels))
    return whole;
  const int32_t columns = texture->size.x;
  const int32_t rows = texture->size.y;
  int32_t left = columns, top = rows, right = -1, bottom = -1;
  // The pixels are read as four bytes each, with the alpha fourth. Any nonzero alpha widens the
  // box.
  for (int32_t y = 0; y < rows; ++y)
    for (int32_t x = 0; x < columns; ++x)
      if (pixels[(size_t(y) * size_t(columns) + size_t(x)) * 4 + 3] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // right is still -1 only when every pixel is clear, so a fully clear texture also gives the
  // empty box.
  if (right < 0)
    return {};
  // Texels map to drawn units. A 64 by 32 texture drawn at 128 by 64 gives across = 2. Opaque
  // columns 16 to 47 then give left = -64 + 16*2 = -32 and right = -64 + 48*2 = 32.
  const float across = w / float(columns);
  const float down = h / float(rows);
  return {whole.left + float(left) * across, whole.top + float(top) * down,
          whole.left + float(right + 1) * across,
          whole.top + float(bottom + 1) * down};
}

} // namespace

// The renderer comes first. The pump water's texture height is kept for pump_water_height, and is
// 0 when the sprite has no texture.
GAME_FIELD_VIEW::GAME_FIELD_VIEW(const FIELD_HOST &host, LEVEL_DATA &data)
    : host_(host), data_(data) {
  make_renderer();
  pumpGutter_ = take_picture(PUMP_GUTTER_PICTURE, VEX::HS_MID);
  pumpWater_ = take_picture(PUMP_WATER_PICTURE, VEX::HS_UL);
  VEX::XC_TEXTURE *water = pumpWater_->get_texture();
  pumpWaterHeight_ = water ? water->size.y : 0;
  waterAnimation_.load(host_);
}

GAME_FIELD_VIEW::~GAME_FIELD_VIEW() {
  // The renderer goes first here as in make_renderer. The animation and the four pictures then
  // give back their references; empty pack pictures are left as they are.
  renderer_.reset();
  waterAnimation_.release();
  give_back_sprite(pumpGutter_);
  give_back_sprite(pumpWater_);
  give_back_sprite(packBackground_);
  give_back_sprite(stripe_);
}

// The old renderer goes first: its sprites give their references back
// before the new one takes them again.
void GAME_FIELD_VIEW::make_renderer() {
  renderer_.reset();
  renderer_ = std::make_unique<FIELD_RENDERER>(host_);
  renderer_->setup(&data_);
  renderer_->load_sprites();
}

// Only the renderer and the water band start over. The pump and pack pictures stay.
void GAME_FIELD_VIEW::restart() {
  make_renderer();
  waterAnimation_.reset();
}

FIELD_SPRITE GAME_FIELD_VIEW::take_picture(const std::string &name,
                                           int32_t hotSpot) {
  // Each picture is anchored by its hot spot only. Position and rotation are set at every draw.
  FIELD_SPRITE picture = take_sprite(name);
  picture->set_hot_spot(hotSpot, 0.0f, 0.0f);
  return picture;
}

void GAME_FIELD_VIEW::set_origin(float x, float y) {
  renderer_->set_origin(x, y);
  debugGrid_.set_origin(x, y);
}

void GAME_FIELD_VIEW::set_debug_grid_size(int32_t width, int32_t height) {
  // The grid is rebuilt at each new size.
  debugGrid_.set_size(width, height);
  debugGrid_.build();
}

void GAME_FIELD_VIEW::draw_debug_grid() {
  debugGrid_.draw();
}

VEX::XS_VECTOR2 GAME_FIELD_VIEW::cell_centre(int32_t x, int32_t y) const {
  return renderer_->cell_centre(x, y);
}

void GAME_FIELD_VIEW::set_hovered_cell(float x, float y) {
  // A coordinate that no int can hold marks no cell (-1).
  renderer_->set_hovered_cell(whole(x, -1), whole(y, -1));
}

void GAME_FIELD_VIEW::set_open_connections(const OPEN_CONNECTION_MAP &map) {
  renderer_->set_open_connections(map);
}

void GAME_FIELD_VIEW::set_pump_marks(const OPEN_CONNECTION_MAP &marks) {
  renderer_->set_pump_marks(marks);
}

void GAME_FIELD_VIEW::set_water_visible(bool visible) {
  renderer_->set_water_visible(visible);
}

void GAME_FIELD_VIEW::set_pack_pictures(const std::string &background,
                                        bool stripe) {
  // The old pack pictures are always given back. The cached boxes are dropped so the next check
  // reads the new pictures. An empty background name or a false stripe leaves that picture empty,
  // and its draw, height and box then come out as nothing, 0 and the empty box.
  give_back_sprite(packBackground_);
  give_back_sprite(stripe_);
  stripeShown_.reset();
  packBackgroundShown_.reset();
  if (!background.empty())
    packBackground_ = take_picture(background, VEX::HS_MID);
  if (stripe)
    stripe_ = take_picture(STRIPE_PICTURE, VEX::HS_MID);
}

void GAME_FIELD_VIEW::update_visible_window() {
  renderer_->update_visible_window();
}

void GAME_FIELD_VIEW::step_water_frame(float milliseconds) {
  // Fractions are cut off: 16.7 ms reaches the renderer as 16.
  renderer_->step_water_frame(whole(milliseconds, -1));
}

void GAME_FIELD_VIEW::update_timers(float milliseconds) {
  renderer_->update_timers(whole(milliseconds, -1));
}

void GAME_FIELD_VIEW::draw(float selectedX, float selectedY) {
  renderer_->draw(whole(selectedX, -1), whole(selectedY, -1));
}

void GAME_FIELD_VIEW::update_water_animation(float milliseconds) {
  waterAnimation_.update(whole(milliseconds, -1));
}

void GAME_FIELD_VIEW::draw_water_animation(float y) {
  waterAnimation_.y = y;
  waterAnimation_.draw();
}

void GAME_FIELD_VIEW::draw_turned(VEX::XC_MESH *picture, float x, float y,
                                  float rotation) {
  // Shared by every picture draw, so an empty picture draws nothing.
  if (!picture)
    return;
  picture->set_position(x, y, 0.0f);
  picture->set_rotation(rotation);
  picture->draw();
}

void GAME_FIELD_VIEW::draw_pump_gutter(float x, float y, float rotation) {
  draw_turned(pumpGutter_.get(), x, y, rotation);
}

// The water rises from the picture's bottom: its lower fraction, at full
// width and the given height, anchored at its upper-left corner.
void GAME_FIELD_VIEW::draw_pump_water(float x, float y, float rotation,
                                      float fraction, int32_t height) {
  VEX::XC_TEXTURE *texture = pumpWater_->get_texture();
  // Example: fraction 0.25 shows the texture's lower quarter (v from 0.75 to 1), stretched to the
  // given height at the texture's full width.
  pumpWater_->set_size(texture ? texture->size.x : 0, height);
  pumpWater_->set_uv_rect(0.0f, 1.0f - fraction, 1.0f, 1.0f);
  pumpWater_->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
  draw_turned(pumpWater_.get(), x, y, rotation);
}

float GAME_FIELD_VIEW::pack_background_height() const {
  return packBackground_ ? packBackground_->height() : 0.0f;
}

void GAME_FIELD_VIEW::draw_stripe(float x, float y) {
  draw_turned(stripe_.get(), x, y, 0.0f);
}

void GAME_FIELD_VIEW::draw_pack_background(float x, float y) {
  draw_turned(packBackground_.get(), x, y, 0.0f);
}

// Read back from the device once a picture: only the checks ask.
SHOWN_BOX GAME_FIELD_VIEW::stripe_shown() const {
  // The first call reads the texture back from the device. Later calls reuse the box until
  // set_pack_pictures clears it.
  if (!stripeShown_)
    stripeShown_ = shown_box(stripe_.get());
  return *stripeShown_;
}

SHOWN_BOX GAME_FIELD_VIEW::pack_background_shown() const {
  if (!packBackgroundShown_)
    packBackgroundShown_ = shown_box(packBackground_.get());
  return *packBackgroundShown_;
}

} // namespace game
