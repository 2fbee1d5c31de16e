// The widget tree's cost per frame at 100 and 1,000 widgets: the four input
// and tick passes with the pointer over nothing (every widget is visited),
// and the draw of the tree through the renderer on the recording device. The
// widgets are images of one texture, in rows of ten under a parent image, so
// the whole tree is one run of one texture: one draw call. The time per
// widget ("ns_per_widget") should stay flat from 100 to 1,000.
#include <benchmark/benchmark.h>

#include <memory>

#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

using namespace VEX;

namespace {

struct GUI_SCENE {
  explicit GUI_SCENE(int64_t widgets) {
    auto owned = std::make_unique<XC_RECORDING_DEVICE>();
    device = owned.get();
    device->keep_geometry = false;
    renderer = std::make_unique<XC_RENDERER>(std::move(owned));
    renderer->init(nullptr, 0.1f, 0.0f);
    texture = renderer->create_blank_texture(32, 32);
    input.mouse = XS_POINT(-1000, -1000);
    XC_GUI_OBJECT *row = nullptr;
    for (int64_t i = 0; i < widgets; ++i) {
      auto image = std::make_unique<XC_GUI_IMAGE>(int32_t(i + 1), texture);
      image->set_position(float(i % 10) * 40, float(i / 10 % 19) * 40, 0);
      if (i % 10 == 0)
        row = container.add(std::move(image));
      else
        row->add_child(std::move(image));
    }
  }

  void passes() {
    benchmark::DoNotOptimize(container.on_pointer_move());
    benchmark::DoNotOptimize(container.on_key_down());
    benchmark::DoNotOptimize(container.on_key_up());
    benchmark::DoNotOptimize(container.update());
  }

  void draw() {
    renderer->begin_frame();
    container.draw();
    renderer->end_frame();
    device->forget();
  }

  XC_INPUT input;
  XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<XC_RENDERER> renderer;
  XC_TEXTURE *texture = nullptr;
  XC_GUI_CONTAINER container;
};

void per_widget(benchmark::State &state) {
  state.counters["ns_per_widget"] = benchmark::Counter(
      double(state.range(0)) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate |
          benchmark::Counter::kInvert);
}

void BM_Passes(benchmark::State &state) {
  GUI_SCENE scene(state.range(0));
  for (auto _ : state)
    scene.passes();
  per_widget(state);
}

void BM_Draw(benchmark::State &state) {
  GUI_SCENE scene(state.range(0));
  for (auto _ : state)
    scene.draw();
  per_widget(state);
  scene.draw();
  state.counters["draw_calls"] = scene.renderer->counts.flushes;
}

void sizes(benchmark::internal::Benchmark *b) {
  b->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_Passes)->Apply(sizes);
BENCHMARK(BM_Draw)->Apply(sizes);

BENCHMARK_MAIN();
