/*
 * Turns the yes and no button events into an answer of 1 or 0 for the stored callback, then closes
 * the window between two sounds.
 */
#include "framework/g_window_confirm.hpp"

#include "framework/window_sounds.hpp"

namespace VEX_GF {

void G_WINDOW_CONFIRM::set_callback(XF_ANSWER function, void *context) {
  answer_function = function;
  answer_context = context;
}

void G_WINDOW_CONFIRM::on_gui_event(int32_t widget_id) {
  if (widget_id == ID_YES)
    answer(1);
  else if (widget_id == ID_NO)
    answer(0);
}

void G_WINDOW_CONFIRM::answer(int32_t value) {
  play_window_sound("sound_button_click");
  if (answer_function)
    answer_function(answer_context, value);
  close();
  play_window_sound("sound_gui_window");
}

} // namespace VEX_GF
