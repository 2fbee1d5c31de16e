#include "gui_dump/layout_fit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "gui/xc_gui_button2.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_label.hpp"
#include "gui/xc_gui_object.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

namespace gui_dump {

namespace {

using VEX::XC_GUI_OBJECT;

struct BOX {
  float left, top, right, bottom;

  bool overlaps(const BOX &other) const {
    return left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
  }
  bool inside(const BOX &outer) const {
    return left >= outer.left && right <= outer.right && top >= outer.top &&
           bottom <= outer.bottom;
  }
  BOX shrunk(float by) const {
    return {left + by, top + by, right - by, bottom - by};
  }
  bool contains(float x, float y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
  BOX joined(const BOX &other) const {
    return {std::min(left, other.left), std::min(top, other.top),
            std::max(right, other.right), std::max(bottom, other.bottom)};
  }
  std::string text() const {
    char line[96];
    std::snprintf(line, sizeof line, "(%g, %g)-(%g, %g)", double(left),
                  double(top), double(right), double(bottom));
    return line;
  }
};

bool is_label(const XC_GUI_OBJECT &widget) {
  return dynamic_cast<const VEX::XC_GUI_WLABEL *>(&widget) ||
         dynamic_cast<const VEX::XC_GUI_LABEL *>(&widget);
}

bool is_button(const XC_GUI_OBJECT &widget) {
  return dynamic_cast<const VEX::XC_GUI_BUTTON5 *>(&widget) ||
         dynamic_cast<const VEX::XC_GUI_BUTTON2 *>(&widget) ||
         dynamic_cast<const VEX::XC_GUI_CHECKBOX5 *>(&widget);
}

// The frame a holder's picture draws round its edge, which nothing laid on
// it may cover: 12 px, an eighth of the shorter side on a small picture.
float rim_of(const BOX &holder) {
  return std::min(
      12.0f,
      std::min(holder.right - holder.left, holder.bottom - holder.top) / 8.0f);
}

struct PLACED {
  XC_GUI_OBJECT *widget;
  std::optional<BOX> drawn;
  // Index of the parent in the draw order; -1 for a top-level widget.
  int parent;
  // Index of the window in the draw order.
  size_t window;
};

struct FITTER {
  FITTER(VEX::XC_RENDERER &renderer, VEX::XC_RECORDING_DEVICE &device)
      : renderer(renderer), device(device) {}

  VEX::XC_RENDERER &renderer;
  VEX::XC_RECORDING_DEVICE &device;
  // Leave out what is hidden (windows as they stand) rather than judge it
  // (a window file, whose hidden widgets code shows).
  bool shown_only = false;
  // Every widget below the roots in drawing order (a parent before its
  // children, a window before the one drawn over it).
  std::vector<PLACED> placed;
  std::vector<std::string> window_names;

  // The box the widget's own quads cover, on its own.
  std::optional<BOX> drawn_box(XC_GUI_OBJECT &widget) {
    device.forget();
    if (renderer.begin_frame() != 1)
      return std::nullopt;
    widget.draw();
    renderer.flush();
    renderer.end_frame();
    std::optional<BOX> box;
    for (const auto &draw : device.draws)
      for (const VEX::XS_VERTEX &v : draw.vertices) {
        const BOX point{v.x, v.y, v.x, v.y};
        box = box ? box->joined(point) : point;
      }
    device.forget();
    return box;
  }

  void walk(XC_GUI_OBJECT &widget, int parent, size_t window) {
    if (shown_only && !widget.visible)
      return;
    const int index = int(placed.size());
    placed.push_back({&widget, drawn_box(widget), parent, window});
    for (const auto &child : widget.children)
      walk(*child, index, window);
  }

  void add_window(const std::string &name, XC_GUI_OBJECT &root) {
    const size_t window = window_names.size();
    window_names.push_back(name);
    for (const auto &child : root.children)
      walk(*child, -1, window);
  }

  // Windows as they stand on the screen, hidden ones left out.
  void add_shown(const std::vector<SHOWN_WINDOW> &windows) {
    shown_only = true;
    for (const SHOWN_WINDOW &window : windows)
      if (window.gui && window.gui->visible)
        add_window(window.name, *window.gui);
  }

  static std::string name(const XC_GUI_OBJECT &widget) {
    return (is_label(widget) ? "label id " : "button id ") +
           std::to_string(widget.get_id());
  }

  // The widget's name with its window's, when there are several.
  std::string full_name(const PLACED &item) const {
    const std::string own = is_label(*item.widget) || is_button(*item.widget)
                                ? name(*item.widget)
                                : "id " + std::to_string(item.widget->get_id());
    return window_names.size() > 1 ? window_names[item.window] + " " + own
                                   : own;
  }

  BOX hit_box(const PLACED &button) const {
    const VEX::XS_VECTOR3 at = button.widget->transform.world().position;
    const float w = button.widget->get_width();
    const float h = button.widget->get_height();
    const BOX window_box{at.x - w / 2, at.y - h / 2, at.x + WINDOW_HIT_REACH,
                         at.y + WINDOW_HIT_REACH};
    return button.drawn ? button.drawn->joined(window_box) : window_box;
  }

  bool descends_from(size_t index, size_t ancestor) const {
    for (int up = placed[index].parent; up >= 0; up = placed[size_t(up)].parent)
      if (size_t(up) == ancestor)
        return true;
    return false;
  }

  // The holder's index, or -1.
  int holder_of(int index) const {
    for (int up = placed[size_t(index)].parent; up >= 0;
         up = placed[size_t(up)].parent)
      if (placed[size_t(up)].drawn)
        return up;
    const VEX::XS_VECTOR3 at =
        placed[size_t(index)].widget->transform.world().position;
    for (int before = index - 1; before >= 0; --before) {
      const PLACED &board = placed[size_t(before)];
      if (board.window == placed[size_t(index)].window && board.drawn &&
          !is_label(*board.widget) && !is_button(*board.widget) &&
          board.drawn->contains(at.x, at.y))
        return before;
    }
    return -1;
  }

  // Two buttons on one spot at one size are the alternatives of one slot (a
  // page's item, a locked level's mark, a parked bonus button): code shows
  // one of them at a time.
  bool alternatives(const PLACED &a, const PLACED &b) const {
    const BOX one = hit_box(a), other = hit_box(b);
    return one.left == other.left && one.top == other.top &&
           one.right == other.right && one.bottom == other.bottom;
  }

  // A widget centred where a button is stands in for it (a lock mark over a
  // level tile, an owned mark over a buy button): code shows one of them.
  static bool stands_in_for(const PLACED &cover, const PLACED &button) {
    const VEX::XS_VECTOR3 a = cover.widget->transform.world().position;
    const VEX::XS_VECTOR3 b = button.widget->transform.world().position;
    return a.x == b.x && a.y == b.y;
  }

  size_t top_of(size_t index) const {
    while (placed[index].parent >= 0)
      index = size_t(placed[index].parent);
    return index;
  }

  // Widgets of two top-level widgets drawn on one spot at one size (the
  // items of two pages, a bonus button and the one parked with it) are
  // never shown together.
  bool in_other_slots(size_t one, size_t other) const {
    const PLACED &a = placed[top_of(one)], &b = placed[top_of(other)];
    if (a.widget == b.widget || !a.drawn || !b.drawn)
      return false;
    return a.drawn->left == b.drawn->left && a.drawn->top == b.drawn->top &&
           a.drawn->right == b.drawn->right &&
           a.drawn->bottom == b.drawn->bottom;
  }

  void overlapping_buttons(std::vector<std::string> &faults) const {
    for (size_t a = 0; a < placed.size(); ++a) {
      if (!is_button(*placed[a].widget))
        continue;
      for (size_t b = a + 1; b < placed.size(); ++b)
        if (placed[b].window == placed[a].window &&
            is_button(*placed[b].widget) &&
            hit_box(placed[a]).overlaps(hit_box(placed[b])) &&
            !alternatives(placed[a], placed[b]))
          faults.push_back(name(*placed[a].widget) + " hit box " +
                           hit_box(placed[a]).text() + " overlaps " +
                           name(*placed[b].widget) + " hit box " +
                           hit_box(placed[b]).text());
    }
  }

  void outside_holders(std::vector<std::string> &faults) const {
    for (size_t i = 0; i < placed.size(); ++i) {
      const PLACED &item = placed[i];
      if (!item.drawn || !(is_label(*item.widget) || is_button(*item.widget)))
        continue;
      const int holder = holder_of(int(i));
      if (holder < 0)
        continue;
      // Half a pixel of slack: quads are placed on whole pixels.
      const PLACED &board = placed[size_t(holder)];
      const BOX inner = board.drawn->shrunk(rim_of(*board.drawn) - 0.5f);
      const std::string board_id = std::to_string(board.widget->get_id());
      if (!item.drawn->inside(inner)) {
        faults.push_back(name(*item.widget) + " drawn " + item.drawn->text() +
                         " runs outside id " + board_id + " within its rim " +
                         inner.text());
        continue;
      }
      // The house style's light comes from the upper left: a button's art
      // drops its shadow right of and below its face.
      BOX room = inner.shrunk(LABEL_ROOM);
      room.right -= DROP_SHADOW;
      room.bottom -= DROP_SHADOW;
      if (is_label(*item.widget) && is_button(*board.widget) &&
          !item.drawn->inside(room))
        faults.push_back(name(*item.widget) + " drawn " + item.drawn->text() +
                         " touches the rim of button id " + board_id +
                         ": its text keeps inside " + room.text());
    }
  }

  // The texts drawn as part of the button: its labels.
  std::vector<size_t> labels_of(size_t button) const {
    std::vector<size_t> labels;
    for (size_t i = button + 1; i < placed.size(); ++i)
      if (descends_from(i, button) && is_label(*placed[i].widget) &&
          placed[i].drawn)
        labels.push_back(i);
    return labels;
  }

  void covered_buttons(std::vector<std::string> &faults) const {
    for (size_t b = 0; b < placed.size(); ++b) {
      const PLACED &button = placed[b];
      if (!is_button(*button.widget) || !button.drawn)
        continue;
      const std::vector<size_t> labels = labels_of(b);
      for (size_t c = b + 1; c < placed.size(); ++c) {
        const PLACED &cover = placed[c];
        if (!cover.drawn || descends_from(c, b))
          continue;
        if (cover.window != button.window) {
          if (cover.drawn->overlaps(*button.drawn))
            faults.push_back(full_name(cover) + " drawn " +
                             cover.drawn->text() + " covers " +
                             full_name(button) + " drawn " +
                             button.drawn->text());
          continue;
        }
        if (stands_in_for(cover, button) || in_other_slots(c, b))
          continue;
        for (size_t l : labels)
          if (cover.drawn->overlaps(*placed[l].drawn))
            faults.push_back(full_name(cover) + " drawn " +
                             cover.drawn->text() + " covers " +
                             full_name(placed[l]) + " of " + full_name(button) +
                             " drawn " + placed[l].drawn->text());
      }
    }
  }
};

} // namespace

std::vector<std::string> fit_faults(XC_GUI_OBJECT &root,
                                    VEX::XC_RENDERER &renderer,
                                    VEX::XC_RECORDING_DEVICE &device) {
  FITTER fitter{renderer, device};
  fitter.add_window(std::string(), root);
  std::vector<std::string> faults;
  fitter.overlapping_buttons(faults);
  fitter.outside_holders(faults);
  fitter.covered_buttons(faults);
  return faults;
}

std::vector<std::string>
covering_faults(const std::vector<SHOWN_WINDOW> &windows,
                VEX::XC_RENDERER &renderer, VEX::XC_RECORDING_DEVICE &device) {
  FITTER fitter{renderer, device};
  fitter.add_shown(windows);
  std::vector<std::string> faults;
  fitter.covered_buttons(faults);
  return faults;
}

std::vector<DRAWN_WIDGET>
drawn_widgets(const std::vector<SHOWN_WINDOW> &windows,
              VEX::XC_RENDERER &renderer, VEX::XC_RECORDING_DEVICE &device) {
  FITTER fitter{renderer, device};
  fitter.add_shown(windows);
  std::vector<DRAWN_WIDGET> widgets;
  for (const PLACED &item : fitter.placed)
    if (item.drawn)
      widgets.push_back({fitter.window_names[item.window],
                         item.widget->get_id(), item.drawn->left,
                         item.drawn->top, item.drawn->right,
                         item.drawn->bottom});
  return widgets;
}

} // namespace gui_dump
