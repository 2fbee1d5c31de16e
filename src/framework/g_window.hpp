// The base of every window: menus, confirmations, HUD panels, close-ups.
//
// A window is built once from the root element of its window file: a name,
// its show and hide effects with their duration, how its position is read,
// modality and layer, an optional background picture (centred on the screen,
// only its tint changes with the effects) and a widget tree (`GUI`) that
// moves with the window transform. Subclasses act through the virtual hooks,
// above all on_gui_event, which gets the widget id of every event a key or
// button release produces.
//
// The effects (g_window_effects.cpp) move the window between three
// transforms computed at construction - start, target, end - with
// behaviours in the window's own container, ticked by update. A window
// placed by fractions (POS_MIDDLE_SCREEN, POS_RELATIVE) follows the GUI's
// screen size; one placed in pixels (POS_IN_PIX) does not. Where the window
// file gives no pixel rule for a pixel-placed window, it leaves the screen
// by a whole screen size in the effect's direction, and jumps and returns
// go to its own pixel positions rather than the screen's origin.
//
// Opening a window that is closing cancels the pending end of the closing,
// so a window shown again while it closes stays open. A slide of no
// duration ends at once. Main thread only.
//
// Sections of g_window.cpp: construction and the window file; input;
// textures, drawing and update; activation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_callback.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "bots/xc_bot_container.hpp"
#include "gui/xs_auto_transform.hpp"
#include "gui/xs_gui_event.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {
class XC_GUI_CONTAINER;
}

namespace VEX_GF {

class G_SPRITE;

enum WINDOW_EFFECT : int32_t {
  SH_MOMENTAL = 0,
  SH_FADE = 1,
  SH_MOVE_UP = 2,
  SH_MOVE_DOWN = 3,
  SH_MOVE_LEFT = 4,
  SH_MOVE_RIGHT = 5,
  // Any other name: the window moves from a copy of its target to it.
  SH_UNKNOWN = 6,
};

enum WINDOW_PLACEMENT : int32_t {
  POS_MIDDLE_SCREEN = 0,
  POS_IN_PIX = 1,
  POS_RELATIVE = 2,
};

enum WINDOW_ANIMATION : int32_t {
  ANIM_IDLE = 0,
  ANIM_OPENED = 1,
  ANIM_OPENING = 2,
  ANIM_CLOSING = 3,
  ANIM_SLIDING = 4,
};

// Results of G_WINDOW::update.
enum WINDOW_UPDATE : int32_t {
  // The closing effect has ended: the manager takes the window off.
  WINDOW_UPDATE_CLOSED = 0,
  // The manager ends its update pass for this frame.
  WINDOW_UPDATE_STOP = 1,
  WINDOW_UPDATE_CONTINUE = 2,
};

// Exact, case-sensitive; unknown names give SH_UNKNOWN and POS_RELATIVE.
int32_t window_effect_from_name(const std::string &name);
int32_t window_placement_from_name(const std::string &name);

class G_WINDOW {
public:
  // Speed of an opening move whose duration is 0, in pixels a second.
  static constexpr float OPENING_SPEED = 50.0f;

  // A null element gives a window of defaults with an empty GUI.
  explicit G_WINDOW(const pugi::xml_node &root);
  virtual ~G_WINDOW();
  G_WINDOW(const G_WINDOW &) = delete;
  G_WINDOW &operator=(const G_WINDOW &) = delete;

  virtual void render();
  virtual int32_t update();
  // The passes; each answers the widget event it produced, or null.
  virtual VEX::XS_GUI_EVENT *on_key_down(int32_t key);
  // Calls on_gui_event with the id of any event the release produced.
  virtual VEX::XS_GUI_EVENT *on_key_up(int32_t key);
  virtual VEX::XS_GUI_EVENT *on_pointer_move();
  // Another window took the pointer: no widget stays highlighted or held.
  void pointer_lost();
  // A widget of the window still shows the pointer over it.
  bool keeps_pointer() const;
  virtual void on_open_begin() {}
  virtual void on_open() {}
  virtual void on_opened() {}
  virtual void on_close_begin() {}
  virtual void on_close() {}
  virtual void on_closed() {}
  virtual void on_deactivate() {}
  virtual void on_activate() {}
  virtual void on_refresh() {}
  virtual void on_load() {}
  virtual void on_unload() {}
  // A hook no window class uses.
  virtual void reserved_hook() {}
  virtual void on_gui_event(int32_t widget_id) = 0;

  // ---- effects (g_window_effects.cpp) ------------------------------------
  void compute_effect_transforms();
  // Only a window that is not open opens; only an open one closes.
  void open();
  void close();
  // Moves the window vertically by distance pixels over duration seconds.
  void start_slide(float distance, float duration);
  void reset_position();
  void relayout_for_width(int32_t previous_width);
  // The ends of the opening and closing waits.
  void opened_event();
  void closed_event();

  // ---- resources, activation ---------------------------------------------
  // Each runs once per change: textures of the widgets and the background.
  void load_resources();
  void unload_resources();
  void activate();
  void deactivate();
  void refresh() { on_refresh(); }

  VEX::XC_GUI_CONTAINER &get_gui() { return *gui; }
  const std::string &get_name() const { return name; }
  bool is_open() const { return open_flag; }
  bool is_closed() const { return closed; }
  bool is_modal() const { return modal; }
  bool is_loaded() const { return loaded; }
  bool is_active() const { return active; }
  uint32_t get_layer() const { return layer; }
  int32_t get_animation() const { return animation; }
  float get_time_show() const { return time_show; }
  int32_t get_type_open() const { return type_open; }
  int32_t get_type_close() const { return type_close; }
  int32_t get_type_pos() const { return type_pos; }
  G_SPRITE *get_background() const { return background.get(); }
  VEX::XS_COLOR get_start_color() const { return start_color; }
  VEX::XS_COLOR get_end_color() const { return end_color; }
  const VEX::XS_AUTO_TRANSFORM &get_transform() const { return window; }
  const VEX::XS_AUTO_TRANSFORM &get_start() const { return start; }
  const VEX::XS_AUTO_TRANSFORM &get_target() const { return target; }
  const VEX::XS_AUTO_TRANSFORM &get_end() const { return end; }
  VEX::XS_GUI_EVENT *get_last_event() const { return last_event; }

protected:
  void load_background(const pugi::xml_node &element);
  bool placed_in_pixels() const { return type_pos == POS_IN_PIX; }
  // The window transform onto another's place: by fractions, or for a
  // pixel-placed window by its pixel position.
  void place_window_at(const VEX::XS_AUTO_TRANSFORM &where);
  void centre_background();
  // One frame of a slide.
  void advance_slide();

  std::unique_ptr<VEX::XC_GUI_CONTAINER> gui;
  VEX::XS_GUI_EVENT *last_event = nullptr;
  std::unique_ptr<G_SPRITE> background;
  std::string name = "gWindow";
  VEX::XS_AUTO_TRANSFORM window;
  VEX::XS_AUTO_TRANSFORM start;
  VEX::XS_AUTO_TRANSFORM target;
  VEX::XS_AUTO_TRANSFORM end;
  VEX::XC_BOT_CONTAINER effects;
  // start, target and end as construction computed them.
  VEX::XS_AUTO_TRANSFORM design_start;
  VEX::XS_AUTO_TRANSFORM design_target;
  VEX::XS_AUTO_TRANSFORM design_end;
  int32_t type_open = SH_MOVE_DOWN;
  int32_t type_close = SH_MOVE_DOWN;
  int32_t type_pos = POS_MIDDLE_SCREEN;
  bool closed = false;
  bool modal = false;
  bool open_flag = false;
  bool loaded = false;
  bool active = false;
  uint32_t layer = 0;
  float time_show = 0.5f;
  VEX::XS_COLOR start_color;
  VEX::XS_COLOR end_color;
  VEX::XS_CALLBACK closed_record;
  VEX::XS_CALLBACK opened_record;
  int32_t animation = ANIM_IDLE;
  float slide_distance = 0.0f;
  float slide_duration = 0.0f;
  float slide_elapsed = 0.0f;
};

} // namespace VEX_GF
