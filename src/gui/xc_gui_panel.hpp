// A picture that can be pressed, clicked and (by default) dragged: one
// texture on the widget's transform, centred on the widget's position, at
// the texture's size or a size set after the build. Input as XS_PANEL_INPUT.
// The build replaces a size set before it with the texture's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/xc_gui_object.hpp"
#include "gui/xc_gui_quad_widget.hpp"
#include "gui/xs_panel_input.hpp"

namespace VEX {

class XC_TEXTURE;

class XC_GUI_PANEL : public XC_GUI_QUAD_WIDGET<XC_GUI_OBJECT> {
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
  void on_pointer_lost() override;
  void set_size(int32_t width, int32_t height) override;

  // When built: shows the texture at its size.
  void set_texture(XC_TEXTURE *texture);

  XS_PANEL_INPUT input{true};

private:
  void build(XC_TEXTURE *texture) override;

  int32_t width = 0;
  int32_t height = 0;
};

} // namespace VEX
