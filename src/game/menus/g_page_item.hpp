// A clickable item of a paged help view that the game never builds: a
// three-state button picture (a strip of three frames), an optional picture
// on it and a localised text, made from one XML element and driven entirely
// through the behaviour messages the page list sends its items.
//
// The text is drawn as it stands: a "%" in a translation is never read as a
// format directive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bots/xc_base.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {
class XC_FONT;
}

namespace VEX_GF {
class G_SPRITE;
}

namespace game {

class gPage_Item : public VEX::XC_BASE {
public:
  // Attributes, each optional: background, picture, pic_shift_x,
  // pic_shift_y, text_shift_x, text_shift_y, font, textid. The index
  // becomes the XC_BASE identifier.
  gPage_Item(const pugi::xml_node &element, int32_t index);
  ~gPage_Item() override;

  int32_t message(int32_t code, intptr_t a, intptr_t b, intptr_t c,
                  intptr_t d) override;
  virtual void render();
  virtual int32_t on_tick() { return -1; }
  // BR_STOP for the left button over the item, else -1.
  virtual int32_t on_key_down(int32_t key);
  virtual int32_t on_key_up(int32_t /*key*/) { return -1; }
  virtual int32_t on_pointer_move() { return -1; }
  virtual void load_textures();
  virtual void unload_textures();
  // 0, 1 or 2, kept only with a background.
  virtual void set_state(int32_t new_state);
  // The pointer within the background's half size of its world position.
  virtual bool hit_test() const;

  int32_t get_state() const { return state; }
  void set_text(const std::wstring &new_text) { text = new_text; }
  const std::wstring &get_text() const { return text; }
  VEX_GF::G_SPRITE *get_background() const { return background.get(); }
  VEX_GF::G_SPRITE *get_picture() const { return picture.get(); }
  VEX::XC_FONT *get_font() const { return font; }

private:
  int32_t state = 0;
  std::unique_ptr<VEX_GF::G_SPRITE> background;
  std::unique_ptr<VEX_GF::G_SPRITE> picture;
  std::wstring text;
  int32_t text_shift_x = 0;
  int32_t text_shift_y = 0;
  VEX::XC_FONT *font = nullptr;
};

} // namespace game
