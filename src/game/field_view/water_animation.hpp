// The animated band of water along the bottom of the field: 15 frames cut
// from the game-elements atlas, stepped by the configured frame time and
// drawn as eight copies 172 px apart across the screen.
//
// The owner loads it once, resets it on a restart, updates it with the
// level time and sets y before each draw. Each frame's sprite holds one
// reference to the atlas texture; release() (and the destructor) empties
// the frame map before giving them back, so each goes back exactly once.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "game/field/field_host.hpp"
#include "game/field_view/field_sprite.hpp"

namespace game {

class WATER_ANIMATION {
public:
  static constexpr int32_t FRAMES = 15;
  static constexpr int32_t COPIES = 8;
  static constexpr float COPY_STEP = 172.0f;
  static constexpr float FIRST_X = -7.0f;
  static constexpr const char *FRAME_TIME_KEY = "waterAnimationFrameTime";

  WATER_ANIMATION() = default;
  ~WATER_ANIMATION();
  WATER_ANIMATION(const WATER_ANIMATION &) = delete;
  WATER_ANIMATION &operator=(const WATER_ANIMATION &) = delete;

  // The frame sprites and the frame time (seconds, from the host's
  // configuration). A frame missing from the atlas is a 0 x 0 sprite.
  void load(const FIELD_HOST &host);
  // Frame 1, the timer disarmed; the sprites and frame time stay.
  void reset();
  // Level time in ms: the first call arms the timer, then at most one step
  // per call once the frame time has passed since the last step; -1 changes
  // nothing.
  void update(int32_t now);
  void draw();
  // Gives every frame's texture reference back; draw then shows nothing.
  void release();

  int32_t current_frame() const { return currentFrame_; }
  int32_t next_step_time() const { return nextStepTime_; }
  float frame_time() const { return frameTime_; }
  VEX::XC_MESH *frame_sprite(int32_t frame) const;

  float x = 0.0f; // left edge of the first copy
  float y = 0.0f; // top edge of the copies, set before each draw

private:
  void show(int32_t frame, bool visible);

  std::map<int32_t, FIELD_SPRITE> frames_;
  float frameTime_ = 0.0f;
  int32_t currentFrame_ = 1;
  int32_t nextStepTime_ = 0;
};

} // namespace game
