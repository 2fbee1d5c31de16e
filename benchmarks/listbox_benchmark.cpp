// One frame of a list box (the gallery's art, five visible rows) holding 10
// or 10,000 items, drawn on the recording device: only the visible rows are
// drawn, so the frame must cost the same for both.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "PRIMITIVES/screen_sizes.hpp"
#include "gui/xc_gui_listbox.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

using namespace VEX;

namespace {

// The window holds one list box with ID 43, the ID the benchmark looks up below to fill it.
const char *const LIST_WINDOW = R"(<WINDOW><GUI>
  <LISTBOX ID="43" LIST_TEXTURE="list_highlight.png"
      PANEL_TEXTURE="list_panel.png" SLIDER12_TEXTURE="slider.png"
      FONT="gallery_16.xml" FONT_TEXTURE="gallery_16.png" VISIBLE_COUNT="5">
    <TRANSFORM>512 384 0 0 0 0 0 0 0 1 1 1</TRANSFORM>
  </LISTBOX>
</GUI></WINDOW>)";

void BM_ListBoxFrame(benchmark::State &state) {
  // Messages are dropped; a failed load shows up in the scene's error instead.
  set_message_hook([](const std::string &, const std::string &) {});
  const std::string file = "/tmp/listbox_benchmark_window.xml";
  // The layout scene reads its window from a file, so the text is written out here and removed
  // once the scene has loaded it.
  std::ofstream(file) << LIST_WINDOW;
  auto owned = std::make_unique<XC_RECORDING_DEVICE>();
  XC_RECORDING_DEVICE *device = owned.get();
  // Only counts are recorded, not the geometry.
  device->keep_geometry = false;
  XC_RENDERER renderer(std::move(owned));
  renderer.init(nullptr, 0.1f, 0.0f);
  gui_shot::LAYOUT_SCENE scene(renderer, FLUMARA_TEST_DATA_DIR "/gui",
                               NARROW_SCREEN_WIDTH, file);
  std::remove(file.c_str());
  if (!scene.error().empty()) {
    state.SkipWithError(scene.error().c_str());
    return;
  }
  auto &list = static_cast<XC_GUI_LISTBOX &>(*scene.gui().find(43));
  // state.range(0) is 10 or 10,000, so the items run from Player 0 up.
  for (int64_t i = 0; i < state.range(0); ++i)
    list.add_item(L"Player " + std::to_wstring(i));
  // Player 7 exists at both sizes, so a selected row is drawn in each run.
  list.select_item(L"Player 7");
  list.get_slider()->set_value(5.5f);
  for (auto _ : state) {
    renderer.begin_frame();
    scene.draw();
    renderer.end_frame();
    // Drops what the device recorded, so every iteration starts from an empty record.
    device->forget();
  }
  // Four vertices make a quad: 40 vertices count as 10 quads.
  state.counters["quads"] = double(renderer.counts.vertices / 4);
}

} // namespace

BENCHMARK(BM_ListBoxFrame)
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
