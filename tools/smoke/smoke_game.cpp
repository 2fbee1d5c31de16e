/*
 * Runs a minimal game through the engine loop and reports its pace. smoke_main gets the game
 * object, points the engine's callback slots at the handlers here and runs the service loop.
 * on_init copies the rate caps from g_options and builds the scene; updates and renders drive the
 * scene and count themselves, and the render, the escape key or the close box end the loop. After
 * the loop, on_exit prints rates and CPU time measured from the first update. set_options must be
 * called before smoke_main, because on_init reads g_options.
 */
#include "smoke/smoke_game.hpp"

#include <time.h>

#include <cstdio>
#include <memory>

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"
#include "smoke/smoke_scene.hpp"

namespace smoke {
namespace {

using namespace VEX;

constexpr int32_t kEscape = 27;

SMOKE_OPTIONS g_options;
std::unique_ptr<SMOKE_SCENE> g_scene;

// These counters are shared by all handlers. The start times are taken at the first update, so
// setup time is not counted.
struct SMOKE_COUNTS {
  int32_t frames = 0;
  int32_t updates = 0;
  int32_t keys_down = 0;
  int32_t keys_up = 0;
  int32_t pointer_moves = 0;
  int32_t focus_changes = 0;
  double start_seconds = 0.0;
  double start_cpu_seconds = 0.0;
} g_counts;

double clock_seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

int32_t on_init(intptr_t, intptr_t) {
  xcGAME->max_ups = g_options.max_ups;
  xcGAME->max_fps = g_options.max_fps;
  if (xcRENDERER)
    xcRENDERER->clear_color = XS_COLOR(0xFF000000u);
  g_scene = std::make_unique<SMOKE_SCENE>();
  return 1;
}

int32_t on_update(intptr_t, intptr_t) {
  // The post-increment means this branch runs only on the very first update.
  if (g_counts.updates++ == 0) {
    g_counts.start_seconds = clock_seconds(CLOCK_MONOTONIC);
    g_counts.start_cpu_seconds = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
  }
  g_scene->update(xcFRAME_DELTA);
  return 0;
}

int32_t on_render(intptr_t, intptr_t) {
  g_scene->draw();
  // Checked here, not in the update: passes whose update the gate skipped
  // may still draw.
  if (++g_counts.frames == g_options.frames)
    xcGAME->running = false;
  return 0;
}

int32_t on_key_down(intptr_t key, intptr_t) {
  ++g_counts.keys_down;
  if (key == kEscape)
    xcGAME->running = false;
  return 0;
}

int32_t on_key_up(intptr_t, intptr_t) {
  ++g_counts.keys_up;
  return 0;
}

int32_t on_pointer_move(intptr_t, intptr_t) {
  ++g_counts.pointer_moves;
  if (xcINPUT)
    g_scene->point_at(xcINPUT->mouse.x, xcINPUT->mouse.y);
  return 0;
}

int32_t on_focus_change(intptr_t, intptr_t) {
  ++g_counts.focus_changes;
  return 0;
}

int32_t on_close(intptr_t, intptr_t) {
  xcGAME->running = false;
  return 0;
}

int32_t on_exit(intptr_t, intptr_t) {
  const double seconds =
      clock_seconds(CLOCK_MONOTONIC) - g_counts.start_seconds;
  const double cpu_seconds =
      clock_seconds(CLOCK_PROCESS_CPUTIME_ID) - g_counts.start_cpu_seconds;
  // The sound state is read before the scene is destroyed.
  const bool sound = g_scene->sound_started();
  g_scene.reset();
  const int32_t frames = g_counts.frames;
  // Every rate is guarded against a zero divisor and prints 0.0 in that case.
  std::printf(
      "flumara_smoke: frames=%d updates=%d seconds=%.3f fps=%.1f "
      "ups=%.1f engine_fps=%d engine_ups=%d cpu_ms_per_frame=%.3f "
      "sound=%s\n",
      frames, g_counts.updates, seconds, seconds > 0 ? frames / seconds : 0.0,
      seconds > 0 ? g_counts.updates / seconds : 0.0, xcGAME->fps, xcGAME->ups,
      frames > 0 ? cpu_seconds * 1000.0 / frames : 0.0, sound ? "on" : "off");
  std::fflush(stdout);
  return 0;
}

// The record of each slot; they live as long as the process.
void fill_slots() {
  xcON_INIT = new_callback(on_init, "init", nullptr);
  xcON_UPDATE = new_callback(on_update, "update", nullptr);
  xcON_RENDER = new_callback(on_render, "render", nullptr);
  xcON_KEY_DOWN = new_callback(on_key_down, "key down", nullptr);
  xcON_KEY_UP = new_callback(on_key_up, "key up", nullptr);
  xcON_MOUSE_MOVE = new_callback(on_pointer_move, "pointer move", nullptr);
  // Losing and regaining focus both increment one shared counter.
  xcON_DEACTIVATE = new_callback(on_focus_change, "focus lost", nullptr);
  xcON_ACTIVATE = new_callback(on_focus_change, "focus regained", nullptr);
  xcON_EXIT = new_callback(on_exit, "after the loop", nullptr);
  // Replaces the engine's default close, which would end the process at
  // once.
  delete xcON_CLOSE;
  xcON_CLOSE = new_callback(on_close, "close", nullptr);
}

} // namespace

void set_options(const SMOKE_OPTIONS &options) {
  g_options = options;
}

// Runs inside VEX::main through the registrar set up in main.cpp, and returns XR_GAME_MAIN_DONE
// once service_run has returned.
int32_t smoke_main(intptr_t, intptr_t) {
  xcGAME = XC_GAME::fGetGame();
  fill_slots();
  service_init(xcGAME, "Flumara - engine smoke program");
  service_run(xcGAME);
  return XR_GAME_MAIN_DONE;
}

} // namespace smoke
