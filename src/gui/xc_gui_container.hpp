// The GUI of one window: a widget tree under a plain root widget of id 0,
// and the one entry through which the window draws it, runs its passes,
// finds widgets by id and loads or releases their textures.
//
// Each pass stores its result in last_event, which points into the widget
// that reported. Removing widgets (remove, remove_by_id, clear) drops
// last_event when it pointed into one of them, so it never dangles. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/xs_vector2.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_GUI_CONTAINER {
public:
  XC_GUI_CONTAINER();
  ~XC_GUI_CONTAINER();
  XC_GUI_CONTAINER(const XC_GUI_CONTAINER &) = delete;
  XC_GUI_CONTAINER &operator=(const XC_GUI_CONTAINER &) = delete;

  // The widget becomes the last top-level widget; answers it.
  XC_GUI_OBJECT *add(std::unique_ptr<XC_GUI_OBJECT> widget);
  // Deletes the widget with its subtree wherever it sits in the tree.
  void remove(const XC_GUI_OBJECT *widget);
  void remove_by_id(int32_t id);
  // Deletes every widget; the root stays.
  void clear();
  // The first widget of that id, depth-first pre-order; never the root.
  XC_GUI_OBJECT *find(int32_t id) const;
  int32_t get_event_type(int32_t id) const;

  void draw();
  XS_GUI_EVENT *on_pointer_move();
  // Every widget drops what it kept of the pointer being over it (another
  // window took the pointer, or the window closed); last_event is kept.
  void pointer_lost();
  XS_GUI_EVENT *on_key_down();
  XS_GUI_EVENT *on_key_up();
  XS_GUI_EVENT *update();
  // 0 when there is no last event.
  int32_t get_last_event_id() const;
  int32_t get_last_event_type() const;
  const XS_GUI_EVENT *get_last_event() const { return last_event; }

  void load_textures();
  void release_textures();
  // The root's: moves or sizes the whole GUI.
  void set_position(float x, float y, float z);
  void set_size(int32_t width, int32_t height);
  void move_by(float dx, float dy);
  XS_VECTOR2 get_position() const;
  void set_enabled(bool flag);
  bool is_enabled() const;
  void set_visible(bool flag);

  XC_GUI_OBJECT &get_root() { return *root; }
  const XC_GUI_OBJECT &get_root() const { return *root; }

private:
  XS_GUI_EVENT *keep(XS_GUI_EVENT *result);
  void forget_removed_event();

  XS_GUI_EVENT *last_event = nullptr;
  std::unique_ptr<XC_GUI_OBJECT> root;
};

} // namespace VEX
