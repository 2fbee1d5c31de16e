#include "resources/g_sprite9.hpp"

#include <algorithm>

#include <pugixml.hpp>

using namespace VEX;

namespace VEX_GF {
namespace {

float width_of(const G_SPRITE &piece) {
  return piece.has_texture() ? piece.get_width() : 0;
}

float height_of(const G_SPRITE &piece) {
  return piece.has_texture() ? piece.get_height() : 0;
}

// The first piece's size that counts, else the second's, else 0.
float first_width(const G_SPRITE &a, const G_SPRITE &b) {
  return a.has_texture() ? width_of(a) : width_of(b);
}

float first_height(const G_SPRITE &a, const G_SPRITE &b) {
  return a.has_texture() ? height_of(a) : height_of(b);
}

} // namespace

G_SPRITE9::G_SPRITE9() {
  link_pieces();
}

G_SPRITE9::G_SPRITE9(const NAMES &files) {
  set_files(files);
  link_pieces();
}

G_SPRITE9::G_SPRITE9(const pugi::xml_node &element) {
  load_xml(element);
  link_pieces();
}

void G_SPRITE9::set_files(const NAMES &files) {
  G_SPRITE *const pieces[9] = {&ul, &up, &ur, &lt, &mid, &rt, &dl, &dn, &dr};
  for (size_t i = 0; i < files.size(); ++i)
    if (!files[i].empty())
      pieces[i]->set_file(files[i]);
}

void G_SPRITE9::load_xml(const pugi::xml_node &element) {
  NAMES files;
  const char *const names[9] = {"ul", "up", "ur", "lt", "mid",
                                "rt", "dl", "dn", "dr"};
  for (size_t i = 0; i < files.size(); ++i)
    files[i] = element.attribute(names[i]).value();
  set_files(files);
}

void G_SPRITE9::link_pieces() {
  for (G_SPRITE *piece : {&ul, &up, &ur, &rt, &dr, &dn, &dl, &lt, &mid})
    piece->get_transform()->parent = &transform;
  up.set_wrap(1);
  dn.set_wrap(1);
  lt.set_wrap(2);
  rt.set_wrap(2);
  mid.set_wrap(3);
}

// Kept as the frames were made: the height, like the width, takes the upper
// left (else lower left) and the upper right (else lower right) corner, so
// only frames whose upper and lower corners are equally high lay out
// exactly.
float G_SPRITE9::corner_widths() const {
  return first_width(ul, dl) + first_width(ur, dr);
}

float G_SPRITE9::corner_heights() const {
  return first_height(ul, dl) + first_height(ur, dr);
}

void G_SPRITE9::load_textures() {
  for (G_SPRITE *piece : {&ul, &up, &ur, &rt, &dr, &dn, &dl, &lt, &mid})
    piece->load_texture();
  min_width = corner_widths();
  min_height = corner_heights();
  // -1 means unset for the height as for the width; a height of 0 has
  // always taken the minimum too.
  if (width < 0)
    width = min_width;
  if (height <= 0)
    height = min_height;
  resize();
}

void G_SPRITE9::unload_textures() {
  for (G_SPRITE *piece : {&ul, &up, &ur, &rt, &dr, &dn, &dl, &lt, &mid})
    piece->unload_texture();
}

void G_SPRITE9::set_size(float new_width, float new_height) {
  width = std::max(min_width, new_width);
  height = std::max(min_height, new_height);
  resize();
}

void G_SPRITE9::resize() {
  const float inner_width = width - corner_widths();
  const float inner_height = height - corner_heights();
  mid.set_size(inner_width, inner_height);
  up.set_width(inner_width);
  dn.set_width(inner_width);
  lt.set_height(inner_height);
  rt.set_height(inner_height);
  layout();
}

float G_SPRITE9::centre_width() const {
  for (const G_SPRITE *piece : {&mid, &up, &dn})
    if (piece->has_texture())
      return piece->get_width();
  return 0;
}

float G_SPRITE9::centre_height() const {
  for (const G_SPRITE *piece : {&mid, &lt, &rt})
    if (piece->has_texture())
      return piece->get_height();
  return 0;
}

void G_SPRITE9::layout() {
  const float c = centre_width() / 2;
  const float d = centre_height() / 2;
  mid.set_hot_spot(HS_MID, 0, 0);
  ul.set_hot_spot(HS_DR, c, d);
  up.set_hot_spot(HS_MD, 0, d);
  ur.set_hot_spot(HS_DL, -c, d);
  lt.set_hot_spot(HS_MR, c, 0);
  rt.set_hot_spot(HS_ML, -c, 0);
  dl.set_hot_spot(HS_UR, c, -d);
  dn.set_hot_spot(HS_MU, 0, -d);
  dr.set_hot_spot(HS_UL, -c, -d);
}

void G_SPRITE9::draw() {
  for (G_SPRITE *piece : {&ul, &up, &ur, &rt, &dr, &dn, &dl, &lt, &mid})
    if (piece->has_texture())
      piece->draw();
}

} // namespace VEX_GF
