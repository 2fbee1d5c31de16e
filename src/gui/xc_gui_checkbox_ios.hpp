// The sliding switch: a panel picture on the widget's transform and a knob
// on a transform of its own (a child of the widget's) that slides between
// the panel's two ends in 0.3 s of frame time. A new switch is checked, its
// knob flush with the left end.
//
// The press pass over the panel toggles it and reports GE_CLICK there (the
// press walk hands it up to nobody, so owners read is_checked). A press while
// the knob slides still reports GE_CLICK but changes nothing. The slide is a
// move behaviour in the switch's own behaviour container, ticked by update;
// a switch destroyed mid-slide deletes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_callback.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xs_hit_area.hpp"
#include "gui/xc_gui_checkbox_interface.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_CHECKBOX_IOS : public XC_GUI_CHECKBOX_INTERFACE {
public:
  // Seconds the knob takes from one end to the other.
  static constexpr float SLIDE_SECONDS = 0.3f;

  XC_GUI_CHECKBOX_IOS(int32_t id, const std::string &panel_texture_name,
                      const std::string &knob_texture_name);
  // Built at once; the textures' references stay the caller's.
  XC_GUI_CHECKBOX_IOS(int32_t id, XC_TEXTURE *panel_texture,
                      XC_TEXTURE *knob_texture);
  // Never built.
  explicit XC_GUI_CHECKBOX_IOS(int32_t id);
  ~XC_GUI_CHECKBOX_IOS() override;

  XS_GUI_EVENT *update() override;
  XS_GUI_EVENT *on_key_down() override;
  void draw() override;
  float get_width() const override;
  float get_height() const override;
  void load_textures() override;
  void release_textures() override;
  bool is_checked() const override { return checked; }
  // Ignored when nothing changes, while the knob slides and before the
  // build.
  void set_checked(bool checked, bool instant) override;

  // The slide finished record's function: marks the switch at rest.
  static int32_t on_slide_finished(intptr_t object, intptr_t argument);

  bool is_sliding() const { return !slide_done; }
  // The knob's offset from the panel's centre: -g checked, g unchecked.
  float knob_x() const;
  XC_MESH *get_knob() const { return knob.get(); }

private:
  void init();
  void build(XC_TEXTURE *panel_texture, XC_TEXTURE *knob_texture);

  std::unique_ptr<XS_HIT_AREA> hit_area;
  bool slide_done = true;
  bool checked = true;
  int32_t checked_knob_x = 0;
  int32_t unchecked_knob_x = 0;
  std::unique_ptr<XC_MESH> panel;
  std::unique_ptr<XC_MESH> knob;
  std::string panel_texture_name;
  std::string knob_texture_name;
  XC_BOT_CONTAINER behaviours;
  XS_CALLBACK slide_finished;
  bool built = false;
};

} // namespace VEX
