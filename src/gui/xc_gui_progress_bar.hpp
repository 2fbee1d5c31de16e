// A horizontal bar drawn from a two-cell strip: the left cell is the empty
// bar (the background, centred on the widget's position), the right cell
// the full one, of which the fill shows the left part in the same
// proportion as its width, growing from the bar's left edge. The filled
// script fires once each time the bar becomes full.
//
// A bar from the layout has no meshes until its first load_textures; until
// then drawing, resizing and value changes only keep the value. The build
// does not apply the value: the fill stays empty until the next change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_callback.hpp"
#include "gui/xc_baseprogress.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_PROGRESS_BAR : public XC_BASEPROGRESS {
public:
  XC_GUI_PROGRESS_BAR(int32_t id, const std::string &texture_name);
  // Built at once; the texture's reference stays the caller's.
  XC_GUI_PROGRESS_BAR(int32_t id, XC_TEXTURE *texture);
  ~XC_GUI_PROGRESS_BAR() override;

  void draw() override;
  void set_size(int32_t width, int32_t height) override;
  void load_textures() override;
  void release_textures() override;
  void on_value_changed() override;

  void set_rotation(float angle) { transform.rotation.z = angle; }
  int32_t get_bar_width() const { return width; }
  int32_t get_bar_height() const { return height; }
  XC_MESH *get_background() const { return background.get(); }
  XC_MESH *get_fill() const { return fill.get(); }

  // The layout's FILLED script.
  std::unique_ptr<XS_CALLBACK> filled_callback;

private:
  void build(XC_TEXTURE *texture);

  bool armed = true;
  int32_t width = 0;
  int32_t height = 0;
  std::string texture_name;
  std::unique_ptr<XC_MESH> background;
  std::unique_ptr<XC_MESH> fill;
  bool built = false;
};

} // namespace VEX
