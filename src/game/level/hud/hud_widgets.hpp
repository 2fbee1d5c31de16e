// How the HUD windows reach their widgets: by id in the window's widget
// tree at each use, as the expected widget class or null when the widget is
// missing or of another class (the caller then skips it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {
class XC_GUI_BUTTON5;
class XC_GUI_IMAGE;
class XC_GUI_OBJECT;
class XC_GUI_WLABEL;
} // namespace VEX

namespace VEX_GF {
class G_WINDOW;
}

namespace game {

VEX::XC_GUI_IMAGE *find_image(VEX_GF::G_WINDOW &window, int32_t id);
VEX::XC_GUI_WLABEL *find_label(VEX_GF::G_WINDOW &window, int32_t id);
VEX::XC_GUI_BUTTON5 *find_button(VEX_GF::G_WINDOW &window, int32_t id);

// The widget's own position (x, y of its transform).
VEX::XS_VECTOR2 widget_position(const VEX::XC_GUI_OBJECT &widget);
// Width: vertex 0 to vertex 1 along x; height: vertex 0 to vertex 2 along y.
// (0, 0) for an image without a quad.
VEX::XS_VECTOR2 quad_size(const VEX::XC_GUI_IMAGE &image);

// The label's template (its text as it was when its font was built, or its
// text while it has no font) with each "%d" taking the next number.
void show_formatted(VEX::XC_GUI_WLABEL *label,
                    const std::vector<int32_t> &numbers);
void show_number(VEX::XC_GUI_WLABEL *label, int32_t number);
// The rectangle of size (w, h) centred at (cx, cy) holds (x, y), edges
// included.
bool centred_rect_holds(float cx, float cy, float w, float h, float x, float y);
// A null widget is skipped.
void show_widget(VEX::XC_GUI_OBJECT *widget, bool visible);

} // namespace game
