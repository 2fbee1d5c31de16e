// A story comic ("WINDOW_COMICS1" .. "WINDOW_COMICS4"): up to fifteen
// pictures that fade in and grow one after another on the game clock; a
// click shows them all at once, and the close button, visible once every
// frame is shown, ends the comic. What follows its closing is the story's
// (story_rules). The two times come from the configuration when the window
// is built ("comicsFrameTime", "comicsTimeTillNextFrame", seconds).
//
// A frame time of 0 or less shows each frame whole at once.
#pragma once

#include <cstdint>

#include "game/menus/menu_links.hpp"
#include "game/menus/menu_window.hpp"

namespace game {

class COMICS_WINDOW : public MENU_WINDOW, public COMIC_FOLLOW_UP {
public:
  static constexpr int32_t MAX_FRAMES = 15;
  static constexpr int32_t ID_CLOSE = 20;

  // Reads the two times from the configuration.
  explicit COMICS_WINDOW(const pugi::xml_node &root);
  COMICS_WINDOW(const pugi::xml_node &root, float frame_time,
                float time_till_next_frame);

  void show_frame(int32_t frame);
  void show_all_frames();
  void set_main_panel_after(bool flag) override { main_panel_after = flag; }

  int32_t update() override;
  VEX::XS_GUI_EVENT *on_key_down(int32_t key) override;
  void on_open_begin() override;
  void on_opened() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  bool is_main_panel_after() const { return main_panel_after; }
  int32_t get_last_frame() const { return last_frame; }
  int32_t get_current_frame() const { return current_frame; }
  bool is_all_shown() const { return all_shown; }
  int64_t get_next_frame_time() const { return next_frame_time; }

private:
  void set_frame_look(int32_t frame, int32_t alpha, float scale);
  void start_frame(int32_t frame);

  bool main_panel_after = false;
  int32_t last_frame = 0;
  int32_t current_frame = 0;
  int64_t next_frame_time = -1;
  int64_t frame_start_time = 0;
  float frame_time = 0.0f;
  float time_till_next_frame = 0.0f;
  bool all_shown = false;
};

} // namespace game
