// A yes-or-no question: the yes (id 3) and no (id 4) buttons report 1 or 0
// to the answer function the caller set, close the window and play the
// click and window sounds. Without an answer function the window still
// closes and plays both. Other widgets are ignored.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace VEX_GF {

class G_WINDOW_CONFIRM : public G_WINDOW {
public:
  using XF_ANSWER = void (*)(void *context, int32_t answer);

  static constexpr int32_t ID_YES = 3;
  static constexpr int32_t ID_NO = 4;

  explicit G_WINDOW_CONFIRM(const pugi::xml_node &root) : G_WINDOW(root) {}

  // Replaces both.
  void set_callback(XF_ANSWER function, void *context);
  void on_gui_event(int32_t widget_id) override;
  // Click sound, the answer, close, window sound.
  void answer(int32_t value);

protected:
  void *answer_context = nullptr;
  XF_ANSWER answer_function = nullptr;
};

} // namespace VEX_GF
