/*
 * Gives every widget base pass slots that do nothing, plus the tree operations that own, find,
 * remove and walk child widgets. The event walks recurse through the children in vector order,
 * then call the node's own virtual slot. A press-like report moves the focus to the reporting
 * branch. The constructor binds the pointer to the input state's mouse, and the layout helpers
 * copy stored number lists into the transform for the narrow or wide screen.
 */
#include "gui/xc_gui_object.hpp"

#include <algorithm>
#include <cassert>

#include "PRIMITIVES/screen_sizes.hpp"
#include "gui/gui_layout_values.hpp"
#include "platform/xc_input.hpp"

namespace VEX {

namespace {

// These are the event types after which the reporting child's branch takes the focus.
bool is_press_like(int32_t type) {
  return type == GE_PRESS_LIKE || type == GE_DOWN || type == GE_CLICK ||
         type == GE_FOCUS;
}

} // namespace

// In builds without asserts a missing input state leaves mouse_x and mouse_y null. The id lives in
// the event record, so every report carries it.
XC_GUI_OBJECT::XC_GUI_OBJECT(int32_t id) {
  assert(XC_INPUT::instance &&
         "widgets read the pointer through the input state: make it first");
  if (XC_INPUT::instance) {
    mouse_x = &XC_INPUT::instance->mouse.x;
    mouse_y = &XC_INPUT::instance->mouse.y;
  }
  event.id = id;
}

XC_GUI_OBJECT::~XC_GUI_OBJECT() = default;

// ---- passes and drawing: the base does nothing
// -------------------------------

XS_GUI_EVENT *XC_GUI_OBJECT::update() {
  return nullptr;
}
XS_GUI_EVENT *XC_GUI_OBJECT::on_key_up() {
  return nullptr;
}
XS_GUI_EVENT *XC_GUI_OBJECT::on_key_down() {
  return nullptr;
}
XS_GUI_EVENT *XC_GUI_OBJECT::on_pointer_move() {
  return nullptr;
}
void XC_GUI_OBJECT::on_pointer_lost() {}
bool XC_GUI_OBJECT::keeps_pointer() const {
  return false;
}
void XC_GUI_OBJECT::draw() {}

void XC_GUI_OBJECT::set_position(float x, float y, float z) {
  transform.set_position(x, y, z);
}

void XC_GUI_OBJECT::set_size(int32_t, int32_t) {}
float XC_GUI_OBJECT::get_width() const {
  return 0.0f;
}
float XC_GUI_OBJECT::get_height() const {
  return 0.0f;
}
void XC_GUI_OBJECT::load_textures() {}
void XC_GUI_OBJECT::release_textures() {}

// ---- node operations
// ---------------------------------------------------------

XC_GUI_OBJECT *XC_GUI_OBJECT::adopt(XC_GUI_OBJECT &child) {
  // The container pointer is copied as it stands at adoption, so a subtree adopted before its
  // parent was placed keeps the older value.
  child.parent = this;
  child.transform.parent = &transform;
  child.container = container;
  return &child;
}

XC_GUI_OBJECT *XC_GUI_OBJECT::add_child(std::unique_ptr<XC_GUI_OBJECT> child) {
  if (!child)
    return nullptr;
  XC_GUI_OBJECT *added = adopt(*child);
  children.push_back(std::move(child));
  return added;
}

XC_GUI_OBJECT *XC_GUI_OBJECT::insert_child(std::unique_ptr<XC_GUI_OBJECT> child,
                                           size_t index) {
  if (!child)
    return nullptr;
  XC_GUI_OBJECT *added = adopt(*child);
  // An index past the end appends.
  index = std::min(index, children.size());
  children.insert(children.begin() + std::ptrdiff_t(index), std::move(child));
  return added;
}

// Each child is tested before its subtree, so a match deep in an earlier child's subtree wins over
// a later child with the same id.
XC_GUI_OBJECT *XC_GUI_OBJECT::find_child(int32_t id) const {
  for (const std::unique_ptr<XC_GUI_OBJECT> &child : children) {
    if (child->get_id() == id)
      return child.get();
    if (XC_GUI_OBJECT *inner = child->find_child(id))
      return inner;
  }
  return nullptr;
}

int32_t XC_GUI_OBJECT::get_child_event_type(int32_t id) const {
  const XC_GUI_OBJECT *found = find_child(id);
  return found ? found->get_event_type() : 0;
}

void XC_GUI_OBJECT::set_focus_tree(bool flag) {
  focus = flag;
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children)
    child->set_focus_tree(flag);
}

void XC_GUI_OBJECT::load_textures_tree() {
  load_textures();
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children)
    child->load_textures_tree();
}

void XC_GUI_OBJECT::release_textures_tree() {
  release_textures();
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children)
    child->release_textures_tree();
}

void XC_GUI_OBJECT::delete_children() {
  // Each child's subtree is emptied before the child itself is destroyed; the vector then drops
  // the null pointers.
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children) {
    child->delete_children();
    child.reset();
  }
  children.clear();
}

template <typename MATCH>
bool XC_GUI_OBJECT::remove_matching(const MATCH &matches) {
  bool removed = false;
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (matches(**it)) {
      (*it)->delete_children();
      // The erase invalidates the iterator, so this level's scan returns at once.
      children.erase(it);
      return true;
    }
    // A non-matching child's subtree is searched, and this level's scan goes on even after a
    // removal down there.
    removed |= (*it)->remove_matching(matches);
  }
  return removed;
}

bool XC_GUI_OBJECT::remove_child(const XC_GUI_OBJECT *widget) {
  return remove_matching(
      [widget](const XC_GUI_OBJECT &child) { return &child == widget; });
}

bool XC_GUI_OBJECT::remove_child_by_id(int32_t id) {
  return remove_matching(
      [id](const XC_GUI_OBJECT &child) { return child.get_id() == id; });
}

bool XC_GUI_OBJECT::holds_event(const XS_GUI_EVENT *record) const {
  // Only addresses are compared, which tells which subtree a returned report came from.
  if (record == &event)
    return true;
  for (const std::unique_ptr<XC_GUI_OBJECT> &child : children)
    if (child->holds_event(record))
      return true;
  return false;
}

// ---- walks
// ---------------------------------------------------------------------

void XC_GUI_OBJECT::draw_tree() {
  // A hidden node hides its whole subtree; children are drawn after the node.
  if (!visible)
    return;
  draw();
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children)
    child->draw_tree();
}

void XC_GUI_OBJECT::apply_focus_rule(const XS_GUI_EVENT *report, size_t index,
                                     bool clear_later) {
  if (!is_press_like(report->type))
    return;
  focus = true;
  // With clear_later every other child loses focus, and without it only those before index. For
  // three children with a report at 1, release clears 0 and 2, and tick clears only 0.
  const size_t end = clear_later ? children.size() : index;
  for (size_t i = 0; i < end; ++i)
    if (i != index)
      children[i]->set_focus_tree(false);
}

XS_GUI_EVENT *XC_GUI_OBJECT::first_report_walk(PASS walk, PASS own,
                                               bool clear_later) {
  if (!enabled)
    return nullptr;
  for (size_t i = 0; i < children.size(); ++i) {
    if (XS_GUI_EVENT *report = (children[i].get()->*walk)()) {
      apply_focus_rule(report, i, clear_later);
      return report;
    }
  }
  // own is a virtual slot, so the member-pointer call still reaches the override.
  return (this->*own)();
}

XS_GUI_EVENT *XC_GUI_OBJECT::pointer_move_tree() {
  if (!enabled)
    return nullptr;
  // Ending the walk at a leave would keep the pointer's news from the
  // sibling it jumped to, and ending it at a take from the siblings it
  // jumped away from: either button then misses a click.
  XS_GUI_EVENT *left = nullptr;
  // left keeps the first leave so it can be answered when neither a child nor this node takes the
  // pointer.
  for (size_t i = 0; i < children.size(); ++i) {
    XS_GUI_EVENT *report = children[i]->pointer_move_tree();
    if (report && report->type != GE_LEAVE) {
      apply_focus_rule(report, i, true);
      lose_pointer_after(i);
      return report;
    }
    if (report && !left)
      left = report;
    // Still over the widget that had it: nothing under it may take it.
    if (children[i]->keeps_pointer_tree()) {
      lose_pointer_after(i);
      break;
    }
  }
  // This node's own move handler runs in every case that gets here, including after a keeper ends
  // the loop.
  XS_GUI_EVENT *own = on_pointer_move();
  return own ? own : left;
}

void XC_GUI_OBJECT::lose_pointer_after(size_t index) {
  for (size_t later = index + 1; later < children.size(); ++later)
    children[later]->pointer_lost_tree();
}

bool XC_GUI_OBJECT::keeps_pointer_tree() const {
  if (!enabled)
    return false;
  if (keeps_pointer())
    return true;
  for (const std::unique_ptr<XC_GUI_OBJECT> &child : children)
    if (child->keeps_pointer_tree())
      return true;
  return false;
}

void XC_GUI_OBJECT::pointer_lost_tree() {
  on_pointer_lost();
  for (std::unique_ptr<XC_GUI_OBJECT> &child : children)
    child->pointer_lost_tree();
}

XS_GUI_EVENT *XC_GUI_OBJECT::key_up_tree() {
  return first_report_walk(&XC_GUI_OBJECT::key_up_tree,
                           &XC_GUI_OBJECT::on_key_up, true);
}

XS_GUI_EVENT *XC_GUI_OBJECT::update_tree() {
  return first_report_walk(&XC_GUI_OBJECT::update_tree, &XC_GUI_OBJECT::update,
                           false);
}

XS_GUI_EVENT *XC_GUI_OBJECT::key_down_tree() {
  if (!enabled)
    return nullptr;
  // Every child is walked whatever the earlier ones reported, unless a blocking child returns
  // first. Each report re-applies the focus rule, so the last reporting child ends with the focus.
  for (size_t i = 0; i < children.size(); ++i) {
    if (XS_GUI_EVENT *report = children[i]->key_down_tree()) {
      apply_focus_rule(report, i, true);
      if (children[i]->block)
        return report;
    }
  }
  return on_key_down();
}

// ---- layout numbers
// ------------------------------------------------------------

bool apply_layout_numbers(XS_TRANSFORM3 &t,
                          const std::vector<std::string> &numbers) {
  // A list shorter than BODY_SIZE leaves the transform untouched.
  if (numbers.size() < size_t(XS_TRANSFORM3::BODY_SIZE))
    return false;
  t.position.set(list_float(numbers, 0), list_float(numbers, 1),
                 list_float(numbers, 2));
  // For example, a pivot x of 5 with number 3 becomes 8, and 11 on a second call.
  t.pivot.x += list_float(numbers, 3);
  t.pivot.y += list_float(numbers, 4);
  t.pivot.z += list_float(numbers, 5);
  t.rotation.set(list_float(numbers, 6), list_float(numbers, 7),
                 list_float(numbers, 8));
  t.scale.set(list_float(numbers, 9), list_float(numbers, 10),
              list_float(numbers, 11));
  return true;
}

XS_VECTOR2 XC_GUI_OBJECT::get_layout_position(bool for_1024) const {
  const std::vector<std::string> &numbers =
      for_1024 ? layout_transform : layout_transform_1366;
  return {list_float(numbers, 0), list_float(numbers, 1)};
}

void XC_GUI_OBJECT::apply_layout_transform(int32_t screen_width) {
  // An unmatched width leaves the transform as it was, yet set_position still runs, so overrides
  // receive the current position.
  if (screen_width == NARROW_SCREEN_WIDTH)
    apply_layout_numbers(transform, layout_transform);
  else if (screen_width == WIDE_SCREEN_WIDTH)
    apply_layout_numbers(transform, layout_transform_1366);
  set_position(transform.position.x, transform.position.y,
               transform.position.z);
}

// ---- script records
// ------------------------------------------------------------

void XC_GUI_OBJECT::set_script(XE_GUI_SCRIPT script, const std::string &name) {
  scripts[script].reset(new_callback(nullptr, name.c_str(), this));
}

XS_CALLBACK *XC_GUI_OBJECT::get_script(XE_GUI_SCRIPT script) const {
  return scripts[script].get();
}

void XC_GUI_OBJECT::invoke_script(XE_GUI_SCRIPT script) {
  // The widget's address is passed as an integer argument.
  if (scripts[script])
    invoke_callback(scripts[script].get(), intptr_t(this));
}

} // namespace VEX
