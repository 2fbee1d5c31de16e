// The pieces of a strip slider (and of the scroll bar), all cut from one
// texture of equal cells side by side: the two step buttons and the knob in
// three states each (cells state, state + 3, state + 6), a start cap (9), an
// end cap (11), a track body (a column of cell 10 stretched along the
// track) and, for the 13-cell slider, a fill (a column of cell 12). The
// whole set is turned to lie along its track, so one strip drawn for a
// horizontal slider serves any direction.
#pragma once

#include <cstdint>
#include <memory>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {

class XC_TEXTURE;

constexpr int32_t CELL_START_CAP = 9;
constexpr int32_t CELL_BODY = 10;
constexpr int32_t CELL_END_CAP = 11;
constexpr int32_t CELL_FILL = 12;

// The angle of the pieces: acos(dx) when the increment end lies lower on the
// screen than the decrement end, else acos(-dx) + half_turn. A horizontal
// track from left to right gets two half turns.
float track_angle(XS_VECTOR2 direction, float decrement_y, float increment_y,
                  float half_turn);

struct XS_STRIP_PIECES {
  // Null until built; `fill` stays null for the 12-cell strip.
  std::unique_ptr<XC_MESH> decrement, increment, knob, start_cap, end_cap, body,
      fill;
  int32_t cells = 12;

  // A cell piece of width x height on the given transform (null: one of its
  // own, made a child of `parent`), anchored at its centre.
  std::unique_ptr<XC_MESH> cell_piece(XC_TEXTURE *texture, XS_TRANSFORM3 *on,
                                      XS_TRANSFORM3 &parent, int32_t width,
                                      int32_t height, int32_t cell) const;
  // A column of `cell`, one texel per pixel from the top of the strip,
  // on a transform of its own that is a child of `parent`.
  std::unique_ptr<XC_MESH> column(XC_TEXTURE *texture, XS_TRANSFORM3 &parent,
                                  int32_t width, int32_t length,
                                  int32_t cell) const;
  // Sizes an existing column again, anchored by `anchor`.
  void lay_column(XC_MESH &mesh, int32_t width, int32_t length, int32_t cell,
                  int32_t anchor) const;
  // The three state pieces show their states' cells.
  void show_states(int32_t decrement_state, int32_t increment_state,
                   int32_t knob_state) const;
  // The angle on every piece; the columns a quarter turn less.
  void turn(float angle, float quarter_turn) const;
  void set_texture(XC_TEXTURE *texture) const;
  bool built() const { return decrement != nullptr; }
};

} // namespace VEX
