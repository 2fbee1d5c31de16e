// The widget base and the node of every widget tree.
//
// A node owns its transform (parented to its parent's when it is added, so
// world positions compose along the tree), its children, the layout numbers
// the loader stored and its four script records. Widget classes override
// the pass, draw, size and texture operations; the tree walks below carry
// the pointer, press, release and tick passes down and one event back up.
//
// Walk rules, kept as the windows were built for them:
// - Release and tick walks: the first child (in order) whose walk reports
//   ends the walk at once; later children are not visited and the node's
//   own slot is not called. Only when no child reports does the node answer
//   from its own slot.
// - Pointer walk: the same, except that a child the pointer only left
//   (GE_LEAVE) does not take the pointer: the walk goes on, so the widget
//   the pointer jumped to hears of it in the same pass. When a child takes
//   the pointer, the children after it lose it (pointer_lost_tree), so no
//   widget the walk skipped stays highlighted. The node's own slot runs
//   when no child took the pointer; a leave is answered when nothing took
//   it. A child that did not take the pointer but still keeps it (hovered
//   before and still under it) holds it: the children after it lose it and
//   the node's own slot runs. So a pass that finds nothing new, a second
//   one at the same place or a move within a button, gives the pointer to
//   nothing under that widget.
// - The press walk visits every child and then answers from the node's own
//   slot whatever the children reported, unless a reporting child has its
//   `block` byte set. No widget sets it, so a container's press pass answers
//   null while every pressed widget has run its own press handling.
// - A disabled node answers null at once, with its subtree; a hidden node is
//   not drawn but is still walked.
// - Focus: when a child reports a press-like event (GE_PRESS_LIKE, GE_DOWN,
//   GE_CLICK, GE_FOCUS) the node takes the focus and clears it in its other
//   children's subtrees; the tick walk clears only the children before the
//   reporting one.
//
// Widgets read the pointer through mouse_x/mouse_y (the input state's mouse
// position) and keys from XC_INPUT::instance, which must exist before the
// first widget is built. Main thread only.
//
// Sections: passes and drawing (virtual); node operations; walks; layout
// numbers; fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_callback.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "gui/xs_gui_event.hpp"

namespace VEX {

class XC_GUI_CONTAINER;

class XC_GUI_OBJECT {
public:
  explicit XC_GUI_OBJECT(int32_t id);
  virtual ~XC_GUI_OBJECT();
  XC_GUI_OBJECT(const XC_GUI_OBJECT &) = delete;
  XC_GUI_OBJECT &operator=(const XC_GUI_OBJECT &) = delete;

  // --- Passes and drawing: each pass clears the widget's event type first
  // and answers &event when the widget reacts, else null. The base does
  // nothing and answers null.
  virtual XS_GUI_EVENT *update();
  virtual XS_GUI_EVENT *on_key_up();
  virtual XS_GUI_EVENT *on_key_down();
  virtual XS_GUI_EVENT *on_pointer_move();
  // The pointer is no longer this widget's to follow: another widget or
  // window took it, or the window closed. A widget that shows or keeps
  // anything of the pointer being over it drops it, as when the pointer
  // leaves. The base keeps nothing.
  virtual void on_pointer_lost();
  // Whether the widget shows the pointer over it (a hovered or pressed
  // button) and the pointer is still its own. The base keeps nothing.
  virtual bool keeps_pointer() const;
  virtual void draw();
  virtual void set_position(float x, float y, float z);
  virtual void set_size(int32_t width, int32_t height);
  virtual float get_width() const;
  virtual float get_height() const;
  virtual void load_textures();
  virtual void release_textures();

  // --- Node operations ------------------------------------------------------
  void set_visible(bool flag) { visible = flag; }
  void set_enabled(bool flag) { enabled = flag; }
  void set_id(int32_t id) { event.id = id; }
  int32_t get_id() const { return event.id; }
  int32_t get_event_type() const { return event.type; }

  // Takes the child: its parent, transform parent and container become
  // this node's. Answers the child.
  XC_GUI_OBJECT *add_child(std::unique_ptr<XC_GUI_OBJECT> child);
  // The same, placed before position index (at the end beyond it).
  XC_GUI_OBJECT *insert_child(std::unique_ptr<XC_GUI_OBJECT> child,
                              size_t index);
  // Depth-first pre-order over the descendants, never this node itself.
  XC_GUI_OBJECT *find_child(int32_t id) const;
  // The event type of find_child(id); 0 when there is none.
  int32_t get_child_event_type(int32_t id) const;
  void set_focus_tree(bool flag);
  // This node first, then each child's subtree in order.
  void load_textures_tree();
  void release_textures_tree();
  void delete_children();
  // Deletes the widget (with its subtree) wherever it sits below this node:
  // at each level the children are scanned in order, a non-matching child's
  // subtree is searched first, and the first match ends that level's scan.
  // By id this can remove several widgets, at most one per visited level.
  // True when something was removed.
  bool remove_child(const XC_GUI_OBJECT *widget);
  bool remove_child_by_id(int32_t id);
  // Whether the event record is that of this node or of a descendant.
  bool holds_event(const XS_GUI_EVENT *record) const;

  // --- Walks ----------------------------------------------------------------
  void draw_tree();
  XS_GUI_EVENT *pointer_move_tree();
  // on_pointer_lost on this node and every descendant, enabled or not.
  void pointer_lost_tree();
  // keeps_pointer of this node or of a descendant; a disabled node keeps
  // nothing.
  bool keeps_pointer_tree() const;
  XS_GUI_EVENT *key_down_tree();
  XS_GUI_EVENT *key_up_tree();
  XS_GUI_EVENT *update_tree();

  // --- Layout numbers
  // --------------------------------------------------------- The first two
  // numbers of layout_transform (for_1024) or of layout_transform_1366; a
  // missing number reads 0.
  XS_VECTOR2 get_layout_position(bool for_1024) const;
  // The narrow screen's width takes layout_transform, the wide one's
  // layout_transform_1366, any other no list. A list of 12 numbers or more is
  // applied (the pivot numbers are added to the pivot, on every call); then
  // set_position is called with the transform's position in every case.
  void apply_layout_transform(int32_t screen_width);

  // --- Script records -------------------------------------------------------
  // A new record named `name` with this widget as target and no function;
  // it replaces (and frees) the record of that event.
  void set_script(XE_GUI_SCRIPT script, const std::string &name);
  XS_CALLBACK *get_script(XE_GUI_SCRIPT script) const;
  // Invokes the record with this widget as argument; nothing without one.
  void invoke_script(XE_GUI_SCRIPT script);

  // --- Fields
  // -----------------------------------------------------------------
  int32_t widget_type = GT_OBJECT;
  bool visible = true;
  bool enabled = true;
  bool focus = false;
  XS_TRANSFORM3 transform;
  const int32_t *mouse_x = nullptr;
  const int32_t *mouse_y = nullptr;
  bool block = false;
  XS_GUI_EVENT event;
  // Copied from the parent when added; nothing reads it.
  XC_GUI_CONTAINER *container = nullptr;
  XC_GUI_OBJECT *parent = nullptr;
  std::vector<std::unique_ptr<XC_GUI_OBJECT>> children;
  // The numbers of the layout's TRANSFORM and TRANSFORM_1366, one string each.
  std::vector<std::string> layout_transform;
  std::vector<std::string> layout_transform_1366;
  std::unique_ptr<XS_CALLBACK> scripts[4];

private:
  using PASS = XS_GUI_EVENT *(XC_GUI_OBJECT::*)();
  // The release and tick walks.
  XS_GUI_EVENT *first_report_walk(PASS walk, PASS own, bool clear_later);
  // pointer_lost_tree on the children after index.
  void lose_pointer_after(size_t index);
  // The focus rule for a child's report at index.
  void apply_focus_rule(const XS_GUI_EVENT *report, size_t index,
                        bool clear_later);
  XC_GUI_OBJECT *adopt(XC_GUI_OBJECT &child);
  template <typename MATCH> bool remove_matching(const MATCH &matches);
};

// Applies a layout number list to a transform: with 12 entries or more,
// position = 0-2, pivot += 3-5, rotation = 6-8, scale = 9-11, each read with
// atof rules in the "C" locale. False (nothing changed) with fewer.
bool apply_layout_numbers(XS_TRANSFORM3 &transform,
                          const std::vector<std::string> &numbers);

} // namespace VEX
