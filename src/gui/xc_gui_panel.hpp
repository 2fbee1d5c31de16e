// A picture that can be pressed, clicked and (by default) dragged: one
// texture on the widget's transform, centred on the widget's position, at
// the texture's size or a size set after the build. Input as XS_PANEL_INPUT.
// The build replaces a size set before it with the texture's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"
#include "gui/xs_panel_input.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_PANEL : public XC_GUI_OBJECT {
public:
  XC_GUI_PANEL(int32_t id, const std::string &texture_name);
  // Built at once; the texture's reference stays the caller's.
  XC_GUI_PANEL(int32_t id, XC_TEXTURE *texture);
  // Never built.
  explicit XC_GUI_PANEL(int32_t id);
  ~XC_GUI_PANEL() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void draw() override;
  void set_size(int32_t width, int32_t height) override;
  float get_width() const override;
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;

  // When built: shows the texture at its size.
  void set_texture(XC_TEXTURE *texture);
  XC_MESH *get_mesh() const { return mesh.get(); }

  XS_PANEL_INPUT input{true};

private:
  void build(XC_TEXTURE *texture);

  std::string texture_name;
  int32_t width = 0;
  int32_t height = 0;
  std::unique_ptr<XC_MESH> mesh;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool built = false;
};

} // namespace VEX
