/*
 * Runs a pack's close-up window on level time. On each opening it resets its animation state and
 * reads its timings from the configuration; on the first opening in a scene it also moves the
 * layout into window-centred places. update then drives everything. nextFrameTime of -1 means the
 * picture is still scaling in, 0 means the frames start on the next call, and any other value is
 * the time of the next frame. scaleEndTime of -1 means not yet opened, and 0 means opened but with
 * no end time computed yet. on_opened hides the interface and arms the scale-in, and on_closed
 * hands control back to the host.
 */
#include "game/level/hud/close_up_window.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/hud/hud_widgets.hpp"
#include "game/level/hud/level_hud_host.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_texture.hpp"

namespace game {

namespace {

// The frames are laid out in screen pixels inside a window centred on the
// narrow screen.
constexpr float HALF_SCREEN_X = float(NARROW_SCREEN_WIDTH / 2);
// These halves are subtracted from layout positions to turn them into places relative to the
// window's centre.
constexpr float HALF_SCREEN_Y = float(SCREEN_HEIGHT / 2);

void move_by(VEX::XC_GUI_OBJECT &widget, float dx, float dy) {
  const VEX::XS_VECTOR3 at = widget.transform.position;
  widget.set_position(at.x + dx, at.y + dy, at.z);
}

// Seconds to milliseconds, added to now: with now 2000 and 0.25 seconds this gives 2250.
int32_t after(int32_t now, float seconds) {
  return int32_t(float(now) + 1000.0f * seconds);
}

} // namespace

std::string close_up_window_name(int32_t pack) {
  return "CLOSE_UP_PACK_" + std::to_string(pack);
}

// Packs 3, 6 and 9 have their own loop start; every other pack loops from frame 5.
int32_t CLOSE_UP_WINDOW::loop_start_frame(int32_t pack) {
  switch (pack) {
  case 3:
    return 3;
  case 6:
    return 7;
  case 9:
    return 4;
  default:
    return 5;
  }
}

void CLOSE_UP_WINDOW::on_open_begin() {
  frameCount = 0;
  currentFrame = 0;
  firstPassDone = false;
  closeTime = 0;
  nextFrameTime = -1;
  scaleEndTime = -1;
  frameTime = host.config_float("closeUpAnimationFrameTime");
  timeAfterFirstPass =
      host.config_float("closeUpAnimationTotalTimeAfterFirstPlay");
  scaleTime = host.config_float("closeUpShowScaleTime");
  // frameCount ends as the highest image id found, so with images 1 to 12 present it is 12; a
  // missing id is skipped.
  for (int32_t id = 1; id <= MAX_FRAMES; ++id) {
    VEX::XC_GUI_IMAGE *frame = find_image(*this, id);
    if (!frame)
      continue;
    frameCount = id;
    // On a later opening the frames have already been moved, so they are only hidden; moving them
    // again would shift them a second time.
    if (placed) {
      frame->set_visible(false);
      continue;
    }
    if (frame->get_mesh())
      frame->get_mesh()->set_hot_spot(VEX::HS_UL, 0.0f, 0.0f);
    move_by(*frame, -HALF_SCREEN_X, -HALF_SCREEN_Y);
  }
  if (placed) {
    show_widget(find_image(*this, PICTURE), false);
    return;
  }
  placed = true;
  // The picture is anchored by its centre, so it is moved by half its size more to keep its layout
  // corner in place.
  if (VEX::XC_GUI_IMAGE *picture = find_image(*this, PICTURE)) {
    if (picture->get_mesh())
      picture->get_mesh()->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
    const VEX::XS_VECTOR2 size = quad_size(*picture);
    move_by(*picture, -HALF_SCREEN_X + size.x / 2, -HALF_SCREEN_Y + size.y / 2);
  }
}

void CLOSE_UP_WINDOW::on_opened() {
  host.hide_interface();
  // on_opened has no time, so 0 asks the next update to compute the real end of the scale-in.
  scaleEndTime = 0;
}

void CLOSE_UP_WINDOW::on_closed() {
  host.close_up_closed();
}

bool CLOSE_UP_WINDOW::scale_in(int32_t now) {
  float share = 1.0f;
  const bool done = now >= scaleEndTime;
  if (!done)
    share = 1.0f - float(scaleEndTime - now) / 1000.0f / scaleTime;
  else
    show_widget(find_image(*this, 1), true);
  VEX::XC_GUI_IMAGE *picture = find_image(*this, PICTURE);
  if (picture && picture->get_mesh()) {
    picture->set_visible(true);
    const VEX::XC_TEXTURE *texture = picture->get_mesh()->get_texture();
    // Without a texture the picture is sized 0 by 0.
    const VEX::XS_POINT full = texture ? texture->size : VEX::XS_POINT{0, 0};
    picture->set_size(int32_t(share * float(full.x)),
                      int32_t(share * float(full.y)));
    picture->get_mesh()->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  }
  return done;
}

void CLOSE_UP_WINDOW::next_frame(int32_t now) {
  const int32_t previous = currentFrame;
  ++currentFrame;
  nextFrameTime = after(now, frameTime);
  if (currentFrame > frameCount) {
    if (!firstPassDone) {
      firstPassDone = true;
      closeTime = after(now, timeAfterFirstPass);
    }
    currentFrame = loop_start_frame(packNumber);
  }
  // currentFrame 0 means no frame has been shown yet, so there is nothing to hide.
  if (previous != 0)
    show_widget(find_image(*this, previous), false);
  show_widget(find_image(*this, currentFrame), true);
}

void CLOSE_UP_WINDOW::update(int32_t now) {
  if (scaleEndTime == 0)
    scaleEndTime = after(now, scaleTime);
  if (nextFrameTime == -1) {
    // Nothing runs before on_opened has armed the scale-in, nor while the picture is still
    // growing.
    if (scaleEndTime <= 0 || !scale_in(now))
      return;
    nextFrameTime = 0;
  }
  if (nextFrameTime == 0) {
    currentFrame = 1;
    nextFrameTime = after(now, frameTime);
    return;
  }
  if (now >= nextFrameTime)
    next_frame(now);
  // closeTime is set on the first wrap of the frames, so the window cannot close before one full
  // pass.
  if (firstPassDone && now >= closeTime)
    close();
}

CLOSE_UP_WINDOW *show_pack_close_up(VEX_GF::G_WINDOW_MANAGER &manager,
                                    int32_t pack) {
  const std::string name = close_up_window_name(pack);
  // The cast yields null when the name is missing or the window is not a close-up, and nothing is
  // shown in either case.
  auto *close_up = dynamic_cast<CLOSE_UP_WINDOW *>(manager.find(name));
  if (!close_up)
    return nullptr;
  manager.show(name);
  manager.load_window(name);
  // The pack is set after opening; only next_frame uses it, so it is in place before the first
  // loop.
  close_up->set_pack(pack);
  return close_up;
}

} // namespace game
