// What the level scene drives of its HUD windows, one face per window class.
// The HUD classes implement them; the scene looks a window up by name at
// every use and casts it to its face, skipping a window that is missing or
// of another class (until the HUD classes exist, every window is plain and
// all of these calls are skipped).
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"

namespace game {

class WATER_INSCRIPTION_PANEL;

// "HUD_MONEY".
class MONEY_PANEL {
public:
  virtual ~MONEY_PANEL() = default;
  virtual void set_money(int32_t amount) = 0;
};

// "HUD_COMPLETION".
class COMPLETION_BUTTON_PANEL {
public:
  virtual ~COMPLETION_BUTTON_PANEL() = default;
  virtual void set_enabled(bool enabled) = 0;
  virtual void set_count(int32_t count) = 0;
};

// "HUD_DESTRUCTION".
class DESTRUCTION_BUTTONS_PANEL {
public:
  virtual ~DESTRUCTION_BUTTONS_PANEL() = default;
  virtual void set_destruction_count(int32_t count) = 0;
  virtual void set_completion_count(int32_t count) = 0;
  virtual VEX::XS_VECTOR2 completion_button_size() const = 0;
  // Moves the completion button to (x, y), as little further as it takes
  // to lie whole on the screen.
  virtual void place_completion_button_on_screen(float x, float y) = 0;
};

// "HUD_WATER_INDICATOR".
class WATER_INDICATOR_PANEL {
public:
  virtual ~WATER_INDICATOR_PANEL() = default;
  virtual void set_level_times(int32_t timeFor3Stars,
                               int32_t timeFor2Stars) = 0;
  virtual void set_timer(int32_t waterTimer,
                         WATER_INSCRIPTION_PANEL *inscription) = 0;
};

// "HUD_WATER_INSCRIPTION".
class WATER_INSCRIPTION_PANEL {
public:
  virtual ~WATER_INSCRIPTION_PANEL() = default;
  virtual void start_flight() = 0;
  virtual void show_hurry_warning() = 0;
  // The seconds given back by connected equipment.
  virtual void show_equipment_message(int32_t milliseconds) = 0;
  virtual void reset() = 0;
  // 0 while no text flies.
  virtual int32_t flight_state() const = 0;
  virtual void update(int32_t levelTime) = 0;
};

// "HUD_TROPHY".
class TROPHY_PANEL {
public:
  virtual ~TROPHY_PANEL() = default;
  virtual void update_auto_close(int32_t levelTime) = 0;
};

// "CLOSE_UP_PACK_<n>".
class CLOSE_UP_PANEL {
public:
  virtual ~CLOSE_UP_PANEL() = default;
  virtual void update(int32_t levelTime) = 0;
};

} // namespace game
