// The panel that closes every won level ("WINDOW_FINISH"): the money
// collected of the money offered (when the level offered any), the score,
// the best score before this run (or a first-win line) and the stars in
// their three slots,
// each landing with a burst once the panel has opened, and the back and
// next buttons. What follows depends on the level and the story stage
// (story_progress.hpp), once the panel has closed.
//
// Only buttons 1 and 2 count, and the first pressed stands: a second click
// during the slide-out cannot replace back with next (or the reverse).
#pragma once

#include <cstdint>
#include <memory>

#include "game/level/rules/level_result.hpp"
#include "game/menus/effects_window.hpp"

namespace game {

// What the panel shows of a won level; the level scene fills it from its
// result before it shows the panel.
class MN_FINISH_PANEL : public EFFECTS_WINDOW {
public:
  static constexpr const char *NAME = "WINDOW_FINISH";
  enum : int32_t {
    ID_BACK = 1,
    ID_NEXT = 2,
    ID_MONEY = 5,
    ID_SCORE = 6,
    ID_BEST_SCORE = 7,
    ID_FIRST_WIN = 8,
  };

  explicit MN_FINISH_PANEL(const pugi::xml_node &root) : EFFECTS_WINDOW(root) {}

  void set_result(const LEVEL_RESULT &value) { result = value; }

  void on_open_begin() override;
  void on_opened() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  int32_t get_last_event() const { return last_event; }
  static int32_t star_id(int32_t star) { return 110 + 2 * star; }
  // The slot each star lands in, shown whether it is earned or not.
  static int32_t empty_star_id(int32_t star) { return 120 + 2 * star; }

private:
  int32_t last_event = 0;
  LEVEL_RESULT result;
};

} // namespace game
