// A self-contained screen builder the game never builds: buttons, check
// boxes, radio check boxes, wide labels, line boxes and free sprites, each
// kept under a name and changed by name; radio groups; sprites drawn by
// layer; the sprite under the pointer; and a vertical slide of the whole
// screen in and out (half a second each way).
//
// The registry owns its widget container with the widgets in it, and the
// sprites it made until it ends (remove_sprite only forgets the name, so a
// caller's pointer stays good). Asking for a
// name that was never added does nothing and answers a neutral value (an
// empty name, 0, false, a zero vector) without adding an entry.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {
class XC_FONT;
class XC_GUI_BUTTON5;
class XC_GUI_CHECKBOX5;
class XC_GUI_CONTAINER;
class XC_GUI_LINEBOX;
class XC_GUI_OBJECT;
class XC_GUI_WLABEL;
class XC_MESH;
} // namespace VEX

namespace game {

class WIDGET_REGISTRY {
public:
  enum VISIBILITY : int32_t { SHOWN = 0, SLIDING_IN, SLIDING_OUT, HIDDEN };
  // The only 32 characters typing puts into the registry's line boxes.
  static const std::wstring PUNCTUATION;

  WIDGET_REGISTRY();
  ~WIDGET_REGISTRY();
  WIDGET_REGISTRY(const WIDGET_REGISTRY &) = delete;
  WIDGET_REGISTRY &operator=(const WIDGET_REGISTRY &) = delete;

  // ---- creation (textures by name through the resource manager)
  VEX::XC_GUI_BUTTON5 *add_button(const std::string &name,
                                  const std::string &texture, float x, float y);
  VEX::XC_GUI_CHECKBOX5 *add_checkbox(const std::string &name,
                                      const std::string &texture, bool checked,
                                      float x, float y);
  VEX::XC_GUI_CHECKBOX5 *add_radio_checkbox(const std::string &name,
                                            const std::string &texture,
                                            bool checked, float x, float y);
  VEX::XC_GUI_WLABEL *add_label(const std::string &name,
                                const std::wstring &text, float x, float y,
                                VEX::XC_GUI_OBJECT *parent, VEX::XC_FONT *font,
                                int32_t anchor);
  VEX::XC_GUI_LINEBOX *add_line_box(const std::string &name,
                                    const std::string &background,
                                    const std::wstring &text, float x, float y,
                                    VEX::XC_FONT *font);
  VEX::XC_MESH *add_sprite(const std::string &name, const std::string &texture,
                           float x, float y, int32_t anchor, int32_t layer);

  // ---- buttons
  VEX::XC_GUI_BUTTON5 *find_button(const std::string &name) const;
  VEX::XS_VECTOR2 button_size(const std::string &name) const;
  VEX::XS_VECTOR2 button_position(const std::string &name) const;
  void set_button_position(const std::string &name, float x, float y);
  void show_button(const std::string &name, bool flag);
  void enable_button(const std::string &name);
  void disable_button(const std::string &name);
  int32_t button_id(const std::string &name) const;

  // ---- check boxes and radio check boxes
  void set_checkbox_size(const std::string &name, int32_t width,
                         int32_t height);
  bool is_checkbox_checked(const std::string &name) const;
  void set_checkbox_checked(const std::string &name, bool flag);
  void set_checkbox_position(const std::string &name, float x, float y);
  void show_checkbox(const std::string &name, bool flag);
  void set_radio_size(const std::string &name, int32_t width, int32_t height);
  bool is_radio_checked(const std::string &name) const;
  void set_radio_checked(const std::string &name, bool flag);
  void set_radio_position(const std::string &name, float x, float y);

  // ---- labels and line boxes
  void set_label_position(const std::string &name, float x, float y);
  void set_label_text(const std::string &name, const std::wstring &text);
  void show_label(const std::string &name, bool flag);
  void set_line_box_position(const std::string &name, float x, float y);
  std::wstring line_box_text(const std::string &name) const;
  void set_line_box_text(const std::string &name, const std::wstring &text);
  void show_line_box(const std::string &name, bool flag);

  // ---- sprites
  VEX::XC_MESH *find_sprite(const std::string &name) const;
  VEX::XS_VECTOR2 sprite_position(const std::string &name) const;
  void set_sprite_position(const std::string &name, float x, float y);
  float sprite_rotation(const std::string &name) const; // degrees
  void set_sprite_rotation(const std::string &name, float degrees);
  void set_sprite_scale(const std::string &name, float x, float y);
  void set_sprite_size(const std::string &name, float width, float height);
  void set_sprite_colour(const std::string &name, float alpha, float red,
                         float green, float blue);
  void set_sprite_alpha(const std::string &name, float alpha);
  void show_sprite(const std::string &name, bool flag);
  int32_t sprite_layer(const std::string &name) const;
  void set_sprite_layer(const std::string &name, int32_t layer);
  void remove_sprite(const std::string &name);
  // The first sprite in name order under the pointer; empty for none.
  std::string sprite_at_pointer() const;

  // ---- radio groups
  void add_to_group(const std::string &group, const std::string &name);
  void select_in_group(const std::string &group, const std::string &name);
  void update_group(const std::string &group);
  std::string group_selection(const std::string &group) const;

  // ---- visibility and the slide
  int32_t visibility_state() const { return visibility; }
  void set_visibility_state(int32_t state);
  void set_shown(bool flag) { visibility = flag ? SHOWN : HIDDEN; }
  bool is_shown() const { return visibility != HIDDEN; }
  void show();
  void hide();
  void update(bool tick_widgets);
  void draw();

  VEX::XC_GUI_CONTAINER &get_gui() { return *gui; }
  int32_t max_layer() const { return maxLayer; }
  double slide_progress() const { return slideProgress; }

private:
  void place(VEX::XC_GUI_OBJECT &widget, float x, float y);
  void move_all(double gui_y, double sprite_offset);
  bool radio_checked(const std::string &name) const;

  std::unique_ptr<VEX::XC_GUI_CONTAINER> gui;
  int32_t nextId = 0;
  std::vector<std::unique_ptr<VEX::XC_MESH>> madeSprites;
  std::map<std::string, VEX::XC_MESH *> sprites;
  std::map<std::string, int32_t> spriteLayers;
  int32_t maxLayer = 0;
  std::map<std::string, VEX::XC_GUI_BUTTON5 *> buttons;
  std::map<std::string, VEX::XC_GUI_WLABEL *> labels;
  std::map<std::string, VEX::XC_GUI_LINEBOX *> lineBoxes;
  std::map<std::string, VEX::XC_GUI_CHECKBOX5 *> checkBoxes;
  std::map<std::string, VEX::XC_GUI_CHECKBOX5 *> radioBoxes;
  std::map<std::string, std::map<int32_t, std::string>> radioGroups;
  int32_t slideDistance = 1024;
  double slideProgress = 0.0;
  std::map<std::string, VEX::XS_VECTOR2> basePositions;
  int32_t visibility = SHOWN;
};

} // namespace game
