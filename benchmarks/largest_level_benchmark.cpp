// One frame of the game on the largest level of the campaign (level 45,
// 18 x 36, scrolling up) with its water running, through OpenGL in a real
// window (run it under xvfb-run without a display): the game's own start-up
// over the build's Resources and a fresh per-user folder; then, for each
// repetition, the level started from the menus' call, all but the last
// piece of its solution laid by clicks, the field back at its start and
// the water let go there. The water runs through the laid route in some
// 6.5 s of play, so each repetition times its first 6 s afresh: in the
// first 4 s the field scrolls back up to the open end (counter
// first_4s_cpu_ms, the process's CPU time per frame over them; counter
// game_thread_cpu_ms, that of the game's own thread alone). Each timed
// frame is the game's update and drawing at 1/60 s; the CPU time is the
// whole process's (the software renderer's threads included). The window
// is the wide screen's width, or FLUMARA_BENCH_WIDTH (either width) wide; the
// counter `width` says which, and the label names the renderer. Counters: draw
// calls and quads of the last frame, and over all timed frames the pixels
// filled per screen pixel and frame as asked and as sent (of which
// blended) and the share of the screen drawn again (a frame left as it was
// on screen counts 0 for each).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "common/solution_file.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_network.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_entry.hpp"
#include "game/shell/players.hpp"
#include "menuwalk/menu_walk.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_renderer.hpp"
#include "timed_frames.hpp"

namespace {

constexpr int32_t LEVEL = 45;
constexpr int32_t LEFT_BUTTON = 1;
// 6 s of play a repetition, the first 4 s of it with the field scrolling.
constexpr int64_t FRAMES = 360;
constexpr int64_t SCROLLING_FRAMES = 240;

std::unique_ptr<menuwalk::MENU_WALK> gWalk;

// The window's width, or 0 when FLUMARA_BENCH_WIDTH names none the game has.
int32_t window_width() {
  const char *asked = std::getenv("FLUMARA_BENCH_WIDTH");
  if (!asked || !*asked)
    return game::WIDE_SCREEN_WIDTH;
  const int32_t width = std::atoi(asked);
  return game::is_screen_width(width) && std::to_string(width) == asked ? width
                                                                        : 0;
}

game::CScene_Level *scene() {
  return dynamic_cast<game::CScene_Level *>(
      game::fGetApplication().get_level_scene());
}

// A frame of the set-up (the level's intro, the clicks, the scrolls): the
// game's update alone, which drawing would only slow down.
void setup_frame() {
  gWalk->rig().update();
  gWalk->rig().end_frame();
}

// A press and release of the left button at the point, a frame each.
void click(int32_t x, int32_t y) {
  VEX::xcINPUT->on_mouse_move(x, y);
  game::game_on_mouse_move();
  setup_frame();
  VEX::xcINPUT->on_key_down(LEFT_BUTTON);
  game::game_on_key_down(0, LEFT_BUTTON);
  setup_frame();
  VEX::xcINPUT->on_key_up(LEFT_BUTTON);
  game::game_on_key_up(0, LEFT_BUTTON);
  setup_frame();
}

void settle_scroll(game::LEVEL_FIELD &field) {
  for (int32_t i = 0;
       i < 600 && field.scroll_state() == game::FIELD_SCROLL_TO_TARGET; ++i)
    setup_frame();
}

// The game started with a player; empty, or why not.
std::string start_game(const std::string &user_folder, int32_t width) {
  gWalk = std::make_unique<menuwalk::MENU_WALK>(FLUMARA_BUILD_FOLDER,
                                                user_folder, width);
  if (!gWalk->start())
    return gWalk->error();
  game::CScene_Level::install_maker();
  game::gPlayer_Pluvo *player = game::create_player(L"Bench");
  if (!player)
    return "no player";
  game::fGetPlayers().current = player;
  return std::string();
}

// The largest level started afresh up to its water let go; empty, or why
// not.
std::string start_water_on_largest_level() {
  if (scene())
    game::fGetApplication().leave_level();
  game::gCurrentLevel = LEVEL;
  if (!game::fGetApplication().start_level() || !scene())
    return "the level does not start";
  for (int32_t i = 0;
       i < 60 * 120 && scene()->state() != game::LEVEL_STATE_PLAYING; ++i)
    setup_frame();
  std::vector<tool_common::PLACEMENT> solution;
  if (!tool_common::read_solution(FLUMARA_SOURCE_DIR "/data/levels/level_" +
                                      std::to_string(LEVEL) + ".solution",
                                  solution))
    return "the solution cannot be read";
  if (solution.size() < 2)
    return "no solution";
  // The last piece would win the level: without it the water runs on.
  solution.pop_back();
  for (const tool_common::PLACEMENT &p : solution) {
    game::CScene_Level *level = scene();
    if (!level || level->state() != game::LEVEL_STATE_PLAYING)
      return "the level left play";
    game::LEVEL_FIELD &field = *level->field();
    settle_scroll(field);
    level->carry_piece(p.type, p.angle);
    const VEX::XS_VECTOR2 origin = field.origin();
    click(int32_t(origin.x) + game::CELL_SIZE * p.x + p.ox,
          int32_t(origin.y) + game::CELL_SIZE * p.y + p.oy);
    if (level->has_piece_in_hand())
      return "a piece was refused at (" + std::to_string(p.x) + ", " +
             std::to_string(p.y) + ")";
  }
  // The water starts with the field at its start, where the player sees it
  // set off: every laid cell then fills at its pace on screen (beyond the
  // screen's start edge it would fill within a frame). The field then
  // scrolls back up to the open end, as after a placement.
  game::LEVEL_FIELD &field = *scene()->field();
  field.scroll_to_start();
  settle_scroll(field);
  scene()->start_water_now();
  field.follow_open_connections();
  return std::string();
}

// The water still fills the laid pipes: a cell of the start network holds
// less than its pipe takes. (The network's last cell alone does not tell:
// a branch beside a pump, found last, fills within the first second.)
bool water_running() {
  game::CScene_Level *level = scene();
  if (!level || !level->field()->is_water_started())
    return false;
  game::LEVEL_FIELD &field = *level->field();
  const game::PIPE_NETWORK &network = *field.network();
  for (int32_t i = 1; i <= network.start_network_size(); ++i) {
    const game::PIPE_NODE *node = network.discovered_node(i);
    const game::FIELD_CELL &cell = field.level_data()->cell(node->x, node->y);
    if (cell.waterFill < float(game::pipe_water_capacity(cell.pipeType)))
      return true;
  }
  return false;
}

double cpu_ms(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double process_cpu_ms() {
  return cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
}

void BM_LargestLevelWaterRunning(benchmark::State &state) {
  const std::string failure = start_water_on_largest_level();
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  auto *filter = dynamic_cast<VEX::XC_FRAME_FILTER_DEVICE *>(
      VEX::xcRENDERER->get_device());
  if (filter)
    filter->install_fill_meter();
  if (!water_running()) {
    state.SkipWithError("the water does not run");
    return;
  }
  const int64_t scrollingFrames =
      std::min<int64_t>(SCROLLING_FRAMES, state.max_iterations);
  int64_t frame = 0;
  double scrolling = 0.0;
  // The fill of every frame shown, summed.
  VEX::XS_FRAME_FILL fills;
  int64_t shown = filter ? filter->frames_shown() : 0;
  const double begin = process_cpu_ms();
  const double thread_begin = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    gWalk->frame();
    if (++frame == scrollingFrames)
      scrolling = process_cpu_ms() - begin;
    if (filter && filter->frames_shown() != shown) {
      shown = filter->frames_shown();
      const VEX::XS_FRAME_FILL &fill = filter->last_fill();
      fills.asked += fill.asked;
      fills.sent += fill.sent;
      fills.blended += fill.blended;
      fills.redrawn += fill.redrawn;
    }
  }
  if (!water_running()) {
    state.SkipWithError("the water stopped during the run");
    return;
  }
  state.counters["first_4s_cpu_ms"] = scrolling / double(scrollingFrames);
  // The game's own thread: its update, the renderer, the frame filter and
  // the calls into GL, without the rasteriser's threads.
  state.counters["game_thread_cpu_ms"] =
      (cpu_ms(CLOCK_THREAD_CPUTIME_ID) - thread_begin) /
      double(std::max<int64_t>(1, frame));
  state.counters["draw_calls"] = VEX::xcRENDERER->counts.flushes;
  state.counters["quads"] = VEX::xcRENDERER->counts.vertices / 4;
  state.counters["width"] = VEX::xcRENDERER->get_target_width();
  state.SetLabel(VEX::xcRENDERER->get_device()->renderer_string());
  // Pixels filled per screen pixel and frame: as the game asks for them
  // (what a device without the frame filter fills) and as the filter sends
  // them.
  if (filter && frame > 0) {
    state.counters["fill_asked"] = fills.asked / double(frame);
    state.counters["fill_sent"] = fills.sent / double(frame);
    state.counters["fill_blended"] = fills.blended / double(frame);
    state.counters["redrawn"] = fills.redrawn / double(frame);
  }
}
BENCHMARK(BM_LargestLevelWaterRunning)
    ->Iterations(flumara_bench::timed_frames(FRAMES))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  char user[] = "/tmp/flumara-level-bench-XXXXXX";
  if (!mkdtemp(user))
    return 1;
  int status = 0;
  const int32_t width = window_width();
  const std::string failure =
      width ? start_game(user, width)
            : "FLUMARA_BENCH_WIDTH is not " + VEX::screen_widths_text();
  if (failure.empty()) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    std::fprintf(stderr, "largest_level_benchmark: %s\n", failure.c_str());
    status = 1;
  }
  game::fGetApplication().leave_level();
  gWalk.reset();
  benchmark::Shutdown();
  std::filesystem::remove_all(user);
  return status;
}
