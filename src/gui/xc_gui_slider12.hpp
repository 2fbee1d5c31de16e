// The slider drawn from a 12-cell strip (see xs_strip_pieces.hpp for the
// cells), complete from its constructor: it holds one reference of its
// texture for its whole life. Its state cells follow the part states once
// per frame, in the tick.
#pragma once

#include "gui/xc_baseslider.hpp"
#include "gui/xs_strip_pieces.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_SLIDER12 : public XC_BASESLIDER {
public:
  // Takes over one reference of the texture.
  XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *texture, XS_VECTOR2 start,
                  XS_VECTOR2 end, float radius, float button_distance,
                  float min, float max, float step, float value);
  XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *texture, XS_VECTOR2 start,
                  XS_VECTOR2 end, float radius, float min, float max,
                  float step, float value);
  // The short slider base at the widget's origin.
  XC_GUI_SLIDER12(int32_t id, XC_TEXTURE *texture, float button_distance);
  ~XC_GUI_SLIDER12() override;

  XS_GUI_EVENT *update() override;
  void draw() override;
  float get_width() const override;
  float get_height() const override;

  // Re-lays the slider between two ends relative to the widget, which does
  // not move.
  void set_ends(XS_VECTOR2 a, XS_VECTOR2 b);
  const XS_STRIP_PIECES &get_pieces() const { return pieces; }
  float get_body_length() const { return body_length; }

private:
  void build(XC_TEXTURE *texture);

  float cell_width = 0, cell_height = 0;
  XS_VECTOR2 gap_offset;
  XS_VECTOR2 track_start;
  XS_VECTOR2 start_cap_position, body_position, end_cap_position;
  XS_VECTOR2 track_end;
  float body_length = 0;
  XC_TEXTURE *texture = nullptr;
  XS_STRIP_PIECES pieces;
};

} // namespace VEX
