// Small pieces the pressable widgets share: the pointer test over a hit
// area, the mouse buttons of the input state, the answer of a pass, the
// texture hand-back, and the five-frame strip build of buttons and check
// boxes.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_TEXTURE;

// Mouse buttons as virtual keys of the input state.
constexpr int32_t LEFT_BUTTON = 1;
constexpr int32_t RIGHT_BUTTON = 2;

// Whether the widget's pointer lies on the area; false without an area.
bool pointer_over(const XC_GUI_OBJECT &widget, const XS_HIT_AREA *area);
bool key_went_down(int32_t key);
bool key_went_up(int32_t key);
// &widget.event when the pass left an event type, else null.
XS_GUI_EVENT *reported(XC_GUI_OBJECT &widget);
// The pointer arriving (state hover, enter script, GE_ENTER, focus taken)
// and leaving (state normal, held dropped, leave script, GE_LEAVE, focus
// dropped) of the five-frame buttons and check boxes.
void pointer_arrives(XC_GUI_OBJECT &widget, int32_t &state);
void pointer_leaves(XC_GUI_OBJECT &widget, int32_t &state, bool &held);
// Gives the mesh's texture back to the resource manager (once) and shows the
// default texture; nothing without a mesh or when it already shows it.
void give_back_texture(XC_MESH *mesh);

// A strip of `frames` equal cells side by side: the quad on the transform is
// one cell wide (the texture width / frames, truncated) and anchored at its
// centre; the rectangle hit area is the unrounded cell width, so a 502-pixel
// five-frame strip draws 100-pixel frames over a 100.4-pixel hit box.
void build_strip(XC_TEXTURE *texture, XS_TRANSFORM3 &transform, int32_t frames,
                 std::unique_ptr<XC_MESH> &mesh,
                 std::unique_ptr<XS_HIT_AREA> &hit_area);
// Frame `index` of a five-frame strip, keeping the quad's size.
void show_frame(XC_MESH *mesh, int32_t index, int32_t frames = 5);

} // namespace VEX
