// A narrow text drawn with a bitmap font at the widget's world position
// (truncated to whole pixels), literally: "%d" shows as two characters.
//
// The font is either the label's own, built from a font description and a
// texture whose one reference the label took over (the layout's LABEL), or
// a shared one (the font manager's) that the label only borrows. The label
// gives back only what it took and deletes only the font it built; a shared
// font's transform is unparented from the label when the label dies. It
// reacts to no input and measures 0 by 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/xc_gui_object.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {

class XC_FONT;
class XC_TEXTURE;

class XC_GUI_LABEL : public XC_GUI_OBJECT {
public:
  static constexpr int32_t FONT_BUFFER_SIZE = 600;

  // Borrows the font.
  XC_GUI_LABEL(int32_t id, XC_FONT *shared_font, const std::string &text);
  // Builds its own font from the description over the texture, centred on
  // the position; takes over one reference of the texture.
  XC_GUI_LABEL(int32_t id, const pugi::xml_node &description,
               XC_TEXTURE *texture, const std::string &text);
  ~XC_GUI_LABEL() override;

  void draw() override;

  XC_FONT *get_font() const { return font; }
  // Borrows the font (the label's own one is deleted), parents its transform
  // to the label's and centres it.
  void set_font(XC_FONT *shared_font);
  void set_alignment(int32_t code);
  void set_scale(float s);
  // Loads the description into the label's font (a new own one when it has
  // none); 0 on success with the font's transform parented to the label's,
  // else the load's result less 1.
  int32_t load_font(const pugi::xml_node &description, XC_TEXTURE *texture);
  void set_text(const std::string &new_text) { text = new_text; }
  const std::string &get_text() const { return text; }

  std::string text;

private:
  void take_font(XC_FONT *taken);
  void unparent_font();

  XC_FONT *font = nullptr;
  std::unique_ptr<XC_FONT> own_font;
  // The texture reference handed over with the description; given back at
  // the end.
  XC_TEXTURE *taken_texture = nullptr;
};

} // namespace VEX
