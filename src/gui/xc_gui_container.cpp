/*
 * Wraps one window's widget tree behind a plain root. add, remove and find work on the root's
 * children. Each pass runs the matching tree walk from the root and stores its result as
 * last_event. Position, size, enabled and visible calls act on the root, so they reach the whole
 * GUI.
 */
#include "gui/xc_gui_container.hpp"

namespace VEX {

XC_GUI_CONTAINER::XC_GUI_CONTAINER()
    : root(std::make_unique<XC_GUI_OBJECT>(0)) {
  // The root points back at its container, just as every widget passed to add does.
  root->container = this;
}

XC_GUI_CONTAINER::~XC_GUI_CONTAINER() = default;

XC_GUI_OBJECT *XC_GUI_CONTAINER::add(std::unique_ptr<XC_GUI_OBJECT> widget) {
  if (!widget)
    return nullptr;
  // The widget points back at this container before it joins the tree.
  widget->container = this;
  return root->add_child(std::move(widget));
}

// Asks the root whether any remaining widget still holds the stored event. If none does, the event
// is cleared, so the getters answer 0 instead of reading a deleted widget.
void XC_GUI_CONTAINER::forget_removed_event() {
  if (last_event && !root->holds_event(last_event))
    last_event = nullptr;
}

void XC_GUI_CONTAINER::remove(const XC_GUI_OBJECT *widget) {
  root->remove_child(widget);
  forget_removed_event();
}

void XC_GUI_CONTAINER::remove_by_id(int32_t id) {
  root->remove_child_by_id(id);
  forget_removed_event();
}

void XC_GUI_CONTAINER::clear() {
  root->delete_children();
  forget_removed_event();
}

XC_GUI_OBJECT *XC_GUI_CONTAINER::find(int32_t id) const {
  return root->find_child(id);
}

int32_t XC_GUI_CONTAINER::get_event_type(int32_t id) const {
  return root->get_child_event_type(id);
}

void XC_GUI_CONTAINER::draw() {
  root->draw_tree();
}

XS_GUI_EVENT *XC_GUI_CONTAINER::keep(XS_GUI_EVENT *result) {
  // Every result is stored, nullptr included, so a pass that reports nothing clears the previous
  // event.
  last_event = result;
  return result;
}

XS_GUI_EVENT *XC_GUI_CONTAINER::on_pointer_move() {
  return keep(root->pointer_move_tree());
}

void XC_GUI_CONTAINER::pointer_lost() {
  root->pointer_lost_tree();
}

XS_GUI_EVENT *XC_GUI_CONTAINER::on_key_down() {
  return keep(root->key_down_tree());
}

XS_GUI_EVENT *XC_GUI_CONTAINER::on_key_up() {
  return keep(root->key_up_tree());
}

XS_GUI_EVENT *XC_GUI_CONTAINER::update() {
  return keep(root->update_tree());
}

int32_t XC_GUI_CONTAINER::get_last_event_id() const {
  // The id and type come from the event itself, so they describe the last pass only.
  return last_event ? last_event->id : 0;
}

int32_t XC_GUI_CONTAINER::get_last_event_type() const {
  return last_event ? last_event->type : 0;
}

void XC_GUI_CONTAINER::load_textures() {
  root->load_textures_tree();
}
void XC_GUI_CONTAINER::release_textures() {
  root->release_textures_tree();
}

void XC_GUI_CONTAINER::set_position(float x, float y, float z) {
  root->set_position(x, y, z);
}

void XC_GUI_CONTAINER::set_size(int32_t width, int32_t height) {
  root->set_size(width, height);
}

void XC_GUI_CONTAINER::move_by(float dx, float dy) {
  root->transform.move(dx, dy);
}

XS_VECTOR2 XC_GUI_CONTAINER::get_position() const {
  return root->transform.get_position();
}

void XC_GUI_CONTAINER::set_enabled(bool flag) {
  root->set_enabled(flag);
}
bool XC_GUI_CONTAINER::is_enabled() const {
  // Reads only the root's own flag.
  return root->enabled;
}
void XC_GUI_CONTAINER::set_visible(bool flag) {
  root->set_visible(flag);
}

} // namespace VEX
