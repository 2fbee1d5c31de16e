// A horizontal slider: a progress bar as the track (same id, its transform
// a child of the slider's) and a knob dragged along it. The knob's place is
// the track's percentage; the track's fill grows up to the knob.
//
// A press of any key with the pointer on the knob holds it (GE_DOWN), every
// pointer move while held places it (GE_DRAG), and the next release ends
// the hold wherever the pointer is (GE_CLICK). The knob is built on the
// first texture pass and placed at 0.5 percent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_progress_bar.hpp"

namespace VEX {

class XC_GUI_SIMPLE_SLIDER : public XC_GUI_OBJECT {
public:
  XC_GUI_SIMPLE_SLIDER(int32_t id, const std::string &track_texture_name,
                       const std::string &knob_texture_name);
  ~XC_GUI_SIMPLE_SLIDER() override;

  XS_GUI_EVENT *on_key_up() override;
  XS_GUI_EVENT *on_key_down() override;
  XS_GUI_EVENT *on_pointer_move() override;
  void draw() override;
  void load_textures() override;
  void release_textures() override;

  // The knob at the screen x, kept between the track's ends, and the track's
  // percentage from it.
  void set_from_x(float x);
  void set_percent(float p);

  XC_GUI_PROGRESS_BAR &get_track() { return track; }
  XC_MESH *get_knob() const { return knob.get(); }
  bool is_held() const { return held; }

private:
  // The left and right limits of the knob's centre on the screen.
  void limits(float &centre, int32_t &left, int32_t &right) const;

  XC_GUI_PROGRESS_BAR track;
  std::unique_ptr<XC_MESH> knob;
  std::unique_ptr<XS_HIT_AREA> knob_area;
  bool held = false;
  std::string knob_texture_name;
  XS_VECTOR2 knob_size;
  XS_VECTOR2 track_size;
  float initial_percent = 0.5f;
};

} // namespace VEX
