// Sections: steps; the frame; input; pictures.
#include "playthrough/script_runner.hpp"

#include <memory>

#include "SERVICE/xc_game.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_test_hooks.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_event_queue_feed.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_timer.hpp"
#include "platform/xs_image.hpp"

namespace playthrough {

namespace {

constexpr int32_t LEFT = 1;

// Logical pixels to the window's own, through its letterbox.
void to_window(float x, float y, int32_t &wx, int32_t &wy) {
  // Without a window, or with an identity letterbox, the logical position passes through,
  // truncated. With scale 2 and offset_x 80, x 100 becomes 280.
  wx = int32_t(x);
  wy = int32_t(y);
  if (!VEX::xcWINDOW)
    return;
  const VEX::XS_LETTERBOX &box = VEX::xcWINDOW->get_letterbox();
  if (box.identity)
    return;
  wx = int32_t(x * box.scale + box.offset_x);
  wy = int32_t(y * box.scale + box.offset_y);
}

} // namespace

SCRIPT_RUNNER::SCRIPT_RUNNER(std::string png_folder)
    : png_folder(std::move(png_folder)) {}

void SCRIPT_RUNNER::install() {
  // The observer captures this pointer, so the runner must outlive VEX::main.
  game::add_frame_observer([this](bool) { on_frame(); });
}

// ---- steps -----------------------------------------------------------------

void SCRIPT_RUNNER::add(const std::string &what, std::function<bool()> poll,
                        int32_t limit) {
  // limit is how many frames poll may answer false before the step fails.
  steps.push_back({what, std::move(poll), limit});
}

void SCRIPT_RUNNER::check(const std::string &what, std::function<bool()> test) {
  add(
      what,
      [this, what, test] {
        // The step answers true even after a failed test. fail has already stopped the run, and
        // its message names the check.
        if (!test())
          fail("check failed: " + what);
        return true;
      },
      1);
}

void SCRIPT_RUNNER::wait_window(const std::string &window, int32_t animation,
                                int32_t limit) {
  add(
      "wait " + window + " " + std::to_string(animation),
      [window, animation] {
        const VEX_GF::G_WINDOW *shown =
            game::fGetWindowManager().find_shown(window);
        // A negative animation waits for the window to be gone rather than shown.
        return animation < 0 ? shown == nullptr
                             : shown && shown->get_animation() == animation;
      },
      limit);
}

void SCRIPT_RUNNER::click(const std::string &window, int32_t widget) {
  click_point("click " + window + " " + std::to_string(widget),
              [window, widget](float &x, float &y) {
                VEX_GF::G_WINDOW *target = opened_window(window);
                VEX::XC_GUI_OBJECT *object =
                    target ? target->get_gui().find(widget) : nullptr;
                if (!object || !object->visible)
                  return false;
                const VEX::XS_VECTOR3 at = object->transform.world().position;
                x = at.x;
                y = at.y;
                return true;
              });
}

void SCRIPT_RUNNER::answer(const std::string &window, int32_t widget) {
  // Its closing animation is long over by then.
  constexpr int32_t FRAMES_TO_CLOSE = 120;
  click(window, widget);
  auto frame = std::make_shared<int32_t>(0);
  // after_end runs on every frame once all steps are done, and a later answer replaces it. After
  // 120 such frames, a window still open means the click did nothing.
  after_end = [this, window, widget, frame] {
    if (++*frame >= FRAMES_TO_CLOSE && opened_window(window))
      fail("the click on " + window + " " + std::to_string(widget) +
           " was not answered");
  };
}

void SCRIPT_RUNNER::click_point(const std::string &what,
                                std::function<bool(float &x, float &y)> where) {
  // The lambdas are not mutable, so the per-step phase and position live behind shared pointers
  // that every copy of the step shares.
  auto phase = std::make_shared<int32_t>(0);
  auto at = std::make_shared<VEX::XS_VECTOR2>();
  add(what, [where, phase, at] {
    if (*phase == 0) {
      if (!where(at->x, at->y))
        return false;
      move_to(at->x, at->y);
    } else {
      // A press meets the widgets where they are, and a window can still be
      // settling after it reports itself open: the hand follows the widget
      // to the press, and each button goes with the hand's position.
      if (*phase == 1)
        where(at->x, at->y);
      move_to(at->x, at->y);
      button(LEFT, *phase == 1, at->x, at->y);
    }
    // Phase 0 finds the widget and moves there, phase 1 presses and phase 2 releases. The step
    // therefore takes at least three frames, or longer while the widget is missing.
    return ++*phase == 3;
  });
}

void SCRIPT_RUNNER::type(const std::string &utf8) {
  auto at = std::make_shared<size_t>(0);
  auto held = std::make_shared<int32_t>(0);
  add("type " + utf8, [utf8, at, held] {
    // As a keyboard sends it: the key goes down with its text, and up on
    // the next frame (the name window judges the text on a key's release).
    if (*held != 0) {
      VEX::feed_key(*held, false);
      *held = 0;
      return *at >= utf8.size();
    }
    // Continuation bytes (10xxxxxx) are skipped so that one whole UTF-8 character goes out as one
    // text event. For example, the two bytes of "é" are sent together.
    size_t end = *at + 1;
    while (end < utf8.size() && (uint8_t(utf8[end]) & 0xC0) == 0x80)
      ++end;
    const char first = utf8[*at];
    int32_t key = 0;
    // Only ASCII letters and digits also press a key, with lowercase mapped to the uppercase key
    // code. Other characters arrive as text alone.
    if (first >= 'a' && first <= 'z')
      key = first - 'a' + 'A';
    else if ((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9'))
      key = first;
    if (key != 0 && VEX::feed_key(key, true))
      *held = key;
    VEX::feed_text(utf8.substr(*at, end - *at));
    *at = end;
    return *held == 0 && *at >= utf8.size();
  });
}

void SCRIPT_RUNNER::frames(int32_t count) {
  auto left = std::make_shared<int32_t>(count);
  // The step answers true on its count-th poll, which stays within the limit of count + 1. A count
  // of 0 or less ends on the first poll.
  add(
      "frames " + std::to_string(count), [left] { return --*left <= 0; },
      count + 1);
}

void SCRIPT_RUNNER::close_window() {
  // With a limit of 1, a refused close fails the run at once.
  add(
      "close the window", [] { return VEX::feed_close(); }, 1);
}

void SCRIPT_RUNNER::picture(const std::string &name) {
  add(
      "picture " + name,
      [this, name] {
        if (!write_picture(name))
          fail("the picture " + name + " could not be written");
        return true;
      },
      1);
}

// ---- the frame -------------------------------------------------------------

void SCRIPT_RUNNER::on_frame() {
  ++frame;
  // Done once, as soon as the timer and game exist. Together with the fixed delta on every frame,
  // game time no longer depends on how fast the host runs.
  if (!time_fixed && VEX::xcTIMER && VEX::xcGAME) {
    // The timer stops writing the frame time; the rate gates stop waiting.
    VEX::xcTIMER->output = nullptr;
    VEX::xcGAME->max_ups = 0;
    VEX::xcGAME->max_fps = 15;
    time_fixed = true;
  }
  VEX::xcFRAME_DELTA = FRAME_SECONDS;
  if (failed())
    return;
  if (finished()) {
    if (after_end)
      after_end();
    return;
  }
  STEP &step = steps[next_step];
  if (step.poll()) {
    ++next_step;
    frames_in_step = 0;
    return;
  }
  // frames_in_step counts only the frames a step answered false. It starts again at 0 for each new
  // step.
  if (++frames_in_step >= step.limit)
    fail("step \"" + step.what + "\" not done after " +
         std::to_string(step.limit) + " frames");
}

void SCRIPT_RUNNER::fail(const std::string &why) {
  // Only the first failure is kept; later ones usually follow from it.
  if (failed())
    return;
  failure = why + " (frame " + std::to_string(frame) +
            "; shown: " + shown_windows() + ")";
  // Clearing running ends the game loop, so VEX::main returns to main.
  if (VEX::xcGAME)
    VEX::xcGAME->running = false;
}

std::string SCRIPT_RUNNER::shown_windows() {
  static const char *const STATES[] = {"idle", "opened", "opening", "closing",
                                       "sliding"};
  std::string names;
  for (const VEX_GF::G_WINDOW *shown :
       game::fGetWindowManager().shown_windows()) {
    const int32_t state = shown->get_animation();
    if (!names.empty())
      names += ", ";
    // Animation states outside 0..4 print as "?".
    names += shown->get_name() + " (" +
             (state >= 0 && state <= 4 ? STATES[state] : "?") + ")";
  }
  return names.empty() ? "nothing" : names;
}

VEX_GF::G_WINDOW *SCRIPT_RUNNER::opened_window(const std::string &name) {
  VEX_GF::G_WINDOW *window = game::fGetWindowManager().find_shown(name);
  return window && window->get_animation() == VEX_GF::ANIM_OPENED ? window
                                                                  : nullptr;
}

// ---- input -----------------------------------------------------------------

void SCRIPT_RUNNER::move_to(float x, float y) {
  int32_t wx = 0, wy = 0;
  to_window(x, y, wx, wy);
  VEX::feed_mouse_move(wx, wy);
}

void SCRIPT_RUNNER::button(int32_t which, bool down, float x, float y) {
  int32_t wx = 0, wy = 0;
  to_window(x, y, wx, wy);
  VEX::feed_mouse_button(which, down, wx, wy);
}

// ---- pictures --------------------------------------------------------------

bool SCRIPT_RUNNER::write_picture(const std::string &name) {
  // Without a folder, pictures are skipped and count as written, so sessions run the same either
  // way.
  if (png_folder.empty())
    return true;
  VEX::XC_RENDERER *renderer = VEX::xcRENDERER;
  if (!renderer)
    return false;
  // The observer runs inside the frame: what is drawn so far is the frame.
  renderer->flush();
  VEX::XS_IMAGE shot;
  return renderer->read_target(shot) &&
         VEX::write_png(png_folder + "/" + name + ".png", shot);
}

} // namespace playthrough
