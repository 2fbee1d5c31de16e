// The slider drawn from a 13-cell strip: the 12-cell pieces plus a fill
// (cell 12) from the knob's minimum place to the knob. Made from a texture
// name, it is a shell until its first load_textures builds it; later loads
// and releases only swap the texture, so the first build's geometry stays.
// Before the build it draws nothing, measures 0 and releases nothing.
//
// Kept as the windows were built for it: it runs no tick (update answers
// null); its state cells and fill follow after every pass that reports and
// every set_value; a release that reports fires up_callback a second time.
// The track body is drawn under the fill, so the groove shows between the
// knob and the end cap.
#pragma once

#include <string>

#include "gui/xc_baseslider.hpp"
#include "gui/xs_strip_pieces.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_SLIDER13 : public XC_BASESLIDER {
public:
  XC_GUI_SLIDER13(int32_t id, const std::string &texture_name, XS_VECTOR2 start,
                  XS_VECTOR2 end, float radius, float button_distance,
                  float min, float max, float step, float value);
  // Built at once; the texture's reference becomes the slider's.
  XC_GUI_SLIDER13(int32_t id, XC_TEXTURE *texture, XS_VECTOR2 start,
                  XS_VECTOR2 end, float radius, float button_distance,
                  float min, float max, float step, float value);
  explicit XC_GUI_SLIDER13(int32_t id);
  ~XC_GUI_SLIDER13() override;

  XS_GUI_EVENT *update() override;
  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void draw() override;
  float get_width() const override;
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;
  void set_value(float v) override;

  // Lays the fill from the knob's minimum place to the knob.
  void update_fill();
  void sync_parts(const XS_GUI_EVENT *report);
  // Re-lays a built slider with its buttons on two new ends (relative to
  // the parent): pieces, pointer track and fill as the build lays them.
  void set_ends(XS_VECTOR2 a, XS_VECTOR2 b);
  bool is_built() const { return built; }
  const XS_STRIP_PIECES &get_pieces() const { return pieces; }
  XC_TEXTURE *get_texture() const { return texture; }

private:
  void build(XC_TEXTURE *strip);
  // Caps, body and fill laid and turned along the buttons' track.
  void lay_track();
  // Returns the report when its type is set, after syncing the pieces.
  XS_GUI_EVENT *synced(XS_GUI_EVENT *report);

  std::string texture_name;
  XC_TEXTURE *texture = nullptr;
  XS_STRIP_PIECES pieces;
  float cell_width = 0, cell_height = 0;
  XS_VECTOR2 gap_offset;
  XS_VECTOR2 start_cap_position, body_position, end_cap_position, fill_position;
  float fill_length = 0;
  float track_length = 0;
  bool built = false;
};

} // namespace VEX
