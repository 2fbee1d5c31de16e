// A plain three-state button outside the widget tree (normal, hover,
// pressed; frames 0 to 2 of a five-frame strip) that answers both mouse
// buttons. Its owner ticks it with update and draws its mesh. Callback
// records are the owner's to set; the button owns and frees them.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_callback.hpp"
#include "bots/xs_hit_area.hpp"

namespace VEX {

class XC_TEXTURE;

// What update answers when a click (or a toggle) completes.
constexpr int32_t XR_BUTTON_CLICKED = -102;

// The five records of the plain buttons, owned.
struct XS_BUTTON_RECORDS {
  std::unique_ptr<XS_CALLBACK> enter, leave, down, left, right;
};

// The pointer and the held mouse buttons of a plain button.
struct XS_PLAIN_BUTTON_INPUT {
  // Points at the input state's mouse position.
  XS_PLAIN_BUTTON_INPUT();
  bool over(const XS_HIT_AREA &area) const;
  // State 0, both buttons let go, the leave record.
  void leave(int32_t &state, const XS_BUTTON_RECORDS &records);
  // Off the area: leave. Over it: each mouse button that went down is held
  // and presses (state 2, the down record, once per button).
  void hover_step(const XS_HIT_AREA &area, int32_t &state,
                  const XS_BUTTON_RECORDS &records);

  const int32_t *mouse_x = nullptr;
  const int32_t *mouse_y = nullptr;
  bool left_held = false;
  bool right_held = false;
};

class XC_PUSH_BUTTON {
public:
  // Shape HIT_CIRCLE (width a diameter; height 0 means the width) or
  // HIT_RECT. A width of 0 means one fifth of the texture, a height of 0 the
  // texture's. A null transform gives the button one of its own.
  XC_PUSH_BUTTON(XC_TEXTURE *texture, XS_TRANSFORM3 *transform, int32_t shape,
                 float width, float height);

  // 1 or 2 when the pointer entered or pressed it from normal,
  // XR_BUTTON_CLICKED when a click completes, else 0.
  int32_t update();
  void reset();
  XC_TEXTURE *get_texture() const { return mesh->get_texture(); }
  XC_MESH &get_mesh() { return *mesh; }
  int32_t get_state() const { return state; }

  XS_BUTTON_RECORDS records;

private:
  XS_PLAIN_BUTTON_INPUT input;
  int32_t state = 0;
  std::unique_ptr<XS_TRANSFORM3> own_transform;
  std::unique_ptr<XC_MESH> mesh;
  std::unique_ptr<XS_HIT_AREA> hit_area;
};

} // namespace VEX
