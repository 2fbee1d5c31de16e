// One frame of the level field as the level scene makes it: the field's
// update (timers, scroll) and drawing (every layer, the debug grid, the pump
// gauge) and the effects' update and drawing, for generated levels as large
// as a level may be on screen: 15 x 300 scrolling up and 300 x 13 scrolling
// sideways, with pipes of every plain and two-cell kind, special pipes,
// walls, obstacles, decor, water standing in the pipes and a few bursts and
// explosions running. The pictures are synthetic atlases in the game's
// layout.
//
// Each level is drawn on the recording device (the renderer's batching
// without a driver) and, when a display can be opened, through OpenGL. The
// counters give what one frame sends: quads, draw calls and distinct
// textures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/field_view/game_effects.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game_field/field_builder.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

namespace game {
namespace {

constexpr float FRAME_MS = 1000.0f / 60.0f;

// A repeating mix of every layer's content; cells in the band around the
// water's reach hold water.
LEVEL_DATA generated_level(int32_t width, int32_t height, int32_t scrolling) {
  LEVEL_DATA data = test::make_level(width, height);
  data.scrollingType = scrolling;
  for (int32_t x = 0; x < width; ++x)
    for (int32_t y = 0; y < height; ++y) {
      const int32_t k = (x + 3 * y) % 10;
      if (k < 4) {
        FIELD_CELL &cell = test::put_pipe(data, x, y, k + 2, 90 * (y % 4));
        cell.waterEntrySide = (x + y) % 4;
        cell.waterFill = float(10 * ((x * 7 + y) % 10));
      } else if (k < 6) {
        test::put_obstacle(data, x, y, 3);
      } else if (k < 8) {
        test::put_obstacle(data, x, y, k - 5, 90 * (x % 4));
      }
    }
  for (int32_t x = 0; x + 1 < width; x += 6)
    for (int32_t y = 0; y + 1 < height; y += 6) {
      test::put_block(data, x, y + 1, CELL_PIPE,
                      13 + (x + y) % 5);   // parts above
      if (x + 3 < width && y + 4 < height) // room for either part
        test::put_two_cell_pipe(data, x + 2, y + 3, 6 + (x + y) % 7);
    }
  int32_t key = 1;
  for (int32_t x = 0; x < width; x += 3)
    for (int32_t y = 0; y < height; y += 4) {
      LEVEL_DECOR decor;
      decor.type = 1 + key % 8;
      decor.x = x;
      decor.y = y;
      decor.angle = float(key % 360);
      data.decor[key++] = decor;
    }
  test::put_pipe(data, 0, height - 1, 1, 90).isStarting = true;
  return data;
}

class BENCH_HOST : public test::TEST_FIELD_HOST {
public:
  std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &level) override {
    auto made = std::make_unique<GAME_FIELD_VIEW>(*this, level);
    view = made.get();
    return made;
  }
  void add_effect(int32_t kind, float x, float y) override {
    effects.add(kind, x, y);
  }
  GAME_EFFECTS effects{*this};
  GAME_FIELD_VIEW *view = nullptr;
};

void run_frames(benchmark::State &state, VEX::XC_RENDERER &renderer,
                int32_t width, int32_t height, int32_t scrolling) {
  field_view_test::FIELD_TEST_DATA files;
  files.mount(renderer);
  BENCH_HOST host;
  host.frameTime = FRAME_MS / 1000.0f;
  host.config["explosionAnimationFrameTime"] = 0.05f;
  LEVEL_DATA data = generated_level(width, height, scrolling);
  auto field = std::make_unique<LEVEL_FIELD>(&host);
  field->setup(data);
  field->toggle_debug_grid();
  host.view->set_water_visible(true); // the water stands in the pipes
  float clock = 1000.0f;
  VEX::XS_FRAME_COUNTS counts;
  for (auto _ : state) {
    if (host.effects.count() < 6) {
      host.effects.add(EFFECT_COIN, 300.0f, 300.0f);
      host.effects.add(EFFECT_EXPLOSION, 500.0f, 300.0f);
    }
    renderer.begin_frame();
    field->update(FRAME_MS);
    clock += FRAME_MS;
    host.effects.update(int32_t(clock));
    field->draw(clock, -1.0f, -1.0f);
    host.effects.draw();
    renderer.flush();
    counts = renderer.counts;
    renderer.end_frame();
  }
  state.counters["quads"] = counts.indices / 6;
  state.counters["draw_calls"] = counts.flushes;
  state.counters["textures"] = counts.textures;
  field.reset();
}

void BM_FieldFrame(benchmark::State &state, int32_t width, int32_t height,
                   int32_t scrolling, bool gl) {
  std::unique_ptr<VEX::XC_MAIN_WINDOW> window;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  if (gl) {
    window = std::make_unique<VEX::XC_MAIN_WINDOW>();
    window->client_width = game::NARROW_SCREEN_WIDTH;
    window->client_height = game::SCREEN_HEIGHT;
    if (window->create("Flumara field frame") != 1) {
      state.SkipWithError("no display");
      return;
    }
    renderer = std::make_unique<VEX::XC_RENDERER>();
  } else {
    renderer = std::make_unique<VEX::XC_RENDERER>(
        std::make_unique<VEX::XC_RECORDING_DEVICE>());
  }
  if (renderer->init(window.get(), 0.1f, 0.0f) != 1) {
    state.SkipWithError("no renderer");
    return;
  }
  if (gl)
    renderer->set_mode(game::NARROW_SCREEN_WIDTH, game::SCREEN_HEIGHT, false,
                       false);
  run_frames(state, *renderer, width, height, scrolling);
}

BENCHMARK_CAPTURE(BM_FieldFrame, Vertical15x300_Recording, 15, 300, 0, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FieldFrame, Horizontal300x13_Recording, 300, 13, 1, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FieldFrame, Vertical15x300_GL, 15, 300, 0, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FieldFrame, Horizontal300x13_GL, 300, 13, 1, true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game

int main(int argc, char **argv) {
  VEX::set_message_hook([](const std::string &, const std::string &) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
