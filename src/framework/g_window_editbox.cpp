/*
 * Builds the edit box from its XML root. It reads the colours and looks up the line box and both
 * buttons by id once. Opening clears and recolours the text, and the line box gets focus only when
 * the opening ends. Each key release goes to the base window and then to judge_text. Only finish
 * reports the text and closes the window.
 */
#include "framework/g_window_editbox.hpp"

#include <pugixml.hpp>

#include "framework/window_sounds.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "platform/xc_input.hpp"

namespace VEX_GF {

namespace {

template <typename WIDGET>
WIDGET *find_widget(VEX::XC_GUI_CONTAINER &gui, int32_t id) {
  // Null both when the id is absent and when the widget is of another class, so every use tests
  // the pointer first.
  return dynamic_cast<WIDGET *>(gui.find(id));
}

void read_color(const pugi::xml_node &settings, const char *attribute,
                VEX::XS_COLOR &color) {
  if (pugi::xml_attribute value = settings.attribute(attribute))
    color = VEX::color_from_hex(value.value());
}

} // namespace

G_WINDOW_EDITBOX::G_WINDOW_EDITBOX(const pugi::xml_node &root)
    : G_WINDOW(root) {
  if (pugi::xml_node settings = root.child("SETTINGS")) {
    read_color(settings, "text_color", text_color);
    read_color(settings, "text_color_error", error_text_color);
  }
  line_box = find_widget<VEX::XC_GUI_LINEBOX>(*gui, ID_LINE_BOX);
  ok_button = find_widget<VEX::XC_GUI_BUTTON5>(*gui, ID_OK);
  cancel_button = find_widget<VEX::XC_GUI_BUTTON5>(*gui, ID_CANCEL);
}

void G_WINDOW_EDITBOX::set_accept_callback(XF_ACCEPT function, void *context) {
  accept_function = function;
  accept_context = context;
}

void G_WINDOW_EDITBOX::set_check_callback(XF_CHECK function, void *context) {
  check_function = function;
  check_context = context;
}

std::wstring G_WINDOW_EDITBOX::get_text() const {
  return line_box ? line_box->get_text() : std::wstring();
}

void G_WINDOW_EDITBOX::on_open_begin() {
  if (line_box) {
    line_box->font_color = text_color;
    line_box->clear_text();
    line_box->set_keep_focus(true);
    // OK starts disabled because the cleared text is empty; judge_text enables it once text is
    // typed.
    if (ok_button)
      ok_button->disable();
  }
  show_error_text(false);
}

void G_WINDOW_EDITBOX::on_opened() {
  if (line_box)
    line_box->set_focus_tree(true);
}

VEX::XS_GUI_EVENT *G_WINDOW_EDITBOX::on_key_up(int32_t key) {
  // On a click over OK or cancel the window closes here, before the base window handles the
  // release and before the text is judged again.
  if (key == VEX::XK_LBUTTON)
    on_gui_event(-1);
  VEX::XS_GUI_EVENT *event = G_WINDOW::on_key_up(key);
  if (line_box)
    judge_text(key);
  return event;
}

void G_WINDOW_EDITBOX::judge_text(int32_t key) {
  const std::wstring text = line_box->get_text();
  auto enable_ok = [this](bool on) {
    if (!ok_button)
      return;
    if (on)
      ok_button->enable();
    else
      ok_button->disable();
  };
  // Empty text only disables OK, leaving the colour and error label as the last check set them.
  if (text.empty()) {
    enable_ok(false);
  } else if (!check_function) {
    enable_ok(true);
  } else if (check_function(check_context, text)) {
    enable_ok(true);
    line_box->font_color = text_color;
    show_error_text(false);
  } else if (key != VEX::XK_LBUTTON) {
    enable_ok(false);
    line_box->font_color = error_text_color;
    show_error_text(true);
  }
}

bool G_WINDOW_EDITBOX::pointer_over(VEX::XC_GUI_BUTTON5 *button) const {
  if (!button || !button->visible || !button->enabled ||
      button->get_state() == VEX::BS_DISABLED || !VEX::xcMOUSE)
    return false;
  // For example, target x 400, button offset 100 and width 80 give a box from 460 to 520 in x.
  const float x = target.position.x + button->transform.position.x;
  const float y = target.position.y + button->transform.position.y;
  const float mouse_x = static_cast<float>(VEX::xcMOUSE->x);
  const float mouse_y = static_cast<float>(VEX::xcMOUSE->y);
  return mouse_x >= x - button->get_width() / 2 && mouse_x <= x + HIT_REACH &&
         mouse_y >= y - button->get_height() / 2 && mouse_y <= y + HIT_REACH;
}

void G_WINDOW_EDITBOX::on_gui_event(int32_t widget_id) {
  // OK wins when both boxes hold the pointer; other ids pass through for finish to ignore.
  if (pointer_over(ok_button))
    widget_id = ID_OK;
  else if (pointer_over(cancel_button))
    widget_id = ID_CANCEL;
  finish(widget_id);
}

void G_WINDOW_EDITBOX::finish(int32_t widget_id) {
  if (widget_id != ID_OK && widget_id != ID_CANCEL)
    return;
  if (accept_function)
    accept_function(accept_context, widget_id == ID_OK ? 1 : 0, get_text());
  close();
  play_window_sound("sound_gui_window");
}

void G_WINDOW_EDITBOX::show_error_text(bool shown) {
  // Only a wide-character label at that id is toggled.
  if (VEX::XC_GUI_OBJECT *error_text = gui->find(ID_ERROR_TEXT))
    if (error_text->widget_type == VEX::GT_WLABEL)
      error_text->set_visible(shown);
}

} // namespace VEX_GF
