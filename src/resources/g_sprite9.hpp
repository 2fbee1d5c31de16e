// A nine-part framed picture: four corners, four edges and a centre, each a
// sprite, laid out around the frame's own transform for a total width and
// height. Corners keep their size; edges and centre stretch, their textures
// repeating (edges along their length, the centre both ways). Offered by the
// framework; the game itself builds none.
//
// Only pieces with a picture count in the sizes: a frame whose corners all
// lack pictures has minimum size 0 x 0 and puts its whole size into the
// centre. The pieces' transforms have the frame's transform as parent, so
// the frame can be neither copied nor moved.
//
// Nine-part XML: one element with the attributes ul, up, ur, lt, mid, rt,
// dl, dn, dr, each the resource name of that piece's image.
#pragma once

#include <array>
#include <string>

#include "PRIMITIVES/xs_transform3.hpp"
#include "resources/g_sprite.hpp"

namespace VEX_GF {

class G_SPRITE9 {
public:
  // File names in the order ul, up, ur, lt, mid, rt, dl, dn, dr.
  using NAMES = std::array<std::string, 9>;

  // Nine sprites without files; every size -1 (unset).
  G_SPRITE9();
  explicit G_SPRITE9(const NAMES &files);
  explicit G_SPRITE9(const pugi::xml_node &element);
  G_SPRITE9(const G_SPRITE9 &) = delete;
  G_SPRITE9 &operator=(const G_SPRITE9 &) = delete;

  // Gives each piece whose name is not empty its file.
  void set_files(const NAMES &files);
  void load_xml(const pugi::xml_node &element);

  // Takes every picture and the minimum size from the corners; an unset
  // width or height becomes the minimum; then resize.
  void load_textures();
  void unload_textures();
  // Never below the minimum size; then resize.
  void set_size(float width, float height);
  // Stretches the centre and edges to the size less the corners, then
  // layout.
  void resize();
  // Centre on the origin, the other eight around it.
  void layout();
  // Width of mid, else up, else dn: the first with a picture; 0 for none.
  float centre_width() const;
  // Height of mid, else lt, else rt, likewise.
  float centre_height() const;

  float get_width() const { return width; }
  float get_height() const { return height; }
  float get_min_width() const { return min_width; }
  float get_min_height() const { return min_height; }
  VEX::XS_TRANSFORM3 &get_transform() { return transform; }
  void set_position(float x, float y) { transform.set_position(x, y, 0); }
  // The pieces with a picture, corners and edges first, the centre last.
  void draw();
  // Parents the pieces to the frame's transform and sets their wrapping.
  void link_pieces();

private:
  VEX::XS_TRANSFORM3 transform;

public:
  G_SPRITE ul, up, ur, rt, dr, dn, dl, lt, mid;

private:
  // Left corner column and right corner column, as the sizes take them.
  float corner_widths() const;
  float corner_heights() const;

  float width = -1;
  float height = -1;
  float min_width = -1;
  float min_height = -1;
};

} // namespace VEX_GF
