// What the level's HUD windows and the pack close-up need of the rest of the
// game: the configuration, sounds and texts, the logical screen width, and
// the level scene's operations their buttons and timers call. This base is
// the null host: the engine's configuration and sounds (from GAME_SERVICES),
// no string table (every text reads as a missing key), the engine's logical
// screen width, and scene operations that do nothing. The level scene derives
// its own; tests override what they record.
#pragma once

#include <cstdint>
#include <string>

#include "game/field/game_services.hpp"

namespace VEX {
class XC_STRING_TABLE;
}

namespace game {

class LEVEL_HUD_HOST : public GAME_SERVICES {
public:
  explicit LEVEL_HUD_HOST(const VEX::XC_STRING_TABLE *strings = nullptr)
      : strings(strings) {}

  // The localised text of a key; "etwas" when the key or the table is
  // missing.
  virtual std::wstring text(const std::string &key) const;
  // The logical screen width, the narrow or the wide one.
  virtual int32_t screen_width() const;

  // The level scene.
  //
  // Stops the scene's input and water timer.
  virtual void pause_level() {}
  // Shows a window of the game's own window manager by name.
  virtual void show_game_window(const std::string &) {}
  // Kind 1 takes or gives back the completion piece; kind 2 destroys the
  // selected cell.
  virtual void use_bonus(int32_t) {}
  virtual void cancel_completion_selection() {}
  virtual void apply_completion_piece() {}
  // The shop over the running level.
  virtual void open_shop_window() {}
  // Slides the HUD away and empties the tape for a close-up.
  virtual void hide_interface() {}
  // A close-up has closed: the level is won again and finishes.
  virtual void close_up_closed() {}
  // The tutorial's skip button: the tutorial ends for this attempt.
  virtual void skip_tutorial() {}

protected:
  const VEX::XC_STRING_TABLE *strings;
};

} // namespace game
