// A list of wide-text items shown in a fixed number of rows over a
// background panel, with a highlight behind the selected row and a 13-cell
// slider beside the panel as its vertical scroll bar. The panel (id 1) and
// the slider (id 2) are owned, drawn and passed to by the list box; they
// are not children in the widget tree, and the list box reports a slider's
// event type under its own id.
//
// The slider's value is the first visible row (fractional while it slides);
// its range is 0 .. items - visible rows. Only the visible rows are drawn,
// so a long list costs no more per frame than a short one.
//
// Kept as the windows were built for it: a new list box selects 0, so the
// first item added is selected; select_item takes the last equal item; the
// arrow keys act on release and report nothing; the build makes the slider
// with button distance 0.5 whatever the layout's SLIDER_BTN_DIST.
//
// Made safe: a visible count below 1 and an edge divisor of 0 are ignored;
// with a row height of 0 a click selects nothing. The build computes the
// scroll range, so items given by the layout scroll from the start. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_FONT;
class XC_GUI_PANEL;
class XC_GUI_SLIDER13;
class XC_TEXTURE;

class XC_GUI_LISTBOX : public XC_GUI_OBJECT {
public:
  XC_GUI_LISTBOX(int32_t id, const std::string &list_texture_name,
                 const std::string &panel_texture_name,
                 const std::string &slider_texture_name,
                 const std::string &font_texture_name,
                 const std::string &font_description_name,
                 float slider_button_distance);
  // Names empty, a slider made at once.
  explicit XC_GUI_LISTBOX(int32_t id);
  ~XC_GUI_LISTBOX() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void draw() override;
  void set_size(int32_t width, int32_t height) override;
  void load_textures() override;
  void release_textures() override;

  void add_item(const std::wstring &text);
  // UTF-8.
  void add_item(const char *text);
  void remove_last();
  void remove_at(int64_t index);
  void clear();
  size_t item_count() const { return items.size(); }
  std::wstring get_item(int64_t index) const;
  // Null without a selection.
  const std::wstring *get_selected_item() const;
  int32_t get_selected_index() const { return selected_index; }
  void select_item(const std::wstring &text);
  void set_visible_count(int32_t n);
  int32_t get_visible_count() const { return visible_count; }
  void update_scroll_range();
  void set_font_color(XS_COLOR color);
  void set_left_margin(int32_t n) { left_margin = n; }
  void set_upper_margin(int32_t n) { upper_margin = n; }
  void set_edge_divisor(int32_t n);
  void set_row_texture(const std::string &name, int32_t n);
  void set_slider_offset(float gap);
  int32_t get_slider_offset() const;
  int32_t get_row_height() const { return row_height; }
  bool is_built() const { return built; }
  XC_GUI_SLIDER13 *get_slider() const { return slider.get(); }
  XC_GUI_PANEL &get_panel() const { return *panel; }
  XC_FONT *get_font() const { return font.get(); }

private:
  void build(XC_TEXTURE *list_texture, XC_TEXTURE *row_texture,
             const pugi::xml_node &font_node, XC_TEXTURE *font_texture);
  float panel_width() const;
  float panel_height() const;
  float first_row() const;
  // Takes over the slider's report; true when it reported.
  bool take_slider_report(XS_GUI_EVENT *report);

  std::string row_texture_name;
  std::string list_texture_name;
  std::string font_texture_name;
  std::string slider_texture_name;
  std::string panel_texture_name;
  std::string font_description_name;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool built = false;
  uint32_t max_item_count = 4294967295u;
  int32_t visible_count = 3;
  int32_t selected_index = 0;
  int32_t edge_divisor = 20;
  int32_t row_height = 0;
  std::unique_ptr<XC_GUI_PANEL> panel;
  std::unique_ptr<XC_GUI_SLIDER13> slider;
  std::unique_ptr<XC_FONT> font;
  XS_COLOR font_color{255, 0, 0, 0};
  std::unique_ptr<XC_MESH> highlight;
  std::unique_ptr<XC_MESH> row_picture;
  float slider_button_distance = 1.5f;
  std::vector<std::wstring> items;
  int32_t left_margin = 0;
  int32_t upper_margin = 0;
};

} // namespace VEX
