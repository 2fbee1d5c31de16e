#include "game/level/tutorial_panel_place.hpp"

#include <algorithm>
#include <cstring>

#include "framework/g_window.hpp"
#include "framework/g_window_manager.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_object.hpp"

namespace game {

namespace {

constexpr const char *HURRY_LINE_WINDOW = "HUD_WATER_INSCRIPTION";

bool overlaps(const SCREEN_BOX &a, const SCREEN_BOX &b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

SCREEN_BOX centred_box(const VEX::XS_VECTOR2 &centre,
                       const VEX::XS_VECTOR2 &size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
          centre.y + size.y / 2};
}

// The centre brought so far in that the whole box lies on the screen (a box
// larger than the screen keeps its top left corner on it).
VEX::XS_VECTOR2 within_screen(const VEX::XS_VECTOR2 &centre,
                              const VEX::XS_VECTOR2 &size,
                              const VEX::XS_VECTOR2 &screen) {
  const auto clamp_axis = [](float at, float half, float length) {
    return std::max(std::min(at, length - half), half);
  };
  return {clamp_axis(centre.x, size.x / 2, screen.x),
          clamp_axis(centre.y, size.y / 2, screen.y)};
}

void add_boxes(const VEX::XC_GUI_OBJECT &widget,
               std::vector<SCREEN_BOX> &boxes) {
  if (!widget.visible)
    return;
  const float width = widget.get_width(), height = widget.get_height();
  if (width > 0.0f && height > 0.0f) {
    const VEX::XS_VECTOR3 at = widget.transform.world().position;
    boxes.push_back(centred_box({at.x, at.y}, {width, height}));
  }
  for (const auto &child : widget.children)
    add_boxes(*child, boxes);
}

} // namespace

VEX::XS_VECTOR2 panel_in_sight(const VEX::XS_VECTOR2 &wanted,
                               const VEX::XS_VECTOR2 &size,
                               const VEX::XS_VECTOR2 &screen,
                               const std::vector<SCREEN_BOX> &keep_out) {
  const VEX::XS_VECTOR2 on_screen = within_screen(wanted, size, screen);
  // The places worth trying: on the screen as wanted, and against each side
  // of each box it must keep clear of.
  std::vector<VEX::XS_VECTOR2> tries{on_screen};
  for (const SCREEN_BOX &box : keep_out) {
    tries.push_back({on_screen.x, box.top - size.y / 2});
    tries.push_back({on_screen.x, box.bottom + size.y / 2});
    tries.push_back({box.left - size.x / 2, on_screen.y});
    tries.push_back({box.right + size.x / 2, on_screen.y});
  }
  const auto distance = [&wanted](const VEX::XS_VECTOR2 &at) {
    const float dx = at.x - wanted.x, dy = at.y - wanted.y;
    return dx * dx + dy * dy;
  };
  const VEX::XS_VECTOR2 *best = nullptr;
  for (VEX::XS_VECTOR2 &at : tries) {
    at = within_screen(at, size, screen);
    const SCREEN_BOX panel = centred_box(at, size);
    const bool clear = std::none_of(
        keep_out.begin(), keep_out.end(),
        [&panel](const SCREEN_BOX &box) { return overlaps(panel, box); });
    if (clear && (!best || distance(at) < distance(*best)))
      best = &at;
  }
  return best ? *best : on_screen;
}

std::vector<SCREEN_BOX> boxes_drawn_over(const VEX_GF::G_WINDOW_MANAGER &hud,
                                         const char *below) {
  std::vector<SCREEN_BOX> boxes;
  // Front first: the windows before `below` are drawn over it.
  for (VEX_GF::G_WINDOW *window : hud.shown_windows()) {
    if (window->get_name() == below)
      return boxes;
    if (window->get_name() != HURRY_LINE_WINDOW)
      add_boxes(window->get_gui().get_root(), boxes);
  }
  // Not shown: nothing is drawn over it.
  return {};
}

} // namespace game
