/*
 * Implements the sprite as a four-corner mesh whose texture is taken from and given back to the
 * resource manager, with the default texture standing for no picture. load_texture and
 * unload_texture switch between the default and the named picture. Copying takes a fresh reference
 * instead of sharing one. Every size change re-applies the hot-spot anchor with zero offset.
 */
#include "resources/g_sprite.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_resource_manager.hpp"

using namespace VEX;

namespace VEX_GF {

// Prefers the resource manager's default texture and falls back to the renderer's; null when
// neither exists.
XC_TEXTURE *G_SPRITE::default_texture() {
  XC_TEXTURE *fallback =
      xcRESOURCE_MANAGER ? xcRESOURCE_MANAGER->default_texture() : nullptr;
  if (!fallback && XC_RENDERER::instance)
    fallback = XC_RENDERER::instance->get_default_texture();
  return fallback;
}

G_SPRITE::G_SPRITE() {
  init_transform(nullptr);
  // Width and height are still -1 here, so the quad spans (0, 0) to (-1, -1) until a picture or a
  // size comes.
  make_quad();
  set_texture(default_texture());
}

G_SPRITE::G_SPRITE(const std::string &name) : G_SPRITE() {
  file = name;
}

G_SPRITE::G_SPRITE(const pugi::xml_node &node) : G_SPRITE() {
  G_SPRITE::load_xml(node);
}

// The mesh base is default-constructed, not copied; copy_from sets everything the sprite carries.
G_SPRITE::G_SPRITE(const G_SPRITE &other) : XC_MESH() {
  copy_from(other);
}

G_SPRITE &G_SPRITE::operator=(const G_SPRITE &other) {
  // Without this guard the sprite would give back its own picture, and copy_from would then find
  // none to take again.
  if (this != &other) {
    if (has_texture())
      unload_texture();
    copy_from(other);
  }
  return *this;
}

G_SPRITE::~G_SPRITE() {
  if (has_texture())
    G_SPRITE::unload_texture();
}

void G_SPRITE::copy_from(const G_SPRITE &other) {
  render_state = other.render_state;
  // An owned transform is copied into one of this sprite's own; a borrowed one stays shared.
  if (other.owns_transform()) {
    init_transform(nullptr);
    *transform = *other.transform;
  } else {
    set_transform(other.transform);
  }
  file = other.file;
  width = other.width;
  height = other.height;
  // The size is copied first so the rebuilt corners match the other's.
  make_quad();
  set_hot_spot(other.get_hot_spot(), 0, 0);
  // Binding the default first lets load_texture see no picture and take a fresh reference; the
  // copied size keeps that texture from resizing the quad.
  set_texture(default_texture());
  if (other.has_texture())
    load_texture();
}

void G_SPRITE::make_quad() {
  XS_VERTEX *v = vertex_array.vertices;
  const float corners[4][2] = {
      {0, 0}, {width, 0}, {width, height}, {0, height}};
  const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int32_t i = 0; i < 4; ++i) {
    v[i].set_position(corners[i][0], corners[i][1], 0);
    v[i].set_uv(uvs[i][0], uvs[i][1]);
    v[i].set_color(0xFFFFFFFFu);
  }
}

// --- Textures
// -----------------------------------------------------------------

void G_SPRITE::set_texture(XC_TEXTURE *given) {
  XC_MESH::set_texture(given);
  // Sizes from the texture only while width or height is -1: from -1 x -1 a 64 x 32 texture sets
  // 64 x 32, and a later 128 x 128 one keeps 64 x 32.
  if (!given || given == default_texture() || (width != -1 && height != -1)) {
    anchor_again();
    return;
  }
  set_size(float(given->size.x), float(given->size.y));
}

bool G_SPRITE::has_texture() const {
  return texture && texture != default_texture();
}

void G_SPRITE::load_texture() {
  // Skipped while a picture is held, so one sprite never holds two references.
  if (has_texture() || file.empty() || !xcRESOURCE_MANAGER)
    return;
  set_texture(xcRESOURCE_MANAGER->get_texture(file));
}

void G_SPRITE::unload_texture() {
  if (!has_texture())
    return;
  if (xcRESOURCE_MANAGER)
    xcRESOURCE_MANAGER->release_texture(texture);
  // The stored size stays, so reloading the same file shows it at the same size.
  set_texture(default_texture());
}

void G_SPRITE::set_file(const std::string &name) {
  if (!has_texture()) {
    file = name;
    return;
  }
  unload_texture();
  file = name;
  load_texture();
}

int32_t G_SPRITE::load_xml(const pugi::xml_node &node) {
  if (!node)
    return 0;
  if (pugi::xml_node e = node.child("FILE"))
    file = e.child_value();
  if (pugi::xml_node e = node.child("HOT_SPOT"))
    set_hot_spot(hot_spot_from_name(e.child_value()), 0, 0);
  if (pugi::xml_node e = node.child("POS")) {
    XS_VECTOR2 position;
    position.by_str(e.child_value());
    transform->set_position(position.x, position.y, 0);
  }
  if (pugi::xml_node e = node.child("TRANSFORM"))
    transform->by_str(e.child_value());
  if (pugi::xml_node e = node.child("COLOR")) {
    XS_COLOR color;
    color.by_str(e.child_value());
    set_color(color);
  }
  if (pugi::xml_node e = node.child("SIZE")) {
    XS_VECTOR2 size;
    size.by_str(e.child_value());
    set_size(size.x, size.y);
  }
  return 1;
}

// --- Size and texture coordinates
// ---------------------------------------------

void G_SPRITE::set_size(float new_width, float new_height) {
  width = new_width;
  height = new_height;
  set_size_f(width, height);
  anchor_again();
}

void G_SPRITE::set_width(float new_width) {
  width = new_width;
  set_size_f(width, XC_MESH::height());
  anchor_again();
}

void G_SPRITE::set_height(float new_height) {
  height = new_height;
  set_size_f(XC_MESH::width(), height);
  anchor_again();
}

// Example: 4 columns, 2 rows and index 5 give column 5 % 4 = 1 and row 5 / 4 = 1, so uv (0.25,
// 0.5) to (0.5, 1).
void G_SPRITE::set_frame(int32_t columns, int32_t rows, int32_t index) {
  if (columns < 1)
    columns = 1;
  if (rows < 1)
    rows = 1;
  const double cu = 1.0 / columns;
  const double cv = 1.0 / rows;
  const double left = cu * (index % columns);
  const double top = cv * (index / columns);
  set_uv(float(left), float(top), float(left + cu), float(top + cv));
}

void G_SPRITE::set_uv(float left, float top, float right, float bottom) {
  set_uv_direct(left, top, right, bottom);
}

void G_SPRITE::set_uv_pixels(int32_t left, int32_t top, int32_t right,
                             int32_t bottom) {
  // Tests the bound texture itself, so the default one works too; on 256 x 128, pixels (64, 0,
  // 128, 64) become (0.25, 0, 0.5, 0.5).
  if (!texture || texture->size.x == 0 || texture->size.y == 0)
    return;
  const float w = float(texture->size.x), h = float(texture->size.y);
  set_uv(float(left) / w, float(top) / h, float(right) / w, float(bottom) / h);
}

XS_COLOR G_SPRITE::get_color() const {
  return XS_COLOR(get_vertex_color(0));
}

void G_SPRITE::set_position_x(float x) {
  transform->position.x = x;
}

void G_SPRITE::set_position_y(float y) {
  transform->position.y = y;
}

// --- Mouse and drawing
// --------------------------------------------------------

bool G_SPRITE::is_mouse_over() const {
  if (!xcMOUSE)
    return false;
  // Example: world position (100, 50), pivot (16, 16) and size 32 x 32 test (84, 34) to (116, 66),
  // edges included; a size still -1 never matches.
  const XS_TRANSFORM3 world = transform->world();
  const float left = world.position.x - world.pivot.x;
  const float top = world.position.y - world.pivot.y;
  const float x = float(xcMOUSE->x), y = float(xcMOUSE->y);
  return left <= x && x <= left + width && top <= y && y <= top + height;
}

void G_SPRITE::draw() {
  draw_world();
}

} // namespace VEX_GF
