// A plain toggle button outside the widget tree: normal, hover and pressed
// frames 0 to 2 of a five-frame strip, and an on state in which frame 3 is
// drawn over the box frame. A press and release turns it on, or off again;
// a release counts wherever the pointer is, but leaving while pressed
// cancels the press. It owns its transform, mesh, hit area and records.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_push_button.hpp"

namespace VEX {

class XC_TOGGLE_BUTTON {
public:
  explicit XC_TOGGLE_BUTTON(XC_TEXTURE *texture);

  // XR_BUTTON_CLICKED when the button toggles, else 0.
  int32_t update();
  // Through the mesh's own transform.
  void draw();
  int32_t get_state() const { return state; }
  XC_MESH &get_mesh() { return *mesh; }
  XS_TRANSFORM3 &get_transform() { return transform; }

  // `left` and `right` are the left and right toggle records.
  XS_BUTTON_RECORDS records;

private:
  void hover_step();
  int32_t release_toggle(bool &held, bool &other, XS_CALLBACK *record,
                         bool turning_on);

  bool over_while_on = false;
  XS_PLAIN_BUTTON_INPUT input;
  int32_t state = 0;
  XS_TRANSFORM3 transform;
  std::unique_ptr<XC_MESH> mesh;
  std::unique_ptr<XS_HIT_AREA> hit_area;
};

} // namespace VEX
