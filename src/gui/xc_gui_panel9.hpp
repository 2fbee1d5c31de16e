// The nine-piece panel: four corners at their texture size, four edges and
// a centre stretched between them, each piece its own texture on a
// transform of its own whose parent is the widget's. The edges repeat their
// texture along their length and the centre in both directions, one texel
// per pixel; the corners clamp. The panel takes any size down to its minimum
// (the corners side by side); without a size it takes the minimum.
//
// Input as XS_PANEL_INPUT, not movable by default. The hit rectangle lies on
// the widget's transform as the layout pivots it; the pieces are centred on
// the widget's position.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"
#include "gui/xs_panel_input.hpp"

namespace VEX {

class XC_TEXTURE;

// Pieces row by row from the top-left.
enum XE_PANEL9_PIECE : int32_t {
  P9_TOP_LEFT,
  P9_TOP,
  P9_TOP_RIGHT,
  P9_LEFT,
  P9_CENTRE,
  P9_RIGHT,
  P9_BOTTOM_LEFT,
  P9_BOTTOM,
  P9_BOTTOM_RIGHT,
  P9_PIECES
};

class XC_GUI_PANEL9 : public XC_GUI_OBJECT {
public:
  using NAMES = std::array<std::string, P9_PIECES>;
  using TEXTURES = std::array<XC_TEXTURE *, P9_PIECES>;

  XC_GUI_PANEL9(int32_t id, const NAMES &texture_names);
  // Built at once at the minimum size, every piece clamped; the textures'
  // references stay the caller's.
  XC_GUI_PANEL9(int32_t id, const TEXTURES &textures);
  // Nine pieces of the default texture, not built.
  explicit XC_GUI_PANEL9(int32_t id);
  ~XC_GUI_PANEL9() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void on_pointer_lost() override;
  void draw() override;
  // Not below the minimum once built; before the build only stored.
  void set_size(int32_t width, int32_t height) override;
  float get_width() const override { return float(width); }
  float get_height() const override { return float(height); }
  void load_textures() override;
  void release_textures() override;

  void attach_pieces();
  XC_MESH *get_piece(int32_t index) const { return pieces[index].get(); }
  int32_t get_min_width() const { return min_width; }
  int32_t get_min_height() const { return min_height; }

  XS_PANEL_INPUT input{false};

private:
  void build(const TEXTURES &textures, bool repeat);
  void fit_pieces();

  int32_t width = 0;
  int32_t height = 0;
  int32_t min_width = 0;
  int32_t min_height = 0;
  std::array<std::unique_ptr<XC_MESH>, P9_PIECES> pieces;
  NAMES texture_names;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool built = false;
};

} // namespace VEX
