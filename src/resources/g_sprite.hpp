// The framework's picture: a textured quad that knows the resource name of
// its image, takes and gives back its texture through the resource manager
// when its owner says so, sizes itself from the texture unless a size is
// set, anchors itself by a hot-spot code and can read all of this from an
// XML node. Window backgrounds, the cursor, the loading screen's splashes,
// animations and nine-part frames are sprites.
//
// Constructing a sprite from a file name only records the name: the picture
// comes with load_texture and goes with unload_texture (or destruction).
// Until then the quad shows the default texture, and a sprite whose texture
// is the default one counts as having no picture. The size stays -1 x -1
// ("take the texture's") until the first picture or an explicit size; the
// first picture fixes it, so a later image of another size is shown at the
// first one's size.
//
// The quad's corners run 0 upper left at (0, 0), 1 upper right, 2 lower
// right, 3 lower left. The sprite makes its own transform; one handed over
// with set_transform (the mesh's) is used and never freed by the sprite.
// Textures come from xcRESOURCE_MANAGER, which must outlive every sprite
// holding a picture. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"

namespace pugi {
class xml_node;
}

namespace VEX_GF {

class G_SPRITE : public VEX::XC_MESH {
public:
  // No file, size -1 x -1, anchored at the middle, on the default texture.
  G_SPRITE();
  explicit G_SPRITE(const std::string &file);
  // The default sprite, then load_xml of the node.
  explicit G_SPRITE(const pugi::xml_node &node);
  // File, size, anchor and render state of the other; its transform copied
  // when it owns it, else shared; the other's picture taken anew (one more
  // reference) when it has one.
  G_SPRITE(const G_SPRITE &other);
  G_SPRITE &operator=(const G_SPRITE &other);
  virtual ~G_SPRITE();

  // With no picture and a file name: the texture of that name (the default
  // texture when the file is missing, so a later call asks again).
  virtual void load_texture();
  // With a picture: one reference given back, the default texture shown.
  virtual void unload_texture();
  // Child elements, each optional and applied in this order whatever their
  // order in the node: FILE (name only), HOT_SPOT, POS, TRANSFORM (resets the
  // transform, so it overrides POS and the HOT_SPOT pivot), COLOR, SIZE
  // (anchors again). 0 for a null node, else 1.
  virtual int32_t load_xml(const pugi::xml_node &node);

  // With a picture the old texture is given back and the new one taken at
  // once; without one only the name is stored.
  void set_file(const std::string &file);
  const std::string &get_file() const { return file; }
  // Binds the texture; the first real picture sets the size when none is
  // known yet. The anchor is applied again in every case.
  void set_texture(VEX::XC_TEXTURE *texture);
  bool has_texture() const;

  // Moves corners 1 to 3 and anchors again by the code, offset 0, 0 (an
  // offset given to set_hot_spot is lost).
  void set_size(float width, float height);
  void set_width(float width);
  void set_height(float height);
  float get_width() const { return width; }
  float get_height() const { return height; }

  // Cell `index` of a columns x rows grid, row by row; a grid side below 1
  // counts as 1.
  void set_frame(int32_t columns, int32_t rows, int32_t index);
  // Texture coordinates of corners 0 (left, top) to 3 (left, bottom).
  void set_uv(float left, float top, float right, float bottom);
  // The same in pixels of the bound texture; nothing without a sized one.
  void set_uv_pixels(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Colour of corner 0.
  VEX::XS_COLOR get_color() const;
  void set_position_x(float x);
  void set_position_y(float y);

  // Whether the mouse is on the unturned, unscaled rectangle of the size at
  // the world position less the world pivot.
  bool is_mouse_over() const;
  // Through the transform and its parent chain.
  void draw();

  // The renderer's default texture, as the resource manager hands it out
  // for missing files.
  static VEX::XC_TEXTURE *default_texture();

private:
  // Corners from the stored size, opaque white, the whole texture.
  void make_quad();
  void copy_from(const G_SPRITE &other);
  void anchor_again() { set_hot_spot(get_hot_spot(), 0, 0); }

  std::string file;
  float width = -1;
  float height = -1;
};

} // namespace VEX_GF
