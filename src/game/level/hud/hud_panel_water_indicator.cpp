/*
 * Turns the water timer into the gauge's needle angle and two clipped sector pictures.
 * set_level_times stores the star times, computes the warning angle and draws the zero state.
 * set_timer, called with each timer value, maps it to a fraction of a half turn that rises to 1 at
 * the three-star time and falls after it, then reshapes both sectors through reveal_sector and
 * sector_corners. phase becomes 2 once the timer has passed the three-star time and stays there
 * until set_level_times.
 */
#include "game/level/hud/hud_panel_water_indicator.hpp"

#include <algorithm>
#include <cmath>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/point_math.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

namespace {

constexpr int32_t IMAGE_DIAL = 1;
constexpr int32_t IMAGE_FIRST_SECTOR = 3;
constexpr int32_t IMAGE_SECOND_SECTOR = 4;
constexpr int32_t IMAGE_NEEDLE = 6;

} // namespace

std::array<VEX::XS_VECTOR2, 4> sector_corners(float size, float angle) {
  const float s = size;
  const float h = s / 2.0f;
  // Below pi/4 the cut runs from the left edge to the right edge. At angle 0, t = 0 and the
  // corners give the lower half, from y = h down.
  if (angle < 0.7853982f) {
    const float t = std::tan(angle);
    return {{{0.0f, h - t * h}, {s, h + t * h}, {s, s}, {0.0f, s}}};
  }
  // Between pi/4 and pi/2 the cut runs from the top edge to the bottom edge. At pi/2, t = 0 and
  // the corners give the left half, x from 0 to h. At pi/4 both branches give the same lower-left
  // triangle.
  if (angle < 1.5707964f) {
    const float t = std::tan(1.5707964f - angle);
    return {{{0.0f, 0.0f}, {h - t * h, 0.0f}, {h + t * h, s}, {0.0f, s}}};
  }
  if (double(angle) < 2.35619455575943) {
    const float t = std::tan(angle - 1.5707964f);
    return {{{0.0f, 0.0f}, {h + t * h, 0.0f}, {h - t * h, s}, {0.0f, s}}};
  }
  // At pi, t = 0 and the corners give the upper half, y from 0 to h.
  const float t = std::tan(3.1415927f - angle);
  return {{{0.0f, 0.0f}, {s, 0.0f}, {s, h - t * h}, {0.0f, h + t * h}}};
}

void HUD_PANEL_WATER_INDICATOR::set_level_times(int32_t time_for_3_stars,
                                                int32_t time_for_2_stars) {
  timeFor3Stars = time_for_3_stars;
  timeFor2Stars = time_for_2_stars;
  VEX::XC_GUI_IMAGE *needle = find_image(*this, IMAGE_NEEDLE);
  if (needle && needle->get_mesh())
    needle->get_mesh()->set_rotation(-90.0f * VEX::RADIANS_PER_DEGREE);
  // A three-star time of 60 and a two-star time of 90 give a share of 0.5 and a warning angle of
  // 90 degrees, the middle of the dial.
  const float share =
      float(time_for_2_stars - time_for_3_stars) / float(time_for_3_stars);
  warningAngle = (1.0f - share) * 180.0f * VEX::RADIANS_PER_DEGREE;
  phase = 1;
  set_timer(0, nullptr);
  currentAngle = 0.0f;
}

void HUD_PANEL_WATER_INDICATOR::set_timer(
    int32_t ms, WATER_INSCRIPTION_PANEL *inscription) {
  const int32_t limit = timeFor3Stars * 1000;
  float fraction;
  // With a limit of 60000 ms, a timer of 90000 gives 1 - 30000/60000 = 0.5. At twice the limit the
  // fraction reaches 0, and beyond that it is negative.
  if (limit < ms) {
    fraction = 1.0f - float(ms - limit) / float(limit);
    phase = 2;
  } else {
    fraction = float(ms) / float(limit);
  }
  VEX::XC_GUI_IMAGE *needle = find_image(*this, IMAGE_NEEDLE);
  if (needle && needle->get_mesh())
    needle->get_mesh()->set_rotation((fraction * 180.0f - 90.0f) *
                                     VEX::RADIANS_PER_DEGREE);
  // previousAngle keeps the last call's angle, so the crossing tested below is found between two
  // calls.
  previousAngle = currentAngle;
  currentAngle = fraction * 180.0f * VEX::RADIANS_PER_DEGREE;

  // The first sector follows the needle up to the warning angle and then holds there. The second
  // gets angle 0 until the needle reaches the warning angle, and follows it after that.
  reveal_sector(IMAGE_FIRST_SECTOR, std::min(currentAngle, warningAngle));
  reveal_sector(IMAGE_SECOND_SECTOR,
                currentAngle >= warningAngle ? currentAngle : 0.0f);
  // Falling back after the water start, the needle passes the warning angle
  // exactly when the timer reaches the two-star time.
  if (phase == 2 && previousAngle > warningAngle &&
      warningAngle >= currentAngle && inscription)
    inscription->show_hurry_warning();
}

void HUD_PANEL_WATER_INDICATOR::reveal_sector(int32_t image_id, float angle) {
  VEX::XC_GUI_IMAGE *image = find_image(*this, image_id);
  if (!image || !image->get_mesh())
    return;
  VEX::XC_MESH &mesh = *image->get_mesh();
  // Only the first four vertices are rewritten, in the corner order that sector_corners returns.
  if (mesh.vertex_array.num_vertices < 4)
    return;
  const std::array<VEX::XS_VECTOR2, 4> corners =
      sector_corners(sectorSize, angle);
  // The texture coordinates follow the corners so the picture is clipped;
  // a picture from an atlas keeps to its own region.
  const float du = mesh.uv_max.x - mesh.uv_min.x;
  const float dv = mesh.uv_max.y - mesh.uv_min.y;
  for (int32_t i = 0; i < 4; ++i) {
    VEX::XS_VERTEX &v = mesh.vertex_array.vertices[i];
    v.x = corners[i].x;
    v.y = corners[i].y;
    // Corners map into the mesh's own uv range: with u running from 0.5 to 1, a corner at x = 65
    // of 130 gets u = 0.75.
    v.u = mesh.uv_min.x + corners[i].x / sectorSize * du;
    v.v = mesh.uv_min.y + corners[i].y / sectorSize * dv;
  }
}

VEX::XS_VECTOR2 HUD_PANEL_WATER_INDICATOR::gauge_position() {
  const VEX::XC_GUI_IMAGE *dial = find_image(*this, IMAGE_DIAL);
  return dial ? widget_position(*dial) : VEX::XS_VECTOR2{0.0f, 0.0f};
}

} // namespace game
