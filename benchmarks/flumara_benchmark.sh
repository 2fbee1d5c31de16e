#!/usr/bin/env bash
# Whole-process benchmark of the game (Release build, headless: Xvfb with
# Mesa's software OpenGL, OpenAL Soft's null backend, a fresh per-user
# folder), beside the engine's smoke program under the same pacing.
#
#   benchmarks/flumara_benchmark.sh [RUNS]      (default 5 runs of each)
#
# flumara --frames 900 --figures: the time from the program's start to its
# first drawn frame (start-up load and first splash included), and the CPU
# time per frame (every thread, the software renderer's included) of the
# game phase: the title (backdrop and logo) after the splashes have handed
# over. The smoke program runs 300 frames at the same 60/60 limits; its CPU
# time per frame is the figure to compare. Each figure is the median of the
# runs. The machines are shared: compare medians, not single runs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
build=build/release

if [ -z "${FLUMARA_BENCH_MEASURE:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFLUMARA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target flumara flumara_smoke resources >/dev/null
  export FLUMARA_BENCH_MEASURE=1
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$runs"
  fi
  exec "$0" "$runs"
fi

export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
unset FLUMARA_SMOKE_FRAMES
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
export XDG_DATA_HOME=$user

. benchmarks/figures.sh

out=$(mktemp -d)
for ((i = 0; i < runs; ++i)); do
  rm -rf "${user:?}"/*
  line=$("$build/flumara" --frames 900 --figures 2>/dev/null | grep '^flumara: ')
  echo "$line" | field first_frame_ms >>"$out/first"
  echo "$line" | field game_cpu_ms_per_frame >>"$out/game"
  line=$("$build/tools/smoke/flumara_smoke" --max-ups 60 --max-fps 60 \
    --frames 300 2>/dev/null | grep '^flumara_smoke: ')
  echo "$line" | field cpu_ms_per_frame >>"$out/smoke"
done
echo "Release, $runs runs each, medians ($(nproc) CPUs, load $(cut -d' ' -f1 /proc/loadavg)):"
printf 'flumara        time to first frame %8s ms   CPU ms/frame at the title %6s\n' \
  "$(median <"$out/first")" "$(median <"$out/game")"
printf 'flumara_smoke                                      CPU ms/frame (60/60)     %6s\n' \
  "$(median <"$out/smoke")"
rm -r "$out"
