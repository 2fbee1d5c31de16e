/*
 * Keeps a vector of wide-text items and draws only the rows from the slider's value onward, over
 * an owned panel, with an optional row mesh behind each row and a highlight mesh behind the
 * selected one. Nothing is drawn or handled until build runs, and load_textures calls it the first
 * time. build makes the font, the meshes, the real slider and the hit area, so load_textures must
 * come before draw and before the pointer and key passes. Adding or removing items and
 * set_visible_count re-set the slider's range, and the slider's value is read back as the first
 * visible row.
 */
#include "gui/xc_gui_listbox.hpp"

#include <cmath>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

// These ids are only given to the owned panel and slider; their reports are copied into this
// widget's event rather than sent under these ids.
constexpr int32_t PANEL_ID = 1;
constexpr int32_t SLIDER_ID = 2;

// The mesh's transform follows parent, so positions set on it are relative to the list box, and it
// is centred on its hot spot; a transform is made only when the mesh has none.
std::unique_ptr<XC_MESH> child_mesh(XC_TEXTURE *texture,
                                    XS_TRANSFORM3 &parent) {
  auto mesh = std::make_unique<XC_MESH>(texture);
  if (!mesh->get_transform())
    mesh->init_transform(nullptr);
  mesh->get_transform()->parent = &parent;
  mesh->set_hot_spot(HS_MID, 0, 0);
  return mesh;
}

} // namespace

// Only the names are stored: the slider stays null until build, so every slider-guarded method
// does nothing before then. The panel is parented to this transform and marked not movable.
XC_GUI_LISTBOX::XC_GUI_LISTBOX(int32_t id, const std::string &list_name,
                               const std::string &panel_name,
                               const std::string &slider_name,
                               const std::string &font_texture,
                               const std::string &font_description,
                               float distance)
    : XC_GUI_OBJECT(id), list_texture_name(list_name),
      font_texture_name(font_texture), slider_texture_name(slider_name),
      panel_texture_name(panel_name), font_description_name(font_description),
      panel(std::make_unique<XC_GUI_PANEL>(PANEL_ID, panel_name)),
      slider_button_distance(distance) {
  widget_type = GT_LISTBOX;
  panel->transform.parent = &transform;
  panel->input.movable = false;
}

// A placeholder slider is made here so update_scroll_range and the offset methods work before
// build, which replaces it.
XC_GUI_LISTBOX::XC_GUI_LISTBOX(int32_t id)
    : XC_GUI_OBJECT(id), panel(std::make_unique<XC_GUI_PANEL>(PANEL_ID, "")),
      slider(std::make_unique<XC_GUI_SLIDER13>(
          SLIDER_ID, "", XS_VECTOR2(), XS_VECTOR2(), 1, 0, 0, 0, 1, 0)) {
  widget_type = GT_LISTBOX;
  panel->transform.parent = &transform;
  panel->input.movable = false;
  slider->transform.parent = &transform;
}

XC_GUI_LISTBOX::~XC_GUI_LISTBOX() = default;

// --- Items -------------------------------------------------------------------

void XC_GUI_LISTBOX::add_item(const std::wstring &text) {
  // Past max_item_count the text is dropped, yet the range is still refreshed.
  if (items.size() < max_item_count)
    items.push_back(text);
  update_scroll_range();
}

void XC_GUI_LISTBOX::add_item(const char *text) {
  // A null pointer adds an empty item rather than nothing.
  add_item(pugi::as_wide(text ? text : ""));
}

void XC_GUI_LISTBOX::remove_last() {
  if (!items.empty())
    items.pop_back();
  update_scroll_range();
}

// Out-of-range indexes, negative ones included, change nothing, and the range is left as it was.
void XC_GUI_LISTBOX::remove_at(int64_t index) {
  if (index < 0 || index >= int64_t(items.size()))
    return;
  items.erase(items.begin() + index);
  update_scroll_range();
}

void XC_GUI_LISTBOX::clear() {
  items.clear();
  // A selection of -1 makes get_selected_item answer null.
  selected_index = -1;
}

std::wstring XC_GUI_LISTBOX::get_item(int64_t index) const {
  if (index < 0 || index >= int64_t(items.size()))
    return {};
  return items[size_t(index)];
}

const std::wstring *XC_GUI_LISTBOX::get_selected_item() const {
  if (selected_index < 0 || size_t(selected_index) >= items.size())
    return nullptr;
  return &items[size_t(selected_index)];
}

void XC_GUI_LISTBOX::select_item(const std::wstring &text) {
  // The scan never stops early, and no match leaves the selection unchanged.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text)
      selected_index = int32_t(i);
}

// --- Settings ----------------------------------------------------------------

void XC_GUI_LISTBOX::set_visible_count(int32_t n) {
  if (n < 1)
    return;
  visible_count = n;
  // Row height is the panel height divided by n and truncated: a 100-pixel panel with n = 3 gives
  // rows of 33.
  row_height = int32_t(panel_height() / float(n));
  update_scroll_range();
}

void XC_GUI_LISTBOX::update_scroll_range() {
  if (!slider)
    return;
  const auto count = int64_t(items.size());
  // The top of the range is how many rows lie beyond the visible ones: 10 items in 3 rows give
  // 0..7. With no more items than rows it is 0..0, which draw reads as no slider.
  slider->set_range(0, count > visible_count ? float(count - visible_count)
                                             : 0.0f);
}

void XC_GUI_LISTBOX::set_font_color(XS_COLOR color) {
  // The colour is kept so that build can give it to the font it makes later.
  font_color = color;
  if (font)
    font->set_color(color.get());
}

void XC_GUI_LISTBOX::set_edge_divisor(int32_t n) {
  if (n != 0)
    edge_divisor = n;
}

void XC_GUI_LISTBOX::set_row_texture(const std::string &name, int32_t n) {
  row_texture_name = name;
  // A count of 0 becomes 99999 visible rows. Neither row height nor the scroll range is re-set
  // here; build computes row height from this count.
  visible_count = n == 0 ? 99999 : n;
}

float XC_GUI_LISTBOX::panel_width() const {
  return panel->get_width();
}
float XC_GUI_LISTBOX::panel_height() const {
  return panel->get_height();
}

void XC_GUI_LISTBOX::set_slider_offset(float gap) {
  if (!slider)
    return;
  // The slider's centre is placed so its near edge sits gap past the panel's right edge: a
  // 200-wide panel and a 20-wide slider with gap 5 give x = 115.
  slider->transform.set_position(
      panel_width() / 2 + slider->get_width() / 2 + gap, 0, 0);
}

int32_t XC_GUI_LISTBOX::get_slider_offset() const {
  if (!slider)
    return 0;
  // This is the inverse of set_slider_offset, truncated to whole pixels.
  return int32_t(slider->transform.position.x -
                 (panel_width() / 2 + slider->get_width() / 2));
}

float XC_GUI_LISTBOX::first_row() const {
  return slider ? slider->get_value() : 0.0f;
}

// --- Textures and build ------------------------------------------------------

void XC_GUI_LISTBOX::build(XC_TEXTURE *list_texture, XC_TEXTURE *row_texture,
                           const pugi::xml_node &font_node,
                           XC_TEXTURE *font_texture) {
  // The build runs once; later loads only put textures back on what it made.
  if (built)
    return;
  built = true;
  // Row height first comes from the panel and the visible count, then from the row mesh's height
  // when a row texture is given.
  row_height = int32_t(panel_height() / float(visible_count));
  font = std::make_unique<XC_FONT>(font_node, font_texture,
                                   XC_FONT::MIN_BUFFER_SIZE);
  font->set_color(font_color.get());
  if (row_texture && !row_picture) {
    row_picture = child_mesh(row_texture, transform);
    row_height = int32_t(row_picture->height());
  }
  highlight = child_mesh(list_texture, transform);
  const float pw = panel_width(), ph = panel_height();
  // The slider's ends reach past the panel's top and bottom by a share of the strip texture's
  // width; without the texture they stop at the panel edges.
  XC_TEXTURE *strip = xcRESOURCE_MANAGER->get_texture(slider_texture_name);
  const int32_t reach = (strip ? strip->size.x : 0) / 26;
  // This replaces the placeholder slider, so values set on it before build do not carry over. It
  // is placed at x pw/1.8 here and then moved beside the panel by set_slider_offset(0).
  slider = std::make_unique<XC_GUI_SLIDER13>(
      SLIDER_ID, slider_texture_name,
      XS_VECTOR2(pw / 1.8f, -(ph * 0.5f + reach)),
      XS_VECTOR2(pw / 1.8f, ph * 0.5f + reach), pw / float(edge_divisor), 0.5f,
      0, 0, 1, 0);
  // The strip texture is looked up only to measure it and is released by name at once.
  xcRESOURCE_MANAGER->release_by_name(slider_texture_name);
  slider->transform.parent = &transform;
  // The hit area follows the panel's transform, so clicks are tested against the panel's rectangle
  // and not the slider.
  hit_area =
      std::make_unique<XS_HIT_AREA>(HIT_RECT, &panel->transform, pw, ph, 0, 0);
  set_slider_offset(0);
  update_scroll_range();
}

void XC_GUI_LISTBOX::load_textures() {
  XC_TEXTURE *list = xcRESOURCE_MANAGER->get_texture(list_texture_name);
  XC_TEXTURE *row = row_texture_name.empty()
                        ? nullptr
                        : xcRESOURCE_MANAGER->get_texture(row_texture_name);
  XC_TEXTURE *glyphs = xcRESOURCE_MANAGER->get_texture(font_texture_name);
  panel->load_textures_tree();
  if (built) {
    highlight->set_texture(list);
    if (row_picture && row)
      row_picture->set_texture(row);
    if (font->get_mesh())
      font->get_mesh()->set_texture(glyphs);
  } else {
    // The font description is fetched only for the build and released after it; without one the
    // font gets an empty node.
    pugi::xml_document *description =
        xcRESOURCE_MANAGER->get_xml(font_description_name);
    build(list, row,
          description ? description->child("font") : pugi::xml_node(), glyphs);
    if (description)
      xcRESOURCE_MANAGER->release_xml(description);
  }
  slider->load_textures_tree();
}

void XC_GUI_LISTBOX::release_textures() {
  // The meshes, font and slider are kept and built stays true, so a later load_textures takes the
  // re-texturing branch.
  give_back_texture(highlight.get());
  give_back_texture(row_picture.get());
  if (font)
    give_back_texture(font->get_mesh());
  panel->release_textures_tree();
  if (slider)
    slider->release_textures_tree();
}

void XC_GUI_LISTBOX::set_size(int32_t w, int32_t h) {
  // Before build there is no hit area or slider, so the call is dropped.
  if (!built)
    return;
  hit_area->set_width(float(w));
  hit_area->set_height(float(h));
  row_height = h / visible_count;
  panel->set_size(w, h);
  // The radius and inset use integer division: w 200 with edge_divisor 20 gives radius 10 and x =
  // 90.
  slider->set_radius(float(w / edge_divisor));
  const float x = float(w) * 0.5f - float(w / edge_divisor);
  slider->set_ends(XS_VECTOR2(x, -float(h) * 0.5f + float(h / edge_divisor)),
                   XS_VECTOR2(x, float(h) * 0.5f - float(h / edge_divisor)));
  for (XC_MESH *mesh : {highlight.get(), row_picture.get()})
    if (mesh) {
      // The highlight and row meshes take the full width and the font's line height, then are
      // re-centred on their hot spot.
      mesh->set_size(w, font->get_line_height());
      mesh->set_hot_spot(HS_MID, 0, 0);
    }
  update_scroll_range();
}

// --- Drawing -------------------------------------------------------------

void XC_GUI_LISTBOX::draw() {
  // Rows from the first visible one up to first plus visible_count (capped at the item count) are
  // drawn. For example, first 2.5 with 3 rows over 10 items draws rows 2 to 4, and row 2 sits at
  // offset -0.5 row heights while the slider slides.
  if (!built)
    return;
  panel->draw();
  const XS_TRANSFORM3 w = panel->transform.world();
  const float pw = panel_width(), ph = panel_height();
  const int32_t rh = row_height, lh = font->get_line_height();
  // x0 and y0 are the world-space text origin. x0 is inset from the panel's left edge by a panel
  // width over edge_divisor. y0 is half a row below the top edge less half a line, which centres
  // the text in the row.
  const float x0 = w.position.x - (pw * 0.5f - pw / float(edge_divisor));
  const float y0 = w.position.y - (ph * 0.5f - float(rh / 2) + float(lh / 2));
  const float first = first_row();
  const auto last = std::min<int64_t>(int64_t(items.size()),
                                      int64_t(first + float(visible_count)));
  for (int64_t i = int64_t(first); i < last; ++i) {
    const float offset = (float(i) - first) * float(rh);
    // The meshes get positions relative to the list box, at the same row centres the text uses.
    const float y = offset - ph * 0.5f + float(rh / 2);
    if (row_picture) {
      row_picture->set_position(0, y, 0);
      row_picture->draw_world();
    }
    if (i == selected_index) {
      highlight->set_position(0, y, 0);
      highlight->draw_world();
    }
    font->draw_text(int32_t(x0) + left_margin,
                    int32_t(y0 + offset) + upper_margin,
                    items[size_t(i)].c_str());
  }
  // The slider is not drawn when its range is empty, that is, when every item fits.
  if (slider->get_min() != slider->get_max())
    slider->draw();
}

// --- Passes ----------------------------------------------------------------

bool XC_GUI_LISTBOX::take_slider_report(XS_GUI_EVENT *report) {
  if (!report)
    return false;
  // Only the type is copied, so the report keeps the list box's own id.
  event.type = report->type;
  return true;
}

XS_GUI_EVENT *XC_GUI_LISTBOX::on_pointer_move() {
  event.type = GE_NONE;
  if (!built)
    return nullptr;
  // The slider hears every move first. Its focus keeps the list box focused while the pointer is
  // over the slider but off the panel.
  take_slider_report(slider->on_pointer_move());
  focus = pointer_over(*this, hit_area.get()) || slider->focus;
  return reported(*this);
}

XS_GUI_EVENT *XC_GUI_LISTBOX::on_key_down() {
  event.type = GE_NONE;
  if (!focus || !built)
    return nullptr;
  // A slider report ends the press pass; otherwise a left press over the panel selects the row
  // under the pointer.
  if (take_slider_report(slider->on_key_down()))
    return reported(*this);
  if (!key_went_down(LEFT_BUTTON) || !pointer_over(*this, hit_area.get()) ||
      row_height == 0)
    return nullptr;
  const XS_TRANSFORM3 w = transform.world();
  // The row is counted in whole rows down from the panel's top edge, starting at the first visible
  // row. With a panel 90 high, rows of 30, mouse_y 20 more than the world y and first row 2, it
  // gives (45+20)/30+2 = 4.
  const auto row =
      int64_t((panel_height() * 0.5f + (float(*mouse_y) - w.position.y)) /
                  float(row_height) +
              first_row());
  // A row past the end selects the last item; with no items that is -1.
  selected_index =
      row < int64_t(items.size()) ? int32_t(row) : int32_t(items.size()) - 1;
  event.type = GE_DOWN;
  return &event;
}

XS_GUI_EVENT *XC_GUI_LISTBOX::on_key_up() {
  event.type = GE_NONE;
  if (!focus || !built)
    return nullptr;
  if (take_slider_report(slider->on_key_up()))
    return reported(*this);
  const auto count = int32_t(items.size());
  if (key_went_up(XK_DOWN)) {
    // With no items the selection becomes -1.
    selected_index = std::min(selected_index + 1, count - 1);
    // d is the selection's place among the visible rows. At visible_count or more it lies past the
    // last visible row, and one step brings it back.
    float d = float(selected_index) - first_row();
    if (d >= float(visible_count)) {
      slider->step(1);
      d = float(selected_index) - first_row();
    }
    // A selection above the first visible row is stepped back by d, truncated toward zero.
    if (d < 0)
      slider->step(int32_t(d));
    slider->update_fill();
  } else if (key_went_up(XK_UP)) {
    // Without items the selection is left as it was; otherwise it stops at 0.
    if (count > 0)
      selected_index = std::max(selected_index - 1, 0);
    float d = float(selected_index) - first_row();
    if (d < 0) {
      slider->step(-1);
      d = float(selected_index) - first_row();
    }
    if (d > float(visible_count - 1))
      slider->step(int32_t(d));
    slider->update_fill();
  }
  return nullptr;
}

} // namespace VEX
