// Runs a scripted session inside the game's own loop: installed as the
// game's frame observer, it fixes the frame time (every update sees exactly
// 1/60 s, the rate gates are off), polls the current step once a frame and
// feeds its input as native events into the window system's queue, so the
// engine's pump delivers them like a player's. A step that is not done
// within its frame limit fails the script: the failure is kept, the game is
// asked to close and the rest is skipped.
//
// Points are logical pixels; they are mapped to window pixels by the
// window's letterbox. Pictures are read back from the frame being drawn.
// Main thread only, one runner a process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VEX_GF {
class G_WINDOW;
}

namespace playthrough {

class SCRIPT_RUNNER {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
  // Frames a step may take unless it says otherwise: 20 s of game time.
  static constexpr int32_t DEFAULT_LIMIT = 1200;

  // Pictures go to `png_folder` (none when empty).
  explicit SCRIPT_RUNNER(std::string png_folder);

  // Becomes the game's frame observer.
  void install();

  // A step polled once a frame until it answers true.
  void add(const std::string &what, std::function<bool()> poll,
           int32_t limit = DEFAULT_LIMIT);
  // A check made once: false fails the script with `what`.
  void check(const std::string &what, std::function<bool()> test);
  // Until the window is in the animation state (ANIM_ value; -1 "not
  // shown").
  void wait_window(const std::string &window, int32_t animation,
                   int32_t limit = DEFAULT_LIMIT);
  // Pointer onto the widget, left button down, up: one frame each. The
  // window must be shown and opened and hold the widget.
  void click(const std::string &window, int32_t widget);
  // Clicks a widget of an opened window that goes away when answered (the
  // exit question), as the script's last step. Should the window still be
  // open a while after the script has ended, the script fails: the game is
  // never left running.
  void answer(const std::string &window, int32_t widget);
  // The same at a point found when the step begins; `where` answers false
  // while there is nothing to click yet.
  void click_point(const std::string &what,
                   std::function<bool(float &x, float &y)> where);
  void type(const std::string &utf8);
  void frames(int32_t count);
  // The window's close box, as the window system reports it.
  void close_window();
  void picture(const std::string &name);

  // Input for steps that click by themselves (logical pixels).
  static void move_to(float x, float y);
  static void button(int32_t which, bool down, float x, float y);

  // Fails the script (the first failure is kept) and ends the game.
  void fail(const std::string &why);
  bool finished() const { return next_step >= steps.size(); }
  bool failed() const { return !failure.empty(); }
  const std::string &failure_text() const { return failure; }
  int32_t frame_count() const { return frame; }
  // "name (state)" of each shown window, front first.
  static std::string shown_windows();
  // The window when it is shown and fully open, else null.
  static VEX_GF::G_WINDOW *opened_window(const std::string &name);

private:
  struct STEP {
    std::string what;
    std::function<bool()> poll;
    int32_t limit;
  };
  void on_frame();
  bool write_picture(const std::string &name);

  std::string png_folder;
  std::vector<STEP> steps;
  size_t next_step = 0;
  // Run once a frame after the last step, while the game goes on.
  std::function<void()> after_end;
  int32_t frames_in_step = 0;
  int32_t frame = 0;
  bool time_fixed = false;
  std::string failure;
};

} // namespace playthrough
