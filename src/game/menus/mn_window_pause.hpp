// The pause window "WINDOW_PAUSE" of a running level: restart (1),
// options (2), help (3), leave for the level list (4) and resume (5). The
// level stays paused until the window has slid out; then the chosen way
// out runs. Once 1, 4 or 5 has started the slide-out, later clicks are
// ignored, so the first choice stands and the level is never left paused.
#pragma once

#include <cstdint>

#include "framework/g_window.hpp"

namespace game {

class MN_WINDOW_PAUSE : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_RESTART = 1;
  static constexpr int32_t ID_OPTIONS = 2;
  static constexpr int32_t ID_HELP = 3;
  static constexpr int32_t ID_LEAVE = 4;
  static constexpr int32_t ID_RESUME = 5;

  explicit MN_WINDOW_PAUSE(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_open_begin() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  // The most recent widget event; 0 from each opening on.
  int32_t get_action() const { return action; }

private:
  static bool closes_window(int32_t id);

  int32_t action = 0;
};

} // namespace game
