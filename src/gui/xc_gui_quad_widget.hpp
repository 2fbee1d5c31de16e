// What the one-quad widgets share (buttons, check boxes, panels): a quad on
// the widget's own transform with a hit area, built once from the named
// texture by the first load_textures (or at once from a texture), drawn
// through the transform's parent chain, measured by the quad. Until the
// build it draws nothing and measures 0 by 0; later loads only rebind the
// texture, and a release shows the default texture until the next load.
#pragma once

#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/gui_widget_parts.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

class XC_TEXTURE;

template <typename BASE> class XC_GUI_QUAD_WIDGET : public BASE {
public:
  using BASE::BASE;

  void draw() override {
    if (mesh)
      mesh->draw_world();
  }
  float get_width() const override { return mesh ? mesh->width() : 0.0f; }
  float get_height() const override { return mesh ? mesh->height() : 0.0f; }
  void load_textures() override {
    XC_TEXTURE *texture = xcRESOURCE_MANAGER->get_texture(texture_name);
    if (built)
      mesh->set_texture(texture);
    else
      build(texture);
  }
  void release_textures() override { give_back_texture(mesh.get()); }

  // Null before the build.
  XC_MESH *get_mesh() const { return mesh.get(); }
  XS_HIT_AREA *get_hit_area() const { return hit_area.get(); }

protected:
  // Makes mesh and hit area from the texture; nothing once built.
  virtual void build(XC_TEXTURE *texture) = 0;

  std::string texture_name;
  std::unique_ptr<XC_MESH> mesh;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool built = false;
};

} // namespace VEX
