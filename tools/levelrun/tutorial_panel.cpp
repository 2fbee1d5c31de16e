/*
 * Checks the widgets drawn at one moment, given in drawing order, against the tutorial panel's
 * rules and returns one text per fault. Each panel widget is tested against the screen's edges.
 * Every later widget of another window, except the hurry line, is tested for overlap with the
 * panel widgets already met. So only widgets drawn after a panel part count as covering it.
 */
#include "tutorial_panel.hpp"

#include <utility>

namespace levelrun {

namespace {

constexpr const char *PANEL_WINDOW = "HUD_TUTORIAL";
constexpr const char *HURRY_LINE_WINDOW = "HUD_WATER_INSCRIPTION";

bool overlaps(const gui_dump::DRAWN_WIDGET &a,
              const gui_dump::DRAWN_WIDGET &b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: a.right 100
  // and b.left 100 is no overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

// The edges of the screen the widget runs over, "" when none: "left",
// "top and right".
std::string edges_crossed(const gui_dump::DRAWN_WIDGET &widget, float width,
                          float height) {
  std::string edges;
  const std::pair<bool, const char *> crossed[] = {
      {widget.left < 0.0f, "left"},
      {widget.top < 0.0f, "top"},
      {widget.right > width, "right"},
      {widget.bottom > height, "bottom"}};
  // The names join in the fixed order left, top, right, bottom, so a widget past the right and the
  // bottom gives "right and bottom".
  for (const auto &[over, name] : crossed)
    if (over)
      edges += (edges.empty() ? "" : " and ") + std::string(name);
  return edges;
}

} // namespace

std::vector<std::string>
tutorial_panel_faults(const std::vector<gui_dump::DRAWN_WIDGET> &widgets,
                      float screen_width, float screen_height) {
  std::vector<std::string> faults;
  std::vector<const gui_dump::DRAWN_WIDGET *> panel;
  for (const gui_dump::DRAWN_WIDGET &widget : widgets) {
    if (widget.window == PANEL_WINDOW) {
      panel.push_back(&widget);
      const std::string edges =
          edges_crossed(widget, screen_width, screen_height);
      if (!edges.empty())
        faults.push_back("tutorial panel id " + std::to_string(widget.id) +
                         " over the screen's " + edges + " edge");
      continue;
    }
    if (widget.window == HURRY_LINE_WINDOW)
      continue;
    // Drawn after the panel's widgets met so far.
    for (const gui_dump::DRAWN_WIDGET *part : panel)
      if (overlaps(*part, widget))
        faults.push_back("tutorial panel id " + std::to_string(part->id) +
                         " under " + widget.window + " id " +
                         std::to_string(widget.id));
  }
  return faults;
}

} // namespace levelrun
