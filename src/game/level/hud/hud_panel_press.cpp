/*
 * Shows the press's state through its frame images and is driven entirely by calls from the field
 * model's press. measure reads the rest places and sizes from images 5 and 1. A pressing cycle
 * then runs begin_pressing (frame 5), set_press_progress (frames 4 down to 1 as thresholds are
 * crossed), end_pressing (frame 1 plus the cool-down mark), slide_out and slide_in during the
 * cool-down, and set_ready to restore frame 5. While the upgraded flag is set, each frame show,
 * hide or placement of image n also applies to image n + 10.
 */
#include "game/level/hud/hud_panel_press.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_wlabel.hpp"

namespace game {

namespace {

constexpr int32_t FRAME_PRESSED = 1;
constexpr int32_t FRAME_READY = 5;
constexpr int32_t UPGRADE_OFFSET = 10;
constexpr int32_t LABEL_SECONDS = 10;
constexpr int32_t IMAGE_COOLDOWN_MARK = 25;
constexpr float SLIDE_OUT_MARGIN = 30.0f;

void place(VEX::XC_GUI_OBJECT *widget, float x, float y) {
  if (widget)
    widget->set_position(x, y, 0.0f);
}

} // namespace

void HUD_PANEL_PRESS::measure() {
  if (VEX::XC_GUI_IMAGE *ready = find_image(*this, FRAME_READY)) {
    restPosition = widget_position(*ready);
    pictureSize = quad_size(*ready);
  }
  if (VEX::XC_GUI_IMAGE *pressed = find_image(*this, FRAME_PRESSED)) {
    frameOneRestPosition = widget_position(*pressed);
    frameOneSize = quad_size(*pressed);
    // The slide-out ends just past the left edge: a frame 1 that is 40 wide ends at x = -70, its
    // whole width plus the 30 margin, at the height of image 1.
    slideOutPoint = {0.0f - frameOneSize.x - SLIDE_OUT_MARGIN,
                     frameOneRestPosition.y};
  }
  // This overwrites image 1's own rest place with image 5's, so frame 1 is shown at, and slides
  // out from, the place where frame 5 rests. Only slideOutPoint.y keeps image 1's height.
  frameOneRestPosition = restPosition;
}

VEX::XS_VECTOR2 HUD_PANEL_PRESS::picture_centre() const {
  return {restPosition.x + pictureSize.x * 0.5f,
          restPosition.y + pictureSize.y * 0.5f};
}

void HUD_PANEL_PRESS::set_upgraded(bool flag) {
  upgraded = flag;
  VEX::XC_GUI_IMAGE *ready = find_image(*this, FRAME_READY);
  VEX::XC_GUI_IMAGE *upgraded_ready =
      find_image(*this, FRAME_READY + UPGRADE_OFFSET);
  if (!flag || !ready || !upgraded_ready)
    return;
  // Image 15 copies image 5's visibility and full position so that it sits exactly over it.
  // Clearing the flag leaves image 15 as it was.
  upgraded_ready->set_visible(ready->visible);
  const VEX::XS_VECTOR3 &at = ready->transform.position;
  upgraded_ready->set_position(at.x, at.y, at.z);
}

void HUD_PANEL_PRESS::set_ready() {
  if (VEX::XC_GUI_IMAGE *pressed = find_image(*this, FRAME_PRESSED)) {
    pressed->set_visible(false);
    place(pressed, frameOneRestPosition.x, frameOneRestPosition.y);
  }
  show_frame_images(FRAME_READY, true);
  if (VEX::XC_GUI_WLABEL *seconds = find_label(*this, LABEL_SECONDS))
    seconds->set_text(L"");
  show_widget(find_image(*this, IMAGE_COOLDOWN_MARK), false);
}

void HUD_PANEL_PRESS::show_frame_images(int32_t n, bool visible) {
  show_widget(find_image(*this, n), visible);
  if (upgraded)
    show_widget(find_image(*this, n + UPGRADE_OFFSET), visible);
}

void HUD_PANEL_PRESS::show_frame(int32_t n) {
  show_frame_images(n, true);
  if (n == FRAME_READY) {
    // Showing frame 5 hides frames 1 to 4. Any other frame n hides frames n + 1 through 5 and
    // leaves the lower frames as they are, for example show_frame(3) hides 4 and 5.
    for (int32_t other = FRAME_PRESSED; other < FRAME_READY; ++other)
      show_frame_images(other, false);
    return;
  }
  for (int32_t other = n + 1; other <= FRAME_READY; ++other)
    show_frame_images(other, false);
}

void HUD_PANEL_PRESS::begin_pressing() {
  pressProgress = 0.0f;
  show_frame(FRAME_READY);
}

void HUD_PANEL_PRESS::set_press_progress(float fraction) {
  // Only the lowest threshold passed advances the picture, one frame per
  // call, so a frame time longer than a press frame skips pictures.
  static constexpr double THRESHOLDS[] = {0.2, 0.4, 0.6, 0.8};
  for (int32_t i = 0; i < 4; ++i) {
    const double t = THRESHOLDS[i];
    // From progress 0, a call with 0.45 matches 0.2 first, shows frame 4 and stores 0.45. Because
    // 0.4 now lies below the stored value, a later call with 0.65 matches 0.6 and shows frame 2,
    // so frame 3 never appears. Progress is stored only when a threshold matches.
    if (double(pressProgress) <= t && double(fraction) >= t) {
      pressProgress = fraction;
      show_frame(4 - i);
      return;
    }
  }
}

void HUD_PANEL_PRESS::end_pressing() {
  show_frame(FRAME_PRESSED);
  show_widget(find_image(*this, IMAGE_COOLDOWN_MARK), true);
}

void HUD_PANEL_PRESS::set_cooldown_seconds(int32_t seconds) {
  show_formatted(find_label(*this, LABEL_SECONDS), {seconds});
}

void HUD_PANEL_PRESS::slide_out(float fraction) {
  // Frame 1 moves linearly from its rest x at fraction 0 to slideOutPoint.x at fraction 1, keeping
  // its rest y.
  const float fx = frameOneRestPosition.x;
  place(find_image(*this, FRAME_PRESSED),
        fx - (fx - slideOutPoint.x) * fraction, frameOneRestPosition.y);
}

void HUD_PANEL_PRESS::slide_in(float fraction) {
  // The ready frame moves back from slideOutPoint.x at fraction 0 to its rest x at fraction 1.
  place_ready_frame((restPosition.x - slideOutPoint.x) * fraction +
                        slideOutPoint.x,
                    restPosition.y);
}

void HUD_PANEL_PRESS::place_ready_frame(float x, float y) {
  place(find_image(*this, FRAME_READY), x, y);
  if (upgraded)
    place(find_image(*this, FRAME_READY + UPGRADE_OFFSET), x, y);
}

void HUD_PANEL_PRESS::show_pressed() {
  if (VEX::XC_GUI_IMAGE *pressed = find_image(*this, FRAME_PRESSED)) {
    pressed->set_visible(true);
    place(pressed, frameOneRestPosition.x, frameOneRestPosition.y);
  }
  show_widget(find_image(*this, FRAME_READY), false);
}

void HUD_PANEL_PRESS::on_open_begin() {
  show_frame_images(FRAME_READY, true);
  // Image 11 keeps its own anchor: it is drawn only with frame 1.
  static constexpr int32_t ANCHORED[] = {1, 2, 3, 4, 5, 12, 13, 14, 15};
  // These images are anchored at their top-left corner, so the positions this panel reads and sets
  // mean that corner, which picture_centre relies on when it adds half the size.
  for (int32_t id : ANCHORED) {
    VEX::XC_GUI_IMAGE *image = find_image(*this, id);
    if (image && image->get_mesh())
      image->get_mesh()->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
  }
  set_ready();
}

} // namespace game
