// "HUD_WATER_INDICATOR": the semicircular water gauge. The needle (image 6)
// turns from -90 degrees at a water timer of 0 to +90 at the three-star time
// and back to -90 at twice that; two sector pictures (images 3 and 4,
// squares of sectorSize anchored at their top-left corner) show the dial
// from its left end up to the needle, the first up to the warning angle of
// the two-star time, the second beyond it. Once the water has started by
// itself the needle falls back, and passing the warning angle on the way
// flies the hurry warning. Image 1 is the dial. Takes no clicks.
#pragma once

#include <array>
#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"
#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace game {

// The four corners (top-left, top-right, bottom-right, bottom-left of the
// full square of side `size`) of the half of the square that lies on one
// side of a line through its centre turned by `angle` radians: the lower
// half at 0, the left half at pi/2, the upper half at pi, turning clockwise
// on the screen in between.
std::array<VEX::XS_VECTOR2, 4> sector_corners(float size, float angle);

class HUD_PANEL_WATER_INDICATOR : public VEX_GF::G_WINDOW,
                                  public WATER_INDICATOR_PANEL {
public:
  static constexpr float SECTOR_SIZE = 130.0f;

  explicit HUD_PANEL_WATER_INDICATOR(const pugi::xml_node &root)
      : G_WINDOW(root) {}

  void set_level_times(int32_t time_for_3_stars,
                       int32_t time_for_2_stars) override;
  // The water timer in milliseconds; the inscription window (or null) takes
  // the hurry warning.
  void set_timer(int32_t ms, WATER_INSCRIPTION_PANEL *inscription) override;
  // Reshapes image 3 or 4 to the sector of the angle, its texture clipped,
  // not stretched.
  void reveal_sector(int32_t image_id, float angle);
  // Image 1's position, (0, 0) without it.
  VEX::XS_VECTOR2 gauge_position();
  void on_gui_event(int32_t) override {}

  int32_t get_phase() const { return phase; }
  float get_warning_angle() const { return warningAngle; }
  float get_current_angle() const { return currentAngle; }

private:
  int32_t timeFor2Stars = 0;
  int32_t timeFor3Stars = 0;
  float sectorSize = SECTOR_SIZE;
  int32_t phase = 1;
  float warningAngle = 0.0f;
  float previousAngle = 0.0f;
  float currentAngle = 0.0f;
};

} // namespace game
