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
};

struct FITTER {
  VEX::XC_RENDERER &renderer;
  VEX::XC_RECORDING_DEVICE &device;
  // Every widget below the root in drawing order (a parent before its
  // children).
  std::vector<PLACED> placed;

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

  void walk(XC_GUI_OBJECT &widget, int parent) {
    const int index = int(placed.size());
    placed.push_back({&widget, drawn_box(widget), parent});
    for (const auto &child : widget.children)
      walk(*child, index);
  }

  static std::string name(const XC_GUI_OBJECT &widget) {
    return (is_label(widget) ? "label id " : "button id ") +
           std::to_string(widget.get_id());
  }

  BOX hit_box(const PLACED &button) const {
    const VEX::XS_VECTOR3 at = button.widget->transform.world().position;
    const float w = button.widget->get_width();
    const float h = button.widget->get_height();
    const BOX window_box{at.x - w / 2, at.y - h / 2, at.x + WINDOW_HIT_REACH,
                         at.y + WINDOW_HIT_REACH};
    return button.drawn ? button.drawn->joined(window_box) : window_box;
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
      if (board.drawn && !is_label(*board.widget) &&
          !is_button(*board.widget) && board.drawn->contains(at.x, at.y))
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

  void overlapping_buttons(std::vector<std::string> &faults) const {
    for (size_t a = 0; a < placed.size(); ++a) {
      if (!is_button(*placed[a].widget))
        continue;
      for (size_t b = a + 1; b < placed.size(); ++b)
        if (is_button(*placed[b].widget) &&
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
      const BOX &board = *placed[size_t(holder)].drawn;
      const BOX inner = board.shrunk(rim_of(board) - 0.5f);
      if (item.drawn->inside(inner))
        continue;
      faults.push_back(name(*item.widget) + " drawn " + item.drawn->text() +
                       " runs outside id " +
                       std::to_string(placed[size_t(holder)].widget->get_id()) +
                       " within its rim " + inner.text());
    }
  }
};

} // namespace

std::vector<std::string> fit_faults(XC_GUI_OBJECT &root,
                                    VEX::XC_RENDERER &renderer,
                                    VEX::XC_RECORDING_DEVICE &device) {
  FITTER fitter{renderer, device, {}};
  for (const auto &child : root.children)
    fitter.walk(*child, -1);
  std::vector<std::string> faults;
  fitter.overlapping_buttons(faults);
  fitter.outside_holders(faults);
  return faults;
}

} // namespace gui_dump
