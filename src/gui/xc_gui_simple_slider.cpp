/*
 * Drives a progress bar as a track with a draggable knob, mapping the knob's x to the track's
 * percentage. The knob is parented to the track's transform and its hit rectangle to the knob's
 * transform. load_textures builds both on the first call and then sets the initial percentage,
 * which needs the track's and knob's sizes. Until that first load there is no knob.
 */
#include "gui/xc_gui_simple_slider.hpp"

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_SIMPLE_SLIDER::XC_GUI_SIMPLE_SLIDER(int32_t id,
                                           const std::string &track_name,
                                           const std::string &knob_name)
    : XC_GUI_OBJECT(id), track(id, track_name), knob_texture_name(knob_name) {
  // The track follows the slider, and the knob follows the track.
  track.transform.parent = &transform;
}

XC_GUI_SIMPLE_SLIDER::~XC_GUI_SIMPLE_SLIDER() {
  if (xcRESOURCE_MANAGER)
    release_textures();
}

void XC_GUI_SIMPLE_SLIDER::limits(float &centre, int32_t &left,
                                  int32_t &right) const {
  // Example: track centre 400, track 200 wide and knob 20 wide give limits 310 and 490, keeping
  // the knob inside the track.
  centre = track.transform.world().position.x;
  const float d = track_size.x, e = knob_size.x;
  left = int32_t(centre - d * 0.5f + e * 0.5f);
  right = int32_t(centre + d * 0.5f - e * 0.5f);
}

void XC_GUI_SIMPLE_SLIDER::set_from_x(float x) {
  float c;
  int32_t left, right;
  limits(c, left, right);
  float a = x < float(left) ? float(left) : x;
  if (a > float(right))
    a = float(right);
  float percent;
  // Between the ends, the percentage is measured against the whole track width. At the ends it is
  // forced to exactly 0 or 100.
  if (a == float(right))
    percent = 100.0f;
  else if (a == float(left))
    percent = 0.0f;
  else
    percent = (a - float(left)) / track_size.x * 100.0f;
  track.set_percent(percent);
  if (knob)
    knob->get_transform()->position.x = float(int32_t(a - c));
}

void XC_GUI_SIMPLE_SLIDER::set_percent(float p) {
  float c;
  int32_t left, right;
  limits(c, left, right);
  // Inverse of set_from_x. With left 310 and a 200-wide track, 50 percent gives x 410, which maps
  // back to 50.
  set_from_x(float(int32_t(track_size.x * p / 100.0f + float(left))));
}

XS_GUI_EVENT *XC_GUI_SIMPLE_SLIDER::on_key_down() {
  // The shared event's type is reset on each call, so a returned null leaves no stale type behind.
  event.type = GE_NONE;
  if (!pointer_over(*this, knob_area.get()))
    return nullptr;
  held = true;
  event.type = GE_DOWN;
  return &event;
}

XS_GUI_EVENT *XC_GUI_SIMPLE_SLIDER::on_pointer_move() {
  event.type = GE_NONE;
  if (!held)
    return nullptr;
  set_from_x(float(*mouse_x));
  event.type = GE_DRAG;
  return &event;
}

XS_GUI_EVENT *XC_GUI_SIMPLE_SLIDER::on_key_up() {
  event.type = GE_NONE;
  if (!held)
    return nullptr;
  held = false;
  event.type = GE_CLICK;
  return &event;
}

void XC_GUI_SIMPLE_SLIDER::draw() {
  track.draw_tree();
  if (knob)
    knob->draw_world();
}

void XC_GUI_SIMPLE_SLIDER::load_textures() {
  // The track is loaded first, so its bar size exists before track_size reads it.
  track.load_textures_tree();
  XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(knob_texture_name);
  if (knob && knob_area) {
    knob->set_texture(texture);
    return;
  }
  // If only one of the knob and its area is missing, both are rebuilt together.
  knob.reset();
  knob_area.reset();
  knob = std::make_unique<XC_MESH>(texture);
  knob->get_transform()->parent = &track.transform;
  knob->set_hot_spot(HS_MID, 0, 0);
  knob_size = XS_VECTOR2(knob->width(), knob->height());
  knob_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, knob->get_transform(),
                                            knob_size.x, knob_size.y, 0, 0);
  track_size =
      XS_VECTOR2(float(track.get_bar_width()), float(track.get_bar_height()));
  // Both sizes are now known, so limits can place the knob.
  set_percent(initial_percent);
}

void XC_GUI_SIMPLE_SLIDER::release_textures() {
  track.release_textures_tree();
  give_back_texture(knob.get());
}

} // namespace VEX
