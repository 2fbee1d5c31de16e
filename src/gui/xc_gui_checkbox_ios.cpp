/*
 * Runs the sliding switch. build hangs the knob mesh on its own transform under the widget's and
 * sets it at one panel end. A press over the panel toggles the switch, and set_checked either
 * jumps the knob or starts a timed move. The move's finish record sets slide_done again, which
 * lifts the lock that blocks set_checked during a slide. update ticks the behaviour container, so
 * a slide only advances while the switch is updated.
 */
#include "gui/xc_gui_checkbox_ios.hpp"

#include "SERVICE/xc_globals.hpp"
#include "bots/xc_base.hpp"
#include "bots/xc_bot_move.hpp"
#include "gui/gui_widget_parts.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_CHECKBOX_IOS::XC_GUI_CHECKBOX_IOS(int32_t id,
                                         const std::string &panel_name,
                                         const std::string &knob_name)
    : XC_GUI_CHECKBOX_INTERFACE(id), panel_texture_name(panel_name),
      knob_texture_name(knob_name) {
  init();
}

XC_GUI_CHECKBOX_IOS::XC_GUI_CHECKBOX_IOS(int32_t id, XC_TEXTURE *panel_texture,
                                         XC_TEXTURE *knob_texture)
    : XC_GUI_CHECKBOX_INTERFACE(id) {
  init();
  build(panel_texture, knob_texture);
}

XC_GUI_CHECKBOX_IOS::XC_GUI_CHECKBOX_IOS(int32_t id)
    : XC_GUI_CHECKBOX_INTERFACE(id) {
  init();
}

XC_GUI_CHECKBOX_IOS::~XC_GUI_CHECKBOX_IOS() {
  // A slide still running would otherwise outlive the knob it moves.
  behaviours.delete_all();
}

void XC_GUI_CHECKBOX_IOS::init() {
  widget_type = GT_CHECKBOX_IOS;
  // this is passed so the record hands the switch to on_slide_finished as its object; each move
  // gets the address of this member.
  slide_finished = XS_CALLBACK(on_slide_finished, nullptr, this);
}

int32_t XC_GUI_CHECKBOX_IOS::on_slide_finished(intptr_t object, intptr_t) {
  // A null object answers 0 and changes nothing; otherwise the switch is marked at rest and 1 is
  // answered.
  if (!object)
    return 0;
  reinterpret_cast<XC_GUI_CHECKBOX_IOS *>(object)->slide_done = true;
  return 1;
}

void XC_GUI_CHECKBOX_IOS::build(XC_TEXTURE *panel_texture,
                                XC_TEXTURE *knob_texture) {
  if (built)
    return;
  panel = std::make_unique<XC_MESH>(panel_texture, &transform);
  // The knob gets its own transform, parented to the widget's, so a move can shift it without
  // moving the panel.
  knob = std::make_unique<XC_MESH>(knob_texture);
  knob->get_transform()->parent = &transform;
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, panel->width(),
                                           panel->height(), 0, 0);
  // g is the distance from the panel's centre to the knob's centre with the knob touching an end.
  // A 101-wide panel and a 40-wide knob give 50.5 - 20 = 30.5, truncated to 30: unchecked at 30,
  // checked at -30.
  const int32_t g = int32_t(panel->width() * 0.5f + knob->width() * -0.5f);
  unchecked_knob_x = g;
  checked_knob_x = -g;
  // The knob starts at the checked place, matching checked's starting true.
  knob->get_transform()->set_position(float(-g), 0, 0);
  panel->set_hot_spot(HS_MID, 0, 0);
  knob->set_hot_spot(HS_MID, 0, 0);
  built = true;
}

XS_GUI_EVENT *XC_GUI_CHECKBOX_IOS::update() {
  behaviours.update();
  return nullptr;
}

XS_GUI_EVENT *XC_GUI_CHECKBOX_IOS::on_key_down() {
  event.type = GE_NONE;
  // Any key over the panel toggles. GE_CLICK is reported even when set_checked refuses the toggle
  // mid-slide.
  if (!pointer_over(*this, hit_area.get()))
    return nullptr;
  set_checked(!checked, false);
  event.type = GE_CLICK;
  return &event;
}

void XC_GUI_CHECKBOX_IOS::set_checked(bool new_checked, bool instant) {
  // The lock means only one move ever runs on the knob at a time.
  if (new_checked == checked || !slide_done || !knob)
    return;
  checked = new_checked;
  const float target = float(checked ? checked_knob_x : unchecked_knob_x);
  if (instant) {
    slide_done = true;
    knob->get_transform()->set_position(target, 0, 0);
    return;
  }
  // Only the move's finish record sets this back, so until then every set_checked is refused.
  slide_done = false;
  XC_BOT_MOVE *move =
      create_bot_move(knob->get_transform(), SLIDE_SECONDS, 0, target, 0, 0, 0);
  move->message(BM_SET_FINISH_EVENT, 0, 0, 0,
                reinterpret_cast<intptr_t>(&slide_finished));
  behaviours.add(move);
}

float XC_GUI_CHECKBOX_IOS::knob_x() const {
  return knob ? knob->get_transform()->position.x : 0.0f;
}

void XC_GUI_CHECKBOX_IOS::draw() {
  if (!built)
    return;
  panel->draw_world();
  knob->draw_world();
}

float XC_GUI_CHECKBOX_IOS::get_width() const {
  return panel ? panel->width() : 0.0f;
}
float XC_GUI_CHECKBOX_IOS::get_height() const {
  return panel ? panel->height() : 0.0f;
}

void XC_GUI_CHECKBOX_IOS::load_textures() {
  XC_TEXTURE *panel_texture =
      xcRESOURCE_MANAGER->get_texture(panel_texture_name);
  XC_TEXTURE *knob_texture = xcRESOURCE_MANAGER->get_texture(knob_texture_name);
  // The first load builds the meshes; later loads only swap the textures, keeping the knob's place
  // and the checked state.
  if (!built) {
    build(panel_texture, knob_texture);
    return;
  }
  panel->set_texture(panel_texture);
  knob->set_texture(knob_texture);
}

void XC_GUI_CHECKBOX_IOS::release_textures() {
  give_back_texture(panel.get());
  give_back_texture(knob.get());
}

} // namespace VEX
