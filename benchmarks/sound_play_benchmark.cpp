// The time an effect's play() takes, from the call until its source holds
// the samples (a whole sound attaches its one buffer inside play), at the
// first play after the sound loads and at a replay. Every effect of the
// game's sound list (streamed="true"), loaded from the build's Resources
// through the resource manager as the game loads it; OpenAL Soft's null
// backend. Each repetition loads the sound anew (not timed), times its first
// play, stops it and times a second play; the sound is then unloaded.
//
// Run build/bench/benchmarks/sound_play_benchmark with
//   --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
// and compare the medians of first_play/NAME and replay/NAME.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/xc_file_system.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_sound_device_factory.hpp"

namespace VEX {
namespace {

using Clock = std::chrono::steady_clock;

struct GAME_SOUNDS {
  GAME_SOUNDS()
      : factory(device), files(FLUMARA_BUILD_FOLDER),
        resources(files, nullptr, &factory) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    device.open();
    resources.add_repository("xml");
    resources.add_repository("sounds");
  }

  XC_SOUND_DEVICE device;
  XC_SOUND_DEVICE_FACTORY factory;
  XC_FILE_SYSTEM files;
  XC_RESOURCE_MANAGER resources;
};

GAME_SOUNDS &game_sounds() {
  static GAME_SOUNDS sounds;
  return sounds;
}

double timed_play(XC_SOUND *sound) {
  const Clock::time_point start = Clock::now();
  sound->play();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void play_effect(benchmark::State &state, const std::string &path,
                 bool replay) {
  XC_RESOURCE_MANAGER &resources = game_sounds().resources;
  for (auto _ : state) {
    XC_SOUND *sound = resources.get_sound(path, 2, true);
    if (!sound) {
      state.SkipWithError(("cannot load " + path).c_str());
      return;
    }
    double seconds = timed_play(sound);
    if (replay) {
      sound->stop();
      seconds = timed_play(sound);
    }
    state.SetIterationTime(seconds);
    sound->stop();
    resources.release_sound(sound);
    resources.collect_garbage();
  }
}

// Registers first_play/NAME and replay/NAME for every effect of the list.
void register_effects() {
  pugi::xml_document list;
  const std::string file =
      std::string(FLUMARA_BUILD_FOLDER) + "/Resources/xml/sounds.xml";
  if (!list.load_file(file.c_str()))
    return;
  for (const pugi::xml_node entry : list.child("sounds").children()) {
    if (!entry.attribute("streamed").as_bool())
      continue;
    const std::string name = entry.attribute("name").as_string();
    const std::string path = entry.attribute("path").as_string();
    for (const bool replay : {false, true})
      benchmark::RegisterBenchmark(
          ((replay ? "replay/" : "first_play/") + name).c_str(),
          [path, replay](benchmark::State &state) {
            play_effect(state, path, replay);
          })
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMicrosecond);
  }
}

} // namespace
} // namespace VEX

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  VEX::register_effects();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
