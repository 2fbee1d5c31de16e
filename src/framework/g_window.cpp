/*
 * Builds a window from its window file and runs its input, texture, drawing, update and activation
 * passes; the opening, closing and slide effects are defined elsewhere. Construction reads the
 * attributes, the background and the widget tree, and only then computes the effect transforms.
 * Each input pass forwards to the widget container and keeps its answer in last_event.
 * load_resources and unload_resources act only when the loaded flag changes, so repeated calls do
 * nothing.
 */
#include "framework/g_window.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "PRIMITIVES/xs_point.hpp"
#include "framework/engine_resolution.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/xc_gui_container.hpp"
#include "resources/g_sprite.hpp"

namespace VEX_GF {
namespace {

// The window pointer arrives as the first integer argument and is cast back before its event runs;
// the answer is always 0.
int32_t opened_thunk(intptr_t window, intptr_t) {
  reinterpret_cast<G_WINDOW *>(window)->opened_event();
  return 0;
}

int32_t closed_thunk(intptr_t window, intptr_t) {
  reinterpret_cast<G_WINDOW *>(window)->closed_event();
  return 0;
}

} // namespace

int32_t window_effect_from_name(const std::string &name) {
  static const char *const NAMES[] = {"SH_MOMENTAL",  "SH_FADE",
                                      "SH_MOVE_UP",   "SH_MOVE_DOWN",
                                      "SH_MOVE_LEFT", "SH_MOVE_RIGHT"};
  // The table order matches the WINDOW_EFFECT codes 0 to 5, so the index found is the code:
  // "SH_FADE" sits at index 1 and gives SH_FADE.
  for (int32_t code = 0; code < 6; ++code)
    if (name == NAMES[code])
      return code;
  return SH_UNKNOWN;
}

int32_t window_placement_from_name(const std::string &name) {
  if (name == "POS_MIDDLE_SCREEN")
    return POS_MIDDLE_SCREEN;
  if (name == "POS_IN_PIX")
    return POS_IN_PIX;
  // Any other name, an empty one included, reads as POS_RELATIVE.
  return POS_RELATIVE;
}

// ---- construction and the window file ---------------------------------------

G_WINDOW::G_WINDOW(const pugi::xml_node &root)
    : gui(std::make_unique<VEX::XC_GUI_CONTAINER>()),
      closed_record(closed_thunk, "closed", this),
      opened_record(opened_thunk, "opened", this) {
  // The widget root hangs off the window transform, so every widget moves with the window's
  // effects.
  gui->get_root().transform.parent = &window;
  if (root) {
    if (const pugi::xml_attribute a = root.attribute("_name"))
      name = a.as_string();
    if (const pugi::xml_attribute a = root.attribute("_typeOpen"))
      type_open = window_effect_from_name(a.as_string());
    if (const pugi::xml_attribute a = root.attribute("_typeClose"))
      type_close = window_effect_from_name(a.as_string());
    if (const pugi::xml_attribute a = root.attribute("_typePos"))
      type_pos = window_placement_from_name(a.as_string());
    if (const pugi::xml_attribute a = root.attribute("_timeShow"))
      time_show = VEX::text_to_float(a.as_string());
    if (const pugi::xml_attribute a = root.attribute("_modal"))
      modal = a.as_bool();
    // Read as a signed number and wrapped, so "-1" is the topmost layer
    // (pugixml's as_uint would give 0).
    if (const pugi::xml_attribute a = root.attribute("layer"))
      layer = static_cast<uint32_t>(VEX::text_to_int(a.as_string()));
    if (const pugi::xml_node element = root.child("background"))
      load_background(element);
    if (const pugi::xml_node element = root.child("GUI"))
      VEX::load_gui_layout(*gui, element);
    // A middle-screen window ignores `_position`. For the other placements, a value that
    // read_floats rejects leaves the target where it was.
    float position[2] = {0.0f, 0.0f};
    const pugi::xml_attribute placed = root.attribute("_position");
    if (placed && type_pos != POS_MIDDLE_SCREEN &&
        VEX::read_floats(placed.as_string(), position, 2)) {
      if (type_pos == POS_IN_PIX)
        target.set_position(position[0], position[1], 0.0f);
      else
        target.set_relative_position(position[0], position[1]);
    }
  }
  // Runs after the whole file is read, so the start, target and end it computes see the final
  // effects, placement and target position.
  compute_effect_transforms();
  animation = ANIM_IDLE;
  slide_elapsed = 0.0f;
}

G_WINDOW::~G_WINDOW() {
  gui.reset();
  background.reset();
  effects.delete_all();
}

void G_WINDOW::load_background(const pugi::xml_node &element) {
  background = std::make_unique<G_SPRITE>(std::string(element.text().get()));
  if (const pugi::xml_attribute a = element.attribute("START_COLOR"))
    start_color.by_str(a.as_string());
  if (const pugi::xml_attribute a = element.attribute("END_COLOR"))
    end_color.by_str(a.as_string());
  if (const pugi::xml_attribute a = element.attribute("SIZE")) {
    // Starts at -1, so a SIZE whose x stays unset or negative keeps the sprite's own size.
    VEX::XS_POINT size{-1, -1};
    size.by_str(a.as_string());
    if (size.x >= 0)
      background->set_size(static_cast<float>(size.x),
                           static_cast<float>(size.y));
  }
  // The background shows its start tint until an effect changes it.
  background->set_color(start_color.get());
  centre_background();
}

void G_WINDOW::centre_background() {
  const VEX::XS_POINT screen = engine_resolution();
  // Integer halving: a 1023-pixel-wide screen centres the background at x 511.
  background->set_position(static_cast<float>(screen.x / 2),
                           static_cast<float>(screen.y / 2), 0.0f);
  background->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
}

// ---- input ------------------------------------------------------------------

VEX::XS_GUI_EVENT *G_WINDOW::on_key_down(int32_t) {
  last_event = gui->on_key_down();
  return last_event;
}

VEX::XS_GUI_EVENT *G_WINDOW::on_key_up(int32_t) {
  // Only a release reports a widget id to on_gui_event; a press or a pointer move just records its
  // event.
  last_event = gui->on_key_up();
  if (last_event)
    on_gui_event(last_event->id);
  return last_event;
}

VEX::XS_GUI_EVENT *G_WINDOW::on_pointer_move() {
  last_event = gui->on_pointer_move();
  return last_event;
}

void G_WINDOW::pointer_lost() {
  gui->pointer_lost();
}

bool G_WINDOW::keeps_pointer() const {
  return gui->get_root().keeps_pointer_tree();
}

// ---- textures, drawing and update -------------------------------------------

void G_WINDOW::load_resources() {
  // The flag makes a second call a no-op, so on_load runs once per load and never twice in a row.
  if (loaded)
    return;
  loaded = true;
  gui->load_textures();
  if (background)
    background->load_texture();
  on_load();
}

void G_WINDOW::unload_resources() {
  if (!loaded)
    return;
  loaded = false;
  gui->release_textures();
  if (background)
    background->unload_texture();
  on_unload();
}

void G_WINDOW::render() {
  if (background)
    background->draw();
  gui->draw();
}

int32_t G_WINDOW::update() {
  effects.update();
  gui->update();
  if (animation == ANIM_SLIDING)
    advance_slide();
  // CLOSED once the closed flag is set, otherwise CONTINUE; this method never answers STOP.
  return closed ? WINDOW_UPDATE_CLOSED : WINDOW_UPDATE_CONTINUE;
}

// ---- activation -------------------------------------------------------------

void G_WINDOW::activate() {
  active = true;
  // A pointer pass at activation lets the widgets react to where the pointer already is, without
  // waiting for it to move.
  on_pointer_move();
  on_activate();
}

void G_WINDOW::deactivate() {
  active = false;
  on_deactivate();
}

} // namespace VEX_GF
