// "HUD_PRESS": the picture of the press beside the tape. The press of the
// field model drives it through PRESS_PANEL; the panel keeps no timer and
// decides nothing. Images 1-5 are the press frames (1 fully pressed, also the
// part that slides out during the cool-down; 5 raised and ready, whose place
// and size are the press's rest place and size), 12-15 the frames of the
// upgraded press shown along with 2-5, label 10 the cool-down seconds ("%d"),
// image 25 the cool-down mark. Frame n means image n, plus image n + 10 while
// upgraded. A missing widget is skipped. Takes no clicks.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_vector2.hpp"
#include "framework/g_window.hpp"
#include "game/field/press_panel.hpp"

namespace game {

class HUD_PANEL_PRESS : public VEX_GF::G_WINDOW, public PRESS_PANEL {
public:
  explicit HUD_PANEL_PRESS(const pugi::xml_node &root) : G_WINDOW(root) {}

  void measure() override;
  VEX::XS_VECTOR2 rest_position() const override { return restPosition; }
  VEX::XS_VECTOR2 picture_size() const override { return pictureSize; }
  // Where the tutorial points at the press.
  VEX::XS_VECTOR2 picture_centre() const;
  void set_upgraded(bool flag) override;
  void set_ready() override;
  void show_frame(int32_t n);
  void begin_pressing() override;
  void set_press_progress(float fraction) override;
  void end_pressing() override;
  void set_cooldown_seconds(int32_t seconds) override;
  void slide_out(float fraction) override;
  void slide_in(float fraction) override;
  // Frame 1 at its rest place instead of frame 5.
  void show_pressed();

  void on_open_begin() override;
  void on_gui_event(int32_t) override {}

  bool is_upgraded() const { return upgraded; }
  float press_progress() const { return pressProgress; }
  VEX::XS_VECTOR2 slide_out_point() const { return slideOutPoint; }
  VEX::XS_VECTOR2 frame_one_rest_position() const {
    return frameOneRestPosition;
  }

private:
  void show_frame_images(int32_t n, bool visible);
  // Image 5, and image 15 while upgraded, at (x, y).
  void place_ready_frame(float x, float y);

  VEX::XS_VECTOR2 restPosition{0.0f, 0.0f};
  VEX::XS_VECTOR2 frameOneRestPosition{0.0f, 0.0f};
  VEX::XS_VECTOR2 slideOutPoint{0.0f, 0.0f};
  VEX::XS_VECTOR2 pictureSize{0.0f, 0.0f};
  VEX::XS_VECTOR2 frameOneSize{0.0f, 0.0f};
  bool upgraded = false;
  float pressProgress = 0.0f;
};

} // namespace game
