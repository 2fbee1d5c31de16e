// A picture widget: one texture shown as a quad on the widget's own
// transform (so placing the widget places the quad and the hot spot sets
// the widget's pivot), with a rectangle hit area of the quad's size.
//
// Built from a file name (the layout's IMAGE) it is inert until its first
// load_textures: it draws nothing, measures 0 by 0 and its press and release
// answer null. The first load builds it; later loads only rebind; a release
// gives the texture back and shows the default texture, keeping the quad. A
// size set before the build is kept and given to the quad at the build.
// Anchoring at the build overwrites the widget's pivot, so layout pivot
// numbers are lost for an image built after its layout was applied.
//
// Press and release react to any key or button over the quad (the hit area
// is tested, not the keys) and invoke no script; a tick reports the last
// press or release event again until another press or release clears it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_IMAGE : public XC_GUI_OBJECT {
public:
  // Built at once from the whole texture, anchored at its centre. The
  // texture's reference stays the caller's.
  XC_GUI_IMAGE(int32_t id, XC_TEXTURE *texture);
  // Only the name; built by the first load_textures.
  XC_GUI_IMAGE(int32_t id, const std::string &texture_name);
  ~XC_GUI_IMAGE() override;

  XS_GUI_EVENT *update() override;
  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  void draw() override;
  // The quad's size (the hit area keeps its own); before the build the size
  // waits for it.
  void set_size(int32_t width, int32_t height) override;
  float get_width() const override;
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;

  // Nothing when built. Otherwise a new quad of the whole texture on the
  // widget's transform (at the kept size, if any), a hit area of the quad's
  // size, and the anchor by hot_spot.
  void build(XC_TEXTURE *texture);
  // Takes effect at the next build.
  void set_hot_spot(int32_t code) { hot_spot = code; }
  // Without a quad only stores the name; with one, releases the texture and
  // builds anew from the named texture at its size.
  void set_texture_name(const std::string &name);
  // The quad anew from the whole texture, on a transform of the quad's own.
  void set_texture_quad(XC_TEXTURE *texture);
  // Null before the build.
  XC_MESH *get_mesh() const { return mesh.get(); }
  const std::string &get_texture_name() const { return texture_name; }
  bool is_built() const { return built; }

  std::string texture_name;
  int32_t hot_spot = HS_MID;

private:
  XS_GUI_EVENT *report_over_quad(int32_t type);

  std::unique_ptr<XC_MESH> mesh;
  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool built = false;
  // A size given before the quad existed; negative width for none.
  int32_t kept_width = -1;
  int32_t kept_height = -1;
};

} // namespace VEX
