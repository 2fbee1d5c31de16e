// Asks for one line of text: the line box (id 2) takes the typing, a check
// function judges the text after every key release (the OK button (id 3)
// is enabled, the text coloured and the error label (id 10) hidden or
// shown accordingly), and OK or cancel (id 4) reports the text to the
// accept function, closes the window and plays the window sound.
//
// Every opening resets the text, its colour, OK (disabled) and the error
// label. A left-button release finishes the window when the pointer is
// over OK or cancel; that box reaches from half the button's size before
// its point to 20 pixels after it, whatever the button's size, as the
// game's windows were laid out with it. A release that also makes the
// button report its click finishes the window a second time (the accept
// functions tolerate it). Widgets that are missing, or of another class,
// are done without. Colours come from the SETTINGS child (`text_color`,
// `text_color_error`, hexadecimal AARRGGBB).
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_color.hpp"
#include "framework/g_window.hpp"

namespace VEX {
class XC_GUI_BUTTON5;
class XC_GUI_LINEBOX;
} // namespace VEX

namespace VEX_GF {

class G_WINDOW_EDITBOX : public G_WINDOW {
public:
  using XF_ACCEPT = void (*)(void *context, int32_t accepted,
                             const std::wstring &text);
  using XF_CHECK = bool (*)(void *context, const std::wstring &text);

  static constexpr int32_t ID_LINE_BOX = 2;
  static constexpr int32_t ID_OK = 3;
  static constexpr int32_t ID_CANCEL = 4;
  static constexpr int32_t ID_ERROR_TEXT = 10;
  // How far past a button's point its box reaches to the right and down.
  static constexpr int32_t HIT_REACH = 20;

  explicit G_WINDOW_EDITBOX(const pugi::xml_node &root);

  // Each replaces both of its pair.
  void set_accept_callback(XF_ACCEPT function, void *context);
  void set_check_callback(XF_CHECK function, void *context);
  // Empty without a line box.
  std::wstring get_text() const;

  VEX::XS_GUI_EVENT *on_key_up(int32_t key) override;
  void on_open_begin() override;
  void on_opened() override;
  void on_gui_event(int32_t widget_id) override;
  // 3 accepts, 4 cancels; both close the window. Other ids do nothing.
  void finish(int32_t widget_id);

  VEX::XS_COLOR text_color{0xFFFFFFFFu};
  VEX::XS_COLOR error_text_color{0xFFFF0000u};

private:
  // Whether the pointer is over a usable button of that widget.
  bool pointer_over(VEX::XC_GUI_BUTTON5 *button) const;
  void show_error_text(bool shown);
  void judge_text(int32_t key);

  VEX::XC_GUI_LINEBOX *line_box = nullptr;
  VEX::XC_GUI_BUTTON5 *ok_button = nullptr;
  VEX::XC_GUI_BUTTON5 *cancel_button = nullptr;
  void *accept_context = nullptr;
  void *check_context = nullptr;
  XF_ACCEPT accept_function = nullptr;
  XF_CHECK check_function = nullptr;
};

} // namespace VEX_GF
