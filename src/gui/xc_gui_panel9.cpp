/*
 * Lays out a nine-piece panel around a stretched centre and routes its input through
 * XS_PANEL_INPUT. The build makes every piece mesh, derives the minimum size from the corners and
 * sizes the hit rectangle. It then parents the pieces to the widget and calls fit_pieces, which
 * sizes the centre and edges and places all nine around the centre. A panel built from names waits
 * for load_textures, which builds it with repeating pieces on the first call and only rebinds
 * textures afterwards. Until the build, draw, fit_pieces and release_textures do nothing and
 * set_size only stores.
 */
#include "gui/xc_gui_panel9.hpp"

#include <algorithm>

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_widget_parts.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

namespace {

// Wrap bits per axis: bit 1 is U and bit 2 is V, so WRAP_BOTH is the two together.
constexpr uint32_t WRAP_U = 1, WRAP_V = 2, WRAP_BOTH = 3, CLAMP = 0;

// Along which axes each piece repeats its texture.
constexpr uint32_t PIECE_WRAP[P9_PIECES] = {
    CLAMP, WRAP_U, CLAMP, WRAP_V, WRAP_BOTH, WRAP_V, CLAMP, WRAP_U, CLAMP,
};

} // namespace

XC_GUI_PANEL9::XC_GUI_PANEL9(int32_t id, const NAMES &names)
    : XC_GUI_OBJECT(id), texture_names(names) {
  widget_type = GT_PANEL9;
}

XC_GUI_PANEL9::XC_GUI_PANEL9(int32_t id, const TEXTURES &textures)
    : XC_GUI_OBJECT(id) {
  widget_type = GT_PANEL9;
  // Built with every piece clamped (repeat false), unlike a build from load_textures.
  build(textures, false);
}

XC_GUI_PANEL9::XC_GUI_PANEL9(int32_t id) : XC_GUI_OBJECT(id) {
  widget_type = GT_PANEL9;
  // These pieces exist, but built stays false, so they are never drawn or fitted.
  for (auto &piece : pieces)
    piece = std::make_unique<XC_MESH>(xcRESOURCE_MANAGER->default_texture());
}

XC_GUI_PANEL9::~XC_GUI_PANEL9() = default;

void XC_GUI_PANEL9::build(const TEXTURES &textures, bool repeat) {
  if (built)
    return;
  built = true;
  for (int32_t i = 0; i < P9_PIECES; ++i) {
    pieces[i] = std::make_unique<XC_MESH>(textures[i]);
    pieces[i]->set_wrap(repeat ? PIECE_WRAP[i] : CLAMP);
  }
  const XC_MESH &top_left = *pieces[P9_TOP_LEFT];
  // The minimum is both top corners side by side and the top-left over the bottom-left. For
  // example, with 16-pixel corners the minimum is 32 by 32.
  min_width = int32_t(top_left.width() + pieces[P9_TOP_RIGHT]->width());
  min_height = int32_t(top_left.height() + pieces[P9_BOTTOM_LEFT]->height());
  // A zero width or height means no size was set before the build, so the panel takes the minimum.
  if (width == 0)
    width = min_width;
  if (height == 0)
    height = min_height;
  hit_area = std::make_unique<XS_HIT_AREA>(HIT_RECT, &transform, float(width),
                                           float(height), 0, 0);
  attach_pieces();
  fit_pieces();
}

void XC_GUI_PANEL9::attach_pieces() {
  for (auto &piece : pieces)
    if (piece && piece->get_transform())
      piece->get_transform()->parent = &transform;
}

void XC_GUI_PANEL9::fit_pieces() {
  if (!built)
    return;
  const XC_MESH &top_left = *pieces[P9_TOP_LEFT];
  // A size below the minimum (set before the build) would turn the middle
  // pieces inside out: they shrink to nothing instead.
  const int32_t cw = std::max(0, int32_t(float(width) - top_left.width() -
                                         pieces[P9_TOP_RIGHT]->width()));
  // Example: width 100 with two 16-wide corners gives a centre 68 wide.
  const int32_t ch = std::max(0, int32_t(float(height) - top_left.height() -
                                         pieces[P9_BOTTOM_LEFT]->height()));
  pieces[P9_CENTRE]->set_size(cw, ch);
  // Edges keep their own thickness and stretch only along the centre's side.
  for (int32_t edge : {P9_TOP, P9_BOTTOM})
    pieces[edge]->set_size(cw, int32_t(pieces[edge]->height()));
  for (int32_t edge : {P9_LEFT, P9_RIGHT})
    pieces[edge]->set_size(int32_t(pieces[edge]->width()), ch);
  // Repeating pieces show one texel per pixel, so their texture tiles.
  for (int32_t i = 0; i < P9_PIECES; ++i)
    if (pieces[i]->render_state.wrap_u() || pieces[i]->render_state.wrap_v())
      pieces[i]->fit_uv_to_size();
  // Half the centre's size. Each piece's anchor is offset from the widget's position by this, with
  // the table's signs, so the pieces close around the centre. A 68-wide centre gives offsets of
  // plus or minus 34.
  const float x = float(cw) / 2, y = float(ch) / 2;
  static const struct {
    int32_t piece, anchor;
    float fx, fy;
  } placement[] = {
      {P9_CENTRE, HS_MID, 0, 0},
      {P9_TOP_LEFT, HS_DR, 1, 1},
      {P9_TOP, HS_MD, 0, 1},
      {P9_TOP_RIGHT, HS_DL, -1, 1},
      {P9_LEFT, HS_MR, 1, 0},
      {P9_RIGHT, HS_ML, -1, 0},
      {P9_BOTTOM_LEFT, HS_UR, 1, -1},
      {P9_BOTTOM, HS_MU, 0, -1},
      {P9_BOTTOM_RIGHT, HS_UL, -1, -1},
  };
  for (const auto &p : placement)
    pieces[p.piece]->set_hot_spot(p.anchor, p.fx * x, p.fy * y);
}

void XC_GUI_PANEL9::set_size(int32_t new_width, int32_t new_height) {
  if (!built) {
    width = new_width;
    height = new_height;
    return;
  }
  // Once built, a size below the minimum is raised to it. With a 32 minimum, a request for 20
  // gives 32.
  width = std::max(new_width, min_width);
  height = std::max(new_height, min_height);
  fit_pieces();
  hit_area->set_width(float(width));
  hit_area->set_height(float(height));
}

XS_GUI_EVENT *XC_GUI_PANEL9::on_pointer_move() {
  return input.pointer_pass(*this, hit_area.get());
}

void XC_GUI_PANEL9::on_pointer_lost() {
  input.pointer_lost(*this);
}
XS_GUI_EVENT *XC_GUI_PANEL9::on_key_down() {
  return input.press_pass(*this, hit_area.get());
}
XS_GUI_EVENT *XC_GUI_PANEL9::on_key_up() {
  return input.release_pass(*this, hit_area.get());
}

void XC_GUI_PANEL9::draw() {
  if (!built)
    return;
  // Each piece draws through its own transform, which attach_pieces parented to the widget.
  for (auto &piece : pieces)
    piece->draw_world();
}

void XC_GUI_PANEL9::load_textures() {
  TEXTURES textures;
  for (int32_t i = 0; i < P9_PIECES; ++i)
    textures[i] = xcRESOURCE_MANAGER->get_texture(texture_names[i]);
  if (!built) {
    // The first load builds with repeat on, so edges and centre tile.
    build(textures, true);
    return;
  }
  for (int32_t i = 0; i < P9_PIECES; ++i)
    pieces[i]->set_texture(textures[i]);
}

void XC_GUI_PANEL9::release_textures() {
  if (!built)
    return;
  // Every piece hands back its texture, including the texture the nine pieces may share.
  for (auto &piece : pieces)
    give_back_texture(piece.get());
}

} // namespace VEX
