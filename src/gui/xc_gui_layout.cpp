/*
 * Keeps a box's children in order, with a spacing and an alignment per child, running sums of
 * their turned sizes, and the placing routine the concrete boxes call from arrange. Inserting and
 * removing update the two per-child vectors, the child list and the sums together, then rearrange.
 * This keeps spacings[i] and alignments[i] belonging to children[i].
 */
#include "gui/xc_gui_layout.hpp"

#include <algorithm>
#include <cmath>

namespace VEX {

XC_GUI_LAYOUT::XC_GUI_LAYOUT(int32_t id, float width, float height, bool evenly,
                             int32_t layout_code)
    : XC_GUI_OBJECT(id), width(width), height(height), layout_code(layout_code),
      evenly(evenly) {}

float XC_GUI_LAYOUT::turned_width(const XC_GUI_OBJECT &child) {
  const float r = child.transform.rotation.z;
  // With no turn this is just the width; at a quarter turn (pi/2) cos is 0 and sin is 1, so it
  // becomes the height.
  return std::cos(r) * child.get_width() + std::sin(r) * child.get_height();
}

float XC_GUI_LAYOUT::turned_height(const XC_GUI_OBJECT &child) {
  const float r = child.transform.rotation.z;
  return std::cos(r) * child.get_height() + std::sin(r) * child.get_width();
}

namespace {

bool is_any(int32_t code, int32_t a, int32_t b, int32_t c) {
  return code == a || code == b || code == c;
}

} // namespace

void XC_GUI_LAYOUT::place_children(bool along_x, bool spread, int32_t code) {
  // Main axis: x of a row, y of a column; cross axis the other.
  const float main_size = along_x ? width : height;
  const float cross_size = along_x ? height : width;
  const float content = along_x ? content_width : content_height;
  const bool mirrored = along_x ? is_any(code, HS_UR, HS_DR, HS_MR)
                                : is_any(code, HS_DL, HS_DR, HS_MD);
  const float gap =
      std::max(0.0f, (main_size - content) / float(children.size() + 1));
  // The cursor walks from the negative edge. With that gap, a first child 50 wide centres at -150
  // + 25 + 25 = -100, and the cursor moves on to -75.
  float cursor = -main_size / 2;
  for (size_t i = 0; i < children.size(); ++i) {
    XC_GUI_OBJECT &child = *children[i];
    if (!child.visible)
      continue;
    const float along = along_x ? turned_width(child) : turned_height(child);
    const float across = along_x ? turned_height(child) : turned_width(child);
    const int32_t a = alignments[i];
    const bool near_edge = along_x ? is_any(a, HS_UL, HS_UR, HS_MU)
                                   : is_any(a, HS_UL, HS_DL, HS_ML);
    const bool far_edge = along_x ? is_any(a, HS_DL, HS_DR, HS_MD)
                                  : is_any(a, HS_UR, HS_DR, HS_MR);
    // The near edge is the negative cross-axis side and the far edge the positive one. Any other
    // code leaves the child centred on the cross axis, with offset 0.
    float offset = 0.0f;
    if (near_edge)
      offset = across / 2 - cross_size / 2;
    else if (far_edge)
      offset = cross_size / 2 - across / 2;
    const float centre = cursor + (spread ? gap : spacings[i]) + along / 2;
    // Mirroring negates only the finished centre, so the cursor still advances as if unmirrored.
    const float main = mirrored ? -centre : centre;
    if (along_x)
      child.set_position(main, offset, 0.0f);
    else
      child.set_position(offset, main, 0.0f);
    cursor = centre + along / 2;
  }
}

void XC_GUI_LAYOUT::set_width(float w) {
  width = std::max(w, content_width);
  arrange(evenly, layout_code);
}

void XC_GUI_LAYOUT::set_height(float h) {
  height = std::max(h, content_height);
  arrange(evenly, layout_code);
}

XC_GUI_OBJECT *
XC_GUI_LAYOUT::insert_item(std::unique_ptr<XC_GUI_OBJECT> &widget, size_t index,
                           int32_t alignment, float spacing) {
  if (!widget)
    return nullptr;
  const float w = turned_width(*widget);
  const float h = turned_height(*widget);
  // This is tested against the whole box, not the room left, so children that fit one by one can
  // together exceed the box.
  if (w > width || h > height)
    return nullptr;
  // An index past the end appends.
  index = std::min(index, children.size());
  spacings.insert(spacings.begin() + std::ptrdiff_t(index), spacing);
  alignments.insert(alignments.begin() + std::ptrdiff_t(index), alignment);
  XC_GUI_OBJECT *added = insert_child(std::move(widget), index);
  content_width += w;
  content_height += h;
  arrange(evenly, layout_code);
  return added;
}

XC_GUI_OBJECT *XC_GUI_LAYOUT::add_item(std::unique_ptr<XC_GUI_OBJECT> &widget,
                                       int32_t alignment, float spacing) {
  return insert_item(widget, children.size(), alignment, spacing);
}

void XC_GUI_LAYOUT::remove_item(const XC_GUI_OBJECT *widget) {
  const size_t index = index_of(widget);
  if (index >= children.size())
    return;
  spacings.erase(spacings.begin() + std::ptrdiff_t(index));
  alignments.erase(alignments.begin() + std::ptrdiff_t(index));
  // The child is measured now, so one that turned or resized since insertion subtracts a different
  // amount than it added.
  content_width -= turned_width(*widget);
  content_height -= turned_height(*widget);
  remove_child(widget);
  arrange(evenly, layout_code);
}

void XC_GUI_LAYOUT::remove_item_at(size_t index) {
  if (index < children.size())
    remove_item(children[index].get());
}

size_t XC_GUI_LAYOUT::index_of(const XC_GUI_OBJECT *widget) const {
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == widget)
      return i;
  return children.size();
}

} // namespace VEX
