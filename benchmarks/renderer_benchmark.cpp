// The batcher's CPU cost per frame: 10,000 meshes over 8 textures, each with
// its own transform, drawn through the renderer, batched as the game draws
// them, against the same quads sent one draw call each. The recording device
// (which only counts) measures the batcher alone; the GL pair, run when there
// is a display, adds what the driver costs per draw call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "timed_frames.hpp"

using namespace VEX;

namespace {

constexpr int QUADS = 10000;
constexpr int TEXTURES = 8;

struct Scene {
  explicit Scene(bool gl) {
    if (gl) {
      window = std::make_unique<XC_MAIN_WINDOW>();
      if (window->create("Flumara benchmark") != 1)
        return;
      renderer = std::make_unique<XC_RENDERER>();
      if (renderer->init(window.get(), 0.1f, 0.0f) != 1)
        return;
    } else {
      auto owned = std::make_unique<XC_RECORDING_DEVICE>();
      device = owned.get();
      device->keep_geometry = false;
      renderer = std::make_unique<XC_RENDERER>(std::move(owned));
      renderer->init(nullptr, 0.1f, 0.0f);
    }
    ready = true;
    for (int t = 0; t < TEXTURES; ++t)
      textures.push_back(renderer->create_blank_texture(64, 64));
    // Runs of one texture, as a field drawn from a few atlases comes out.
    meshes.reserve(QUADS);
    for (int i = 0; i < QUADS; ++i) {
      meshes.emplace_back(textures[size_t(i * TEXTURES / QUADS)]);
      meshes.back().set_size(50, 50);
      meshes.back().set_position(float(i % 100) * 10, float(i / 100) * 7);
    }
  }

  void frame(bool batched) {
    renderer->begin_frame();
    for (XC_MESH &mesh : meshes) {
      mesh.draw();
      if (!batched)
        renderer->flush();
    }
    renderer->end_frame();
    if (device)
      device->forget();
  }

  bool ready = false;
  std::unique_ptr<XC_MAIN_WINDOW> window;
  XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<XC_RENDERER> renderer;
  std::vector<XC_TEXTURE *> textures;
  std::vector<XC_MESH> meshes;
};

// One window for the whole program, not one per repetition: a display whose
// last client has just gone may refuse the next window while it resets, and
// a repetition that cannot measure aborts the aggregates of the others.
std::unique_ptr<Scene> gl_scene;

void run(benchmark::State &state, bool batched, bool gl = false) {
  std::unique_ptr<Scene> own;
  if (gl && !gl_scene)
    gl_scene = std::make_unique<Scene>(true);
  if (!gl)
    own = std::make_unique<Scene>(false);
  Scene &scene = gl ? *gl_scene : *own;
  if (!scene.ready) {
    state.SkipWithError("no display for the GL device");
    return;
  }
  for (auto _ : state)
    scene.frame(batched);
  state.counters["draw_calls"] = scene.renderer->counts.flushes;
  state.counters["quads"] = QUADS;
}

void BM_Batched(benchmark::State &state) {
  run(state, true);
}
void BM_OneCallPerQuad(benchmark::State &state) {
  run(state, false);
}
void BM_Batched_GL(benchmark::State &state) {
  run(state, true, true);
}
void BM_OneCallPerQuad_GL(benchmark::State &state) {
  run(state, false, true);
}

} // namespace

void per_frame(benchmark::internal::Benchmark *b) {
  b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
  // Run once, the repetitions' iteration counts could differ (a repetition
  // grows its count when it falls short of its tiny time), which the
  // aggregates refuse.
  if (flumara_bench::run_once())
    b->Iterations(flumara_bench::FRAMES_WHEN_RUN_ONCE);
}

BENCHMARK(BM_Batched)->Apply(per_frame);
BENCHMARK(BM_OneCallPerQuad)->Apply(per_frame);
BENCHMARK(BM_Batched_GL)->Apply(per_frame);
BENCHMARK(BM_OneCallPerQuad_GL)->Apply(per_frame);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The window and its context go before the platform's static teardown.
  gl_scene.reset();
  benchmark::Shutdown();
  return 0;
}
