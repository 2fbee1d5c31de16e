#!/usr/bin/env bash
# Whole-process benchmark of the engine's smoke program (Release build,
# headless: Xvfb with Mesa's software OpenGL, OpenAL Soft's null backend).
#
#   benchmarks/smoke_benchmark.sh [RUNS]      (default 5 runs of each kind)
#
# Paced: --max-ups 60 --max-fps 60 for 300 frames. "ups held" is the
# engine's own count of the last completed one-second window; "ups measured"
# is updates over the loop's wall time, which includes the catch-up steps
# after start-up (the first update's time holds the start-up time).
# Limits off: --max-ups 0 --max-fps 0 for 1500 frames. CPU time per frame is
# the process's CPU time over the loop (every thread, the software renderer's
# included) divided by the frames drawn. Each figure is the median of the
# runs. The machines are shared: compare medians, not single runs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
build=build/release
program=$build/tools/smoke/flumara_smoke

if [ -z "${FLUMARA_SMOKE_BENCH_MEASURE:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFLUMARA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target flumara_smoke >/dev/null
  export FLUMARA_SMOKE_BENCH_MEASURE=1
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$runs"
  fi
  exec "$0" "$runs"
fi

export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
unset FLUMARA_SMOKE_FRAMES

. benchmarks/figures.sh

measure() { # name arguments...
  local name=$1
  shift
  local out=$(mktemp -d)
  for ((i = 0; i < runs; ++i)); do
    line=$("$program" "$@" 2>/dev/null | grep '^flumara_smoke: ')
    for key in engine_ups ups fps cpu_ms_per_frame; do
      echo "$line" | field "$key" >>"$out/$key"
    done
  done
  printf '%-26s ups held %5s   ups measured %7s   fps %7s   CPU ms/frame %6s\n' \
    "$name" "$(median <"$out/engine_ups")" "$(median <"$out/ups")" \
    "$(median <"$out/fps")" "$(median <"$out/cpu_ms_per_frame")"
  rm -r "$out"
}

echo "flumara_smoke, Release, $runs runs each, medians ($(nproc) CPUs, load $(cut -d' ' -f1 /proc/loadavg)):"
measure "max_ups 60, max_fps 60" --max-ups 60 --max-fps 60 --frames 300
measure "limits off" --max-ups 0 --max-fps 0 --frames 1500
