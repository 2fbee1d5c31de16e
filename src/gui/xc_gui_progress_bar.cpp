/*
 * Draws a bar from a two-cell texture and fires the filled callback when the value reaches full.
 * The build makes the background on the widget's transform and a fill mesh parented to it, each
 * showing one cell. Each value change then resizes the fill, crops its texture to match and
 * re-anchors it at the bar's left edge. Until the build, drawing, resizing and value changes do
 * nothing.
 */
#include "gui/xc_gui_progress_bar.hpp"

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_PROGRESS_BAR::XC_GUI_PROGRESS_BAR(int32_t id, const std::string &name)
    : XC_BASEPROGRESS(id), texture_name(name) {
  widget_type = GT_PROGRESS_BAR;
}

XC_GUI_PROGRESS_BAR::XC_GUI_PROGRESS_BAR(int32_t id, XC_TEXTURE *texture)
    : XC_BASEPROGRESS(id) {
  widget_type = GT_PROGRESS_BAR;
  build(texture);
}

XC_GUI_PROGRESS_BAR::~XC_GUI_PROGRESS_BAR() = default;

void XC_GUI_PROGRESS_BAR::build(XC_TEXTURE *texture) {
  built = true;
  background = std::make_unique<XC_MESH>(texture, &transform);
  // The bar is one cell of the two-cell strip, so its width is half the texture's. A 200-wide
  // texture gives a 100-wide bar.
  width = int32_t(background->width() * 0.5f);
  height = int32_t(background->height());
  background->set_size(width, height);
  background->set_hot_spot(HS_MID, 0, 0);
  background->show_atlas_cell(2, 1, 0, false);
  fill = std::make_unique<XC_MESH>(texture);
  fill->get_transform()->parent = &transform;
  // The fill starts empty and only takes the value on the next on_value_changed.
  fill->set_size(0, height);
  fill->show_atlas_cell(2, 1, 1, false);
}

void XC_GUI_PROGRESS_BAR::on_value_changed() {
  if (!built)
    return;
  fill->set_size(int32_t(float(width) * ratio), height);
  // The crop starts at the middle of the strip, which is the left edge of the full cell. For
  // example, ratio 0.25 on a 100-wide bar gives a fill 25 wide showing u from 0.5 to 0.625.
  fill->set_uv_rect(0.5f, 0.0f, 0.5f + ratio * 0.5f, 1.0f);
  fill->set_hot_spot(HS_ML, float(width) * 0.5f, 0);
  // Any value short of full re-arms the callback, so it fires once per rise to full, not on every
  // change while full.
  if (!full) {
    armed = true;
  } else if (armed) {
    armed = false;
    invoke_callback(filled_callback.get(), reinterpret_cast<intptr_t>(this));
  }
}

void XC_GUI_PROGRESS_BAR::draw() {
  if (!built)
    return;
  background->draw_world();
  fill->draw_world();
}

void XC_GUI_PROGRESS_BAR::set_size(int32_t w, int32_t h) {
  if (!built)
    return;
  width = w;
  height = h;
  background->set_size(w, h);
  background->set_hot_spot(HS_MID, 0, 0);
  // Reapplies the value so the fill matches the new width.
  on_value_changed();
}

void XC_GUI_PROGRESS_BAR::load_textures() {
  XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(texture_name);
  if (!built) {
    build(texture);
    return;
  }
  background->set_texture(texture);
  fill->set_texture(texture);
}

void XC_GUI_PROGRESS_BAR::release_textures() {
  if (!background || !fill)
    return;
  // Only the background's texture is released, and both meshes are switched to the default
  // texture.
  xcRESOURCE_MANAGER->release_texture(background->get_texture());
  background->set_texture(xcRESOURCE_MANAGER->default_texture());
  fill->set_texture(xcRESOURCE_MANAGER->default_texture());
}

} // namespace VEX
