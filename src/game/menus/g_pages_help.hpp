// Help pages that the game never builds: a page list whose items are help
// entries, each a picture, a localised text or both. The menus' help window
// does not use them.
//
// The text is drawn as it stands: a "%" in a translation is never read as a
// format directive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/g_pages.hpp"
#include "framework/g_pages_item.hpp"

namespace VEX {
class XC_FONT;
}

namespace VEX_GF {
class G_SPRITE;
}

namespace game {

class gHelpItem : public VEX_GF::G_PAGES_ITEM {
public:
  // Attributes, each optional: picture (image file), text (string-table
  // key), font (font name, "default" when missing).
  explicit gHelpItem(const pugi::xml_node &element);
  ~gHelpItem() override;

  // By the text's first line and its lines when there is a text, else by
  // the picture, else 0.
  int32_t get_width() override;
  int32_t get_height() override;
  void load_resources() override;
  void unload_resources() override;
  void draw() override;

  const std::wstring &get_text() const { return text; }
  VEX_GF::G_SPRITE *get_picture() const { return picture.get(); }
  VEX::XC_FONT *get_font() const { return font; }

private:
  std::unique_ptr<VEX_GF::G_SPRITE> picture;
  std::wstring text;
  VEX::XC_FONT *font = nullptr;
};

class gPages_Help : public VEX_GF::gPages {
public:
  VEX_GF::G_PAGES_ITEM *create_item(const pugi::xml_node &element,
                                    int32_t index) override;
  void on_item_chosen(VEX_GF::G_PAGES_ITEM * /*item*/) override {}
};

} // namespace game
