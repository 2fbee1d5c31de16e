/*
 * Builds each picture from the source's atlas entry and texture, turning pixel rectangles into
 * texture fractions. The mesh and its texture reference are kept as a pair, so release_sprite
 * gives both back together. Rebuilding for a bonus change reads position and rotation first,
 * because releasing the sprite loses them. Colours go through show_colour, and colour_ holds the
 * last remembered one, so hide and restore_colour can change alpha without losing it.
 */
#include "game/field/pipe_piece.hpp"

#include "PRIMITIVES/point_math.hpp"
#include "platform/xc_texture.hpp"

namespace game {

namespace {

constexpr float EDGE_INSET = 1.0f / 4096.0f;

} // namespace

PIPE_PIECE::PIPE_PIECE(PIPE_PICTURE_SOURCE *source)
    : source_(source ? source : &PIPE_PICTURE_SOURCE::shared()) {}

PIPE_PIECE::~PIPE_PIECE() {
  release_sprite();
}

std::string PIPE_PIECE::atlas_id(int32_t kind, bool bonus) {
  return "main_elements_pipes_pipe" + std::to_string(kind) +
         (bonus ? "_bonus" : "");
}

PIPE_PIECE::FRAME PIPE_PIECE::frame_for(const ATLAS_RECT &entry,
                                        int32_t textureWidth,
                                        int32_t textureHeight) {
  FRAME frame{int32_t(entry.width), int32_t(entry.height), 0, 0, 0, 0};
  if (textureWidth <= 0 || textureHeight <= 0)
    return frame;
  const float w = float(textureWidth);
  const float h = float(textureHeight);
  // Example: an entry at x 64 with width 32 on a 256-pixel texture gives left 0.25 + 1/4096 and
  // right 0.375 - 1/4096.
  frame.left = entry.x / w + EDGE_INSET;
  frame.top = entry.y / h + EDGE_INSET;
  frame.right = entry.x / w + entry.width / w - EDGE_INSET;
  frame.bottom = entry.y / h + entry.height / h - EDGE_INSET;
  return frame;
}

void PIPE_PIECE::build_picture(bool bonus) {
  const ATLAS_RECT entry = source_->atlas().find(atlas_id(type_, bonus));
  texture_ = source_->take_texture();
  mesh_ = std::make_unique<VEX::XC_MESH>(texture_);
  // Without a texture both sizes are 0, so frame_for leaves the rectangle at zeros and it is not
  // applied below.
  const int32_t w = texture_ ? texture_->size.x : 0;
  const int32_t h = texture_ ? texture_->size.y : 0;
  const FRAME frame = frame_for(entry, w, h);
  mesh_->set_size(frame.width, frame.height);
  mesh_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  if (w > 0 && h > 0)
    mesh_->set_uv_rect(frame.left, frame.top, frame.right, frame.bottom);
  mesh_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  bonus_ = bonus;
}

void PIPE_PIECE::load_sprite(int32_t kind) {
  release_sprite();
  type_ = kind == 0 ? 1 : kind;
  build_picture(false);
  mesh_->set_position(0.0f, 0.0f, 0.0f);
  mesh_->set_rotation(0.0f);
}

void PIPE_PIECE::set_type(int32_t kind) {
  load_sprite(kind);
}

void PIPE_PIECE::load_bonus_sprite(int32_t kind, bool bonus) {
  // Position and rotation are read before release_sprite deletes the mesh that holds them.
  const VEX::XS_VECTOR2 where = position();
  const float rotation =
      mesh_ && mesh_->get_transform() ? mesh_->get_transform()->rotation.z : 0;
  release_sprite();
  if (kind != 0)
    type_ = kind;
  build_picture(bonus);
  mesh_->set_position(where.x, where.y, 0.0f);
  mesh_->set_rotation(rotation);
}

void PIPE_PIECE::set_bonus(bool bonus) {
  if (bonus != bonus_)
    load_bonus_sprite(type_, bonus);
}

void PIPE_PIECE::release_sprite() {
  if (!mesh_)
    return;
  mesh_.reset();
  // Only a texture that take_texture actually returned is given back.
  if (texture_)
    source_->release_texture(texture_);
  texture_ = nullptr;
}

int32_t PIPE_PIECE::angle() const {
  if (!mesh_ || !mesh_->get_transform())
    return 0;
  const float degrees =
      mesh_->get_transform()->rotation.z * VEX::DEGREES_PER_RADIAN;
  return int32_t(degrees);
}

void PIPE_PIECE::set_angle(float degrees) {
  if (mesh_)
    mesh_->set_rotation(degrees * VEX::RADIANS_PER_DEGREE);
}

void PIPE_PIECE::rotate_clockwise() {
  if (!mesh_ || !mesh_->get_transform())
    return;
  const float degrees =
      mesh_->get_transform()->rotation.z * VEX::DEGREES_PER_RADIAN + 90.0f;
  // Example: a piece at 270 degrees gets 360, which the modulo wraps to 0; the cast to whole
  // degrees drops any fraction.
  set_angle(float(int32_t(degrees) % 360));
}

void PIPE_PIECE::set_position(float x, float y) {
  if (mesh_)
    mesh_->set_position(x, y, 0.0f);
}

void PIPE_PIECE::move_by(float dx, float dy) {
  const VEX::XS_VECTOR2 where = position();
  // Without a mesh, position reads (0, 0) and set_position does nothing, so the move is lost.
  set_position(where.x + dx, where.y + dy);
}

VEX::XS_VECTOR2 PIPE_PIECE::position() const {
  if (!mesh_ || !mesh_->get_transform())
    return VEX::XS_VECTOR2(0.0f, 0.0f);
  const VEX::XS_VECTOR3 &at = mesh_->get_transform()->position;
  return VEX::XS_VECTOR2(at.x, at.y);
}

void PIPE_PIECE::draw() {
  if (mesh_)
    mesh_->draw();
}

void PIPE_PIECE::show_colour(VEX::XS_COLOR colour) {
  if (mesh_)
    mesh_->set_color(colour);
}

void PIPE_PIECE::set_white() {
  colour_ = VEX::XS_COLOR(255, 255, 255, 255);
  show_colour(colour_);
}

namespace {
const VEX::XS_COLOR GREY(150, 100, 100, 100);
} // namespace

void PIPE_PIECE::set_grey() {
  colour_ = GREY;
  show_colour(colour_);
}

bool PIPE_PIECE::is_grey() const {
  // Compares the packed values, so only an exact match in all four channels counts as grey.
  return colour_.get() == GREY.get();
}

void PIPE_PIECE::hide() {
  // Works on a copy, so only the shown colour turns transparent; colour_ keeps its alpha for
  // restore_colour.
  VEX::XS_COLOR transparent = colour_;
  transparent.a = 0;
  show_colour(transparent);
}

void PIPE_PIECE::restore_colour() {
  show_colour(colour_);
}

bool PIPE_PIECE::is_visible() const {
  // The top byte of the first vertex colour is taken as its alpha.
  return mesh_ && (mesh_->get_vertex_color(0) >> 24) > 0;
}

} // namespace game
