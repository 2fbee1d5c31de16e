/*
 * Builds the strip's pieces as meshes on one texture and keeps them in step: track_angle chooses
 * their rotation, cell_piece and column make the pieces, and show_states, turn and set_texture act
 * on whichever pieces exist, skipping null ones.
 */
#include "gui/xs_strip_pieces.hpp"

#include <cmath>

namespace VEX {

float track_angle(XS_VECTOR2 direction, float decrement_y, float increment_y,
                  float half_turn) {
  // direction.x must lie in [-1, 1] for acos. Equal ys take the second branch: direction (1, 0)
  // gives acos(-1) + half_turn.
  if (increment_y > decrement_y)
    return std::acos(direction.x);
  return std::acos(-direction.x) + half_turn;
}

std::unique_ptr<XC_MESH>
XS_STRIP_PIECES::cell_piece(XC_TEXTURE *texture, XS_TRANSFORM3 *on,
                            XS_TRANSFORM3 &parent, int32_t width,
                            int32_t height, int32_t cell) const {
  auto mesh = std::make_unique<XC_MESH>(texture, on);
  // A mesh made without a transform gets one of its own here; only such an own transform is tied
  // to `parent`, and a given one keeps its parent.
  if (!mesh->get_transform())
    mesh->init_transform(nullptr);
  if (!on)
    mesh->get_transform()->parent = &parent;
  mesh->set_size(width, height);
  mesh->set_hot_spot(HS_MID, 0, 0);
  // The texture is read as one row of `cells` equal cells.
  mesh->show_atlas_cell(cells, 1, cell, false);
  return mesh;
}

std::unique_ptr<XC_MESH> XS_STRIP_PIECES::column(XC_TEXTURE *texture,
                                                 XS_TRANSFORM3 &parent,
                                                 int32_t width, int32_t length,
                                                 int32_t cell) const {
  auto mesh = std::make_unique<XC_MESH>(texture);
  if (!mesh->get_transform())
    mesh->init_transform(nullptr);
  mesh->get_transform()->parent = &parent;
  lay_column(*mesh, width, length, cell, HS_MID);
  return mesh;
}

void XS_STRIP_PIECES::lay_column(XC_MESH &mesh, int32_t width, int32_t length,
                                 int32_t cell, int32_t anchor) const {
  mesh.set_size(width, length);
  mesh.set_hot_spot(anchor, 0, 0);
  mesh.fit_uv_to_size();
  // The UVs, fitted to the size, move right by the cell's share of the strip: cell 10 of 12 shifts
  // by 10/12.
  mesh.vertex_array.translate_uv(float(cell) / float(cells), 0);
}

void XS_STRIP_PIECES::show_states(int32_t decrement_state,
                                  int32_t increment_state,
                                  int32_t knob_state) const {
  if (!built())
    return;
  // The offsets 0, 3 and 6 pick each piece's state cell: increment state 1 shows cell 4.
  decrement->show_atlas_cell(cells, 1, decrement_state, false);
  increment->show_atlas_cell(cells, 1, increment_state + 3, false);
  knob->show_atlas_cell(cells, 1, knob_state + 6, false);
}

void XS_STRIP_PIECES::turn(float angle, float quarter_turn) const {
  for (XC_MESH *piece :
       {decrement.get(), increment.get(), knob.get(), start_cap.get(),
        end_cap.get(), body.get(), fill.get()})
    if (piece)
      piece->set_rotation(angle);
  // This runs after the first loop, which also set the columns, so their angle ends a quarter turn
  // less.
  for (XC_MESH *piece : {body.get(), fill.get()})
    if (piece)
      piece->set_rotation(angle - quarter_turn);
}

void XS_STRIP_PIECES::set_texture(XC_TEXTURE *texture) const {
  for (XC_MESH *piece :
       {decrement.get(), increment.get(), knob.get(), start_cap.get(),
        end_cap.get(), body.get(), fill.get()})
    if (piece)
      piece->set_texture(texture);
}

} // namespace VEX
