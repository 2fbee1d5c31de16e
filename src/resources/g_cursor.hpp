// The game's own mouse pointer: an image named by a small XML document,
// drawn with its upper-left corner on the mouse position every frame, on top
// of the scene and the windows.
//
// The document's root element (any name) holds a child `file` whose text is
// the image's resource name. Loading only records the name; the picture
// comes with load_texture. Nothing is drawn before a successful load or
// while hidden. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/g_sprite.hpp"

namespace VEX_GF {

class G_CURSOR {
public:
  G_CURSOR() = default;
  G_CURSOR(const G_CURSOR &) = delete;
  G_CURSOR &operator=(const G_CURSOR &) = delete;

  // The game passes "xml gCursor.xml". False, with nothing changed, when the
  // document is missing. A second load keeps the sprite and swaps its image
  // (at once when it holds its picture).
  bool load(const std::string &document);
  // At the input state's mouse position, unturned and unscaled; the
  // sprite's own position is left alone.
  void draw();
  void set_visible(bool on) { visible = on; }
  bool is_visible() const { return visible; }
  void load_texture();
  void unload_texture();
  // Null before the first successful load.
  G_SPRITE *get_sprite() const { return sprite.get(); }
  // Drops the sprite: as before the first load.
  void forget_sprite() { sprite.reset(); }

private:
  bool visible = true;
  std::unique_ptr<G_SPRITE> sprite;
};

} // namespace VEX_GF
