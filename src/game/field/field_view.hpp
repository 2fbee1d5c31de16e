// What the level field asks of its drawing object. The field creates one at
// set-up through its host, handing it the level data so that the drawing is
// set up before the first origin, and owns it; a restart keeps it. The
// drawing keeps its own copy of the origin and of the open-connection map.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/open_connection.hpp"

namespace game {

// Where a picture shows anything (its pixels that are not wholly clear), as
// a box relative to the centre it is drawn at; empty for nothing.
struct SHOWN_BOX {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  bool empty() const { return !(left < right && top < bottom); }
};

class FIELD_VIEW {
public:
  virtual ~FIELD_VIEW() = default;

  // The screen position of the grid's top-left corner.
  virtual void set_origin(float x, float y) = 0;
  // The screen centre of a cell: origin + 50 x cell + 25 on each axis.
  virtual VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const = 0;
  // The destructible piece under the pointer in destruction mode (-1, -1
  // for none): its pipe is only tinted.
  virtual void set_hovered_cell(float x, float y) = 0;
  // Replaces the drawing's copy of the open-connection map.
  virtual void set_open_connections(const OPEN_CONNECTION_MAP &map) = 0;
  // The free sides of a pump where a network goes on only through it, each
  // marked on its sides towards the pump: drawn as open connections are,
  // never with the glow of the leading line, which tells the route's front.
  virtual void set_pump_marks(const OPEN_CONNECTION_MAP &marks) = 0;
  // Switches the drawing of the water inside the pipes on or off.
  virtual void set_water_visible(bool visible) = 0;

  // The field renderer, the debug grid, the water animation and the pump and
  // pack pictures stand behind the calls below; the field makes them in this
  // order every frame and decides every position. Each does nothing here.
  //
  // A restarted or the next level, reloaded into the same level data: the
  // level's drawing is made anew, the pump pictures and the water animation
  // stay.
  virtual void restart() {}
  // The debug grid's size in cells; it follows set_origin.
  virtual void set_debug_grid_size(int32_t, int32_t) {}
  // A pack level's background picture by resource name (empty for none) and
  // whether the stripe picture goes with it.
  virtual void set_pack_pictures(const std::string &, bool) {}
  // The screen width switched: the renderer recomputes its visible cells.
  virtual void update_visible_window() {}
  // Per-frame update: the water frames (only while the water runs), the
  // renderer's timers and the water animation, times in milliseconds.
  virtual void step_water_frame(float) {}
  virtual void update_timers(float) {}
  virtual void update_water_animation(float) {}
  // Tiles, pipes, obstacles, water and the destruction mark on the cell
  // selected for destruction (-1, -1 for none).
  virtual void draw(float /*selectedX*/, float /*selectedY*/) {}
  virtual void draw_debug_grid() {}
  // The water animation along the grid's bottom edge at screen y.
  virtual void draw_water_animation(float) {}
  // The pump water picture's height in whole pixels.
  virtual int32_t pump_water_height() const { return 0; }
  // The gutter centred at (x, y); the water's upper-left corner at (x, y)
  // showing the lower fraction of its image at the given height; both
  // turned by the rotation in radians.
  virtual void draw_pump_gutter(float /*x*/, float /*y*/, float /*rotation*/) {}
  virtual void draw_pump_water(float /*x*/, float /*y*/, float /*rotation*/,
                               float /*fraction*/, int32_t /*height*/) {}
  // The pack pictures, centred at (x, y).
  virtual float pack_background_height() const { return 0.0f; }
  virtual void draw_stripe(float /*x*/, float /*y*/) {}
  virtual void draw_pack_background(float /*x*/, float /*y*/) {}
  // Where each pack picture shows anything; the checks of what the field
  // draws over its own grid ask it.
  virtual SHOWN_BOX stripe_shown() const { return {}; }
  virtual SHOWN_BOX pack_background_shown() const { return {}; }
};

} // namespace game
