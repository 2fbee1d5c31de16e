// A bar drawn from the 12-cell slider strip: the two step buttons and the
// knob on three anchor transforms, two caps and a track body between the
// anchors, plus markers of its three hit circles. It has no value and no
// pointer behaviour (its passes report nothing), and nothing in the game
// places its anchors: it is part of the widget library only. It owns its
// pieces and drops its texture reference when destroyed. Main thread only.
#pragma once

#include <memory>

#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"
#include "gui/xs_strip_pieces.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_SCROLL_BAR12 : public XC_GUI_OBJECT {
public:
  // Takes over one reference of the texture.
  XC_GUI_SCROLL_BAR12(int32_t id, XC_TEXTURE *texture);
  ~XC_GUI_SCROLL_BAR12() override;

  XS_GUI_EVENT *update() override { return nullptr; }
  void draw() override;

  void build(XC_TEXTURE *texture);
  const XS_STRIP_PIECES &get_pieces() const { return pieces; }
  XS_TRANSFORM3 &anchor(int32_t index) { return *anchors[index]; }

private:
  XC_TEXTURE *texture = nullptr;
  int32_t decrement_state = 0, increment_state = 0, knob_state = 0;
  XS_STRIP_PIECES pieces;
  XS_VECTOR2 start_cap_offset, direction;
  // Decrement, increment, knob.
  std::unique_ptr<XS_TRANSFORM3> anchors[3];
  std::unique_ptr<XS_HIT_AREA> areas[3];
};

} // namespace VEX
