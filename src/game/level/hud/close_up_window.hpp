// "CLOSE_UP_PACK_<n>": the close-up that ends every fifth level. Once the
// window has opened, the picture (widget 100, placed by its centre) grows
// from nothing to its full size, then the frames (images 1-15, placed by
// their top-left corner, in screen pixels) run once and keep looping from
// the pack's loop start frame until a configured time after the first pass;
// then the window closes and the level finishes. All in level time. Takes
// no input.
#pragma once

#include <cstdint>
#include <string>

#include "framework/g_window.hpp"
#include "game/level/level_hud_panels.hpp"

namespace VEX_GF {
class G_WINDOW_MANAGER;
}

namespace game {

class LEVEL_HUD_HOST;

class CLOSE_UP_WINDOW : public VEX_GF::G_WINDOW, public CLOSE_UP_PANEL {
public:
  static constexpr int32_t MAX_FRAMES = 15;
  static constexpr int32_t PICTURE = 100;

  CLOSE_UP_WINDOW(const pugi::xml_node &root, LEVEL_HUD_HOST &host)
      : G_WINDOW(root), host(host) {}

  // The frame the animation loops back to for a pack 1 to 9.
  static int32_t loop_start_frame(int32_t pack);

  void set_pack(int32_t pack) { packNumber = pack; }
  // The level time in milliseconds.
  void update(int32_t now) override;

  void on_open_begin() override;
  void on_opened() override;
  void on_closed() override;
  void on_gui_event(int32_t) override {}

  int32_t frame_count() const { return frameCount; }
  int32_t current_frame() const { return currentFrame; }
  bool is_first_pass_done() const { return firstPassDone; }
  int32_t close_time() const { return closeTime; }

  using G_WINDOW::update;

private:
  // One step of the scale-in; true once the picture has its full size.
  bool scale_in(int32_t now);
  void next_frame(int32_t now);

  LEVEL_HUD_HOST &host;
  int32_t frameCount = 0;
  int32_t packNumber = 0;
  int32_t currentFrame = 0;
  bool firstPassDone = false;
  int32_t closeTime = 0;
  int32_t nextFrameTime = -1;
  float frameTime = 0.0f;
  float timeAfterFirstPass = 0.0f;
  float scaleTime = 0.0f;
  int32_t scaleEndTime = -1;
  // The layout has been turned into screen places; a window opened again
  // in the same scene only hides what its last showing left visible.
  bool placed = false;
};

// The window name of a pack's close-up.
std::string close_up_window_name(int32_t pack);

// Shows the pack's close-up in the manager, takes its textures and gives it
// the pack number; null (nothing shown) when the list has no such
// close-up, and the caller then finishes the level at once rather than
// waiting for a close-up that never comes.
CLOSE_UP_WINDOW *show_pack_close_up(VEX_GF::G_WINDOW_MANAGER &manager,
                                    int32_t pack);

} // namespace game
