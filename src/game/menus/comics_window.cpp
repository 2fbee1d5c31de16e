/*
 * Plays a story comic frame by frame on gClockMs. on_open_begin hides and disables every frame
 * widget from 1 to MAX_FRAMES, hides the close button and records the highest frame present as
 * last_frame. on_opened sets next_frame_time to 0 so that the next update starts frame 1. Each
 * update then fades the current frame in; at its next-frame time the following frame starts or,
 * after last_frame, the close button appears. Key 1 shows every frame at once, and closing clears
 * the levels window's pending comic and does what comic_follow_up picks.
 */
#include "game/menus/comics_window.hpp"

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/window_sounds.hpp"
#include "game/menus/comic_timing.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/story_progress.hpp"
#include "game/menus/story_rules.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_texture.hpp"
#include "resources/game_config.hpp"

namespace game {

COMICS_WINDOW::COMICS_WINDOW(const pugi::xml_node &root)
    : COMICS_WINDOW(root, VEX::fGetConfig()->get_float("comicsFrameTime"),
                    VEX::fGetConfig()->get_float("comicsTimeTillNextFrame")) {}

COMICS_WINDOW::COMICS_WINDOW(const pugi::xml_node &root, float frame_time,
                             float time_till_next_frame)
    : MENU_WINDOW(root), frame_time(frame_time),
      time_till_next_frame(time_till_next_frame) {}

// Does nothing for a frame without an image; the size is set only when the mesh has a texture,
// e.g. scale 0.5 on a 400 x 300 texture gives 200 x 150.
void COMICS_WINDOW::set_frame_look(int32_t frame, int32_t alpha, float scale) {
  auto *image = widget<VEX::XC_GUI_IMAGE>(frame);
  if (!image)
    return;
  image->set_visible(true);
  VEX::XC_MESH *mesh = image->get_mesh();
  if (!mesh)
    return;
  mesh->set_color(VEX::XS_COLOR(alpha, 255, 255, 255));
  if (const VEX::XC_TEXTURE *texture = mesh->get_texture())
    image->set_size(
        static_cast<int32_t>(scale * static_cast<float>(texture->size.x)),
        static_cast<int32_t>(scale * static_cast<float>(texture->size.y)));
}

// The frame starts fully transparent, so the fade in update begins from nothing.
void COMICS_WINDOW::show_frame(int32_t frame) {
  current_frame = frame;
  if (auto *image = widget<VEX::XC_GUI_IMAGE>(frame)) {
    if (VEX::XC_MESH *mesh = image->get_mesh())
      mesh->set_color(VEX::XS_COLOR(0, 255, 255, 255));
    image->set_visible(true);
  }
}

void COMICS_WINDOW::show_all_frames() {
  all_shown = true;
  for (int32_t frame = 1; frame <= MAX_FRAMES; ++frame)
    set_frame_look(frame, 255, 1.0f);
  show_widget(ID_CLOSE, true);
}

void COMICS_WINDOW::start_frame(int32_t frame) {
  // Both times come from the same clock read, so the pause before the next frame is counted from
  // this frame's start plus its frame time.
  frame_start_time = gClockMs;
  next_frame_time =
      comic_next_frame_time(gClockMs, frame_time, time_till_next_frame);
  show_frame(frame);
}

int32_t COMICS_WINDOW::update() {
  const int32_t result = G_WINDOW::update();
  // A next_frame_time of -1 means the window is not yet opened, and 0 means it is opened and
  // waiting for its first update.
  if (all_shown || next_frame_time < 0)
    return result;
  if (next_frame_time == 0) {
    start_frame(1);
    return result;
  }
  const COMIC_FRAME_LOOK look =
      comic_frame_look(gClockMs, frame_start_time, frame_time);
  set_frame_look(current_frame, look.alpha, look.scale);
  // The current frame has already been drawn with this update's look before the next frame starts.
  if (gClockMs >= next_frame_time) {
    if (current_frame >= last_frame) {
      all_shown = true;
      show_widget(ID_CLOSE, true);
    } else {
      start_frame(current_frame + 1);
    }
  }
  return result;
}

VEX::XS_GUI_EVENT *COMICS_WINDOW::on_key_down(int32_t key) {
  // Key 1 only acts while frames are still playing; the key is always passed on to the base
  // window.
  if (key == 1 && !all_shown) {
    VEX_GF::play_window_sound("sound_button_click");
    show_all_frames();
  }
  return G_WINDOW::on_key_down(key);
}

void COMICS_WINDOW::on_open_begin() {
  main_panel_after = false;
  // last_frame ends as the highest frame id with a widget, even with gaps below it, and stays 0
  // when no frame widget exists.
  last_frame = 0;
  current_frame = 0;
  next_frame_time = -1;
  all_shown = false;
  for (int32_t frame = 1; frame <= MAX_FRAMES; ++frame) {
    if (auto *image = widget<VEX::XC_GUI_OBJECT>(frame)) {
      image->set_visible(false);
      image->set_enabled(false);
      last_frame = frame;
    }
  }
  show_widget(ID_CLOSE, false);
}

void COMICS_WINDOW::on_opened() {
  next_frame_time = 0;
}

void COMICS_WINDOW::on_gui_event(int32_t widget_id) {
  if (widget_id != ID_CLOSE)
    return;
  VEX_GF::play_window_sound("sound_button_click");
  close();
  fGetWindowManager().close(get_name());
  VEX_GF::play_window_sound("sound_gui_window");
}

void COMICS_WINDOW::on_closed() {
  auto *levels = menu_window<MN_WINDOW_LEVELS>(MN_WINDOW_LEVELS::NAME);
  if (levels)
    levels->set_comic_pending(false);
  const bool levels_open =
      levels && levels->get_animation() == VEX_GF::ANIM_OPENED;
  // main_panel_after is read once here and then cleared, so the next showing starts without it.
  switch (comic_follow_up(main_panel_after, levels_open, gCurrentLevel)) {
  case COMIC_TO_MAIN_PANEL:
    show_main_panel(MN_MAIN_PANEL::TAB_WORLDS);
    break;
  case COMIC_TO_NEXT_LEVEL:
    fGetApplication().next_level();
    break;
  case COMIC_TO_TITLE:
    fGetWindowManager().show("Title");
    fGetWindowManager().show("Logo");
    break;
  case COMIC_TO_NOTHING:
    break;
  }
  main_panel_after = false;
}

} // namespace game
