#!/usr/bin/env bash
# Whole-game benchmark (Release build with the benchmarks, headless: Xvfb
# with Mesa's software OpenGL, OpenAL Soft's null backend, a fresh per-user
# folder each run), with Debian's peer puzzle game pipewalker measured in the
# same run as the yardstick (installed from Debian's packages when missing).
#
#   benchmarks/whole_game_benchmark.sh [RUNS]     (default 3 runs of each)
#
# FLUMARA_BENCH_VERBOSE=1 also prints every run's figures under the table.
#
# - Start to title: the game started as a player starts it; the benchmark
#   build's game tells when its "Title" window is first drawn and when it is
#   fully open, from the process's start (FLUMARA_TITLE_PROBE=1, see
#   title_probe.cpp). The two splashes before it last 2.5 s each by design
#   (xml/screen_loading.xml); the first frame is the first splash's.
# - Idle: the game left at its title, pipewalker at its start screen; the
#   CPU time of every thread over 10 s as a share of one CPU, the resident
#   size at the end and the process's peak.
# - Largest level: largest_level_benchmark (level 45, 18 x 36, its water
#   running, through OpenGL; each repetition lets the water go afresh and
#   times its first 6 s), with the game 1366 and 1024 wide: the whole
#   process's CPU time per frame (the median of the repetitions, and of
#   their first 4 s, in which the field scrolls back up to the open end),
#   the wall time per frame, draw calls and quads per frame; its peak RSS.
#   Of the CPU, the game's own thread's (update, renderer, frame filter,
#   calls into GL; the rest is the rasteriser's threads).
#   Its overdraw over all timed frames: the pixels a frame fills per screen
#   pixel, as the game asks for them (what a device that sends every draw
#   fills) and as the frame filter sends them, of which blended, and the
#   share of the screen drawn again. Once more 1366 wide on two CPUs
#   (taskset to FLUMARA_BENCH_TWO_CPUS, default 0,1, with llvmpipe's
#   threads to match, LP_NUM_THREADS=2): its frames a second. A build whose
#   benchmark cannot run at a width shows "-" there.
# - Session peak RSS: the first session played through the game's own loop
#   (playthrough --session first: new player, comic, levels 1-3 with the
#   tutorial, finish, shop, trophies, options, quit).
# Each figure is the median of the runs. The machines are shared: compare
# medians, not single runs; the processor, its CPUs, the renderer and the
# load average are printed beside them.
#
# FLUMARA_BENCH_BUILD=DIR measures an existing benchmark build instead of
# configuring build/bench. FLUMARA_BENCH_BASE=DIR adds a column for another
# benchmark build (say, of main), measured in the same runs, turn by turn.
# Either folder may be absolute or given from the repository's root.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
build=${FLUMARA_BENCH_BUILD:-build/bench}
base=${FLUMARA_BENCH_BASE:-}
# Folders as given, absolute or from the repository's root; from here on
# absolute, as the X authority file below must be.
if [ -n "${FLUMARA_BENCH_BUILD:-}" ] && [ ! -f "$build/CMakeCache.txt" ]; then
  echo "FLUMARA_BENCH_BUILD: $build is not a configured build folder" >&2
  exit 2
fi
if [ -n "$base" ] && { [ ! -x "$base/flumara" ] || [ ! -x "$base/playthrough" ]; }; then
  echo "FLUMARA_BENCH_BASE: $base holds no built flumara and playthrough" >&2
  exit 2
fi
build=$(realpath -m "$build")
if [ -n "$base" ]; then base=$(realpath "$base"); fi
jobs=${FLUMARA_BENCH_JOBS:-3}
two_cpus=${FLUMARA_BENCH_TWO_CPUS:-0,1}
peer=/usr/games/pipewalker

if [ -z "${FLUMARA_WHOLE_BENCH_MEASURE:-}" ]; then
  if [ -z "${FLUMARA_BENCH_BUILD:-}" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DFLUMARA_BUILD_BENCHMARKS=ON >/dev/null
  fi
  targets=(flumara resources largest_level_benchmark playthrough)
  cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null
  if [ ! -x "$peer" ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq pipewalker >/dev/null
  fi
  export FLUMARA_WHOLE_BENCH_MEASURE=1
  if [ -z "${DISPLAY:-}" ]; then
    # The X authority file of our own: every program of the run opens the
    # display, the last one minutes after the first. An absolute path: the
    # server reads it from a folder of its own.
    exec xvfb-run -a -f "$build/whole_game_benchmark.xauth" \
      -s "-screen 0 1366x768x24" "$0" "$runs"
  fi
  exec "$0" "$runs"
fi

export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
. benchmarks/figures.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/figures
mkdir "$out"
load_before=$(cut -d' ' -f1 /proc/loadavg)
hz=$(getconf CLK_TCK)
idle_seconds=10

# A fresh per-user folder (the game's and pipewalker's).
fresh_user() {
  rm -rf "$scratch/user"
  mkdir "$scratch/user"
  export XDG_DATA_HOME=$scratch/user
}

# Every thread's CPU ticks of a process (its name holds no blank).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status_mib() { awk -v key="$2:" '$1 == key { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }

# idle PID NAME: the CPU share over the idle window, then the resident and
# peak sizes, each appended to NAME.cpu, NAME.rss, NAME.peak; the process's
# output is in $scratch/NAME.log.
idle() {
  local pid=$1 name=$2 t0 t1 s0 s1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$name ended before its idle window:" >&2
    tail -5 "$scratch/$name.log" >&2
    return 1
  fi
  t0=$(cpu_ticks "$pid")
  s0=$(date +%s.%N)
  sleep "$idle_seconds"
  t1=$(cpu_ticks "$pid")
  s1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$hz" \
    'BEGIN { printf "%.1f\n", (b - a) / hz / (e - s) * 100 }' >>"$out/$name.cpu"
  status_mib "$pid" VmRSS >>"$out/$name.rss"
  status_mib "$pid" VmHWM >>"$out/$name.peak"
}

# stop PID: asks the process to end, and ends it after 20 s.
stop() {
  kill -TERM "$1" 2>/dev/null || true
  for ((w = 0; w < 200; ++w)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The peak RSS (MiB) of a command run to its end, appended to NAME.
peak_of() {
  local name=$1
  shift
  /usr/bin/time -f "%M" -o "$scratch/time" "$@" >"$scratch/log" 2>&1 ||
    { echo "$name failed:" >&2; tail -5 "$scratch/log" >&2; return 1; }
  awk '{ printf "%.1f\n", $1 / 1024 }' "$scratch/time" >>"$out/$name"
}

# title BUILD NAME: the game started as a player starts it, to its title,
# then left idle there; figures go to NAME.* and NAME-*.
title() {
  local game=$1/flumara name=$2 pid
  fresh_user
  FLUMARA_TITLE_PROBE=1 "$game" --no-dialogs --figures \
    >"$scratch/$name" 2>"$scratch/$name.log" &
  pid=$!
  for ((w = 0; w < 600; ++w)); do
    grep -q title_opened_ms "$scratch/$name" && break
    sleep 0.1
  done
  sleep 1
  idle "$pid" "$name"
  stop "$pid"
  field title_drawn_ms <"$scratch/$name" >>"$out/$name-drawn"
  field title_opened_ms <"$scratch/$name" >>"$out/$name-opened"
  field first_frame_ms <"$scratch/$name" >>"$out/$name-first"
  field game_cpu_ms_per_frame <"$scratch/$name" >>"$out/$name-title_cpu"
}

for ((i = 0; i < runs; ++i)); do
  title "$build" game
  if [ -n "$base" ]; then
    title "$base" base
  fi

  # The peer, at its start screen.
  fresh_user
  # Its first look at the display sometimes fails on a busy machine: up to
  # three starts.
  for ((attempt = 0; attempt < 3; ++attempt)); do
    HOME=$scratch/user "$peer" >"$scratch/peer.log" 2>&1 &
    pid=$!
    sleep 5
    kill -0 "$pid" 2>/dev/null && break
    wait "$pid" 2>/dev/null || true
  done
  idle "$pid" peer
  stop "$pid"

  # A session's peak RSS.
  fresh_user
  peak_of session_playthrough "$build/playthrough" --session first
  if [ -n "$base" ]; then
    fresh_user
    peak_of base_session_playthrough "$base/playthrough" --session first
  fi
done

# A counter's value as a plain number (the console prints 1366 as 1.366k).
plain() { awk '{ v = $1; f = 1; if (v ~ /k$/) f = 1000; if (v ~ /M$/) f = 1e6
  sub(/[kM]$/, "", v); printf "%g\n", v * f }'; }

# The largest level: its repetitions inside one process, each with the water
# let go afresh. level BUILD NAME WIDTH [CPUS] sets NAME_cpu, NAME_wall,
# NAME_fps, NAME_draw_calls, NAME_quads, NAME_peak, the fill figures
# NAME_fill_asked, NAME_fill_sent, NAME_fill_blended and NAME_redrawn, the
# game's own thread's CPU per frame NAME_game_thread_cpu_ms ("-" where the
# build has none), NAME_renderer, and NAME_first_cpu, the CPU per frame over
# the water's first 4 s, in which the field scrolls back up to the open end
# (a build without that counter: its first repetition's). With
# CPUS the process is held to those two CPUs. A build whose benchmark does
# not run at WIDTH (one that has no such setting) leaves every figure "-";
# this build's must.
level() {
  local result=$2 width=$3 line wall value
  local -a pin=()
  if [ -n "${4:-}" ]; then pin=(taskset -c "$4" env LP_NUM_THREADS=2); fi
  fresh_user
  FLUMARA_BENCH_WIDTH=$width /usr/bin/time -f "%M" -o "$scratch/time" \
    "${pin[@]}" "$1/benchmarks/largest_level_benchmark" \
    --benchmark_repetitions="$runs" \
    >"$scratch/level" 2>&1 || { cat "$scratch/level" >&2; exit 1; }
  line=$(grep -E 'process_time(_median)? ' "$scratch/level" | tail -1)
  for counter in cpu wall fps first_cpu draw_calls quads fill_asked fill_sent \
    fill_blended redrawn game_thread_cpu_ms peak renderer; do
    printf -v "${result}_${counter}" '%s' -
  done
  if [ "$(echo "$line" | field width | plain)" != "$width" ]; then
    if [ "$1" = "$build" ]; then
      echo "largest_level_benchmark did not run $width wide:" >&2
      cat "$scratch/level" >&2
      exit 1
    fi
    return 0
  fi
  printf -v "${result}_wall" '%s' "$(echo "$line" | awk '{ print $2 " " $3 }')"
  printf -v "${result}_cpu" '%s' "$(echo "$line" | awk '{ print $4 " " $5 }')"
  wall=$(echo "$line" | awk '{ print $2 }')
  printf -v "${result}_fps" '%s' "$(awk -v ms="$wall" \
    'BEGIN { printf "%.0f\n", (ms > 0 ? 1000 / ms : 0) }')"
  value=$(echo "$line" | field first_4s_cpu_ms)
  if [ -n "$value" ]; then
    printf -v "${result}_first_cpu" '%s ms' "$value"
  else
    printf -v "${result}_first_cpu" '%s' \
      "$(grep -E 'process_time +[0-9]' "$scratch/level" | head -1 |
        awk '{ print $4 " " $5 }')"
  fi
  for counter in draw_calls quads fill_asked fill_sent fill_blended redrawn \
    game_thread_cpu_ms; do
    value=$(echo "$line" | field "$counter")
    printf -v "${result}_${counter}" '%s' "${value:--}"
  done
  # The label, after the last counter: the renderer's name.
  printf -v "${result}_renderer" '%s' \
    "$(echo "$line" | sed -E 's/.*=[^ ]+ +//')"
  printf -v "${result}_peak" '%s' \
    "$(awk '{ printf "%.1f\n", $1 / 1024 }' "$scratch/time")"
}
# This build and the base in turn, at each width, then on two CPUs.
level "$build" now 1366
if [ -n "$base" ]; then level "$base" then 1366; fi
level "$build" narrow 1024
if [ -n "$base" ]; then level "$base" then_narrow 1024; fi
level "$build" pinned 1366 "$two_cpus"
if [ -n "$base" ]; then level "$base" then_pinned 1366 "$two_cpus"; fi

m() { median <"$out/$1"; }
# row LABEL FLUMARA MAIN PIPEWALKER: the main column only with a base build.
row() {
  if [ -n "$base" ]; then
    printf '%-52s %14s %14s %14s\n' "$1" "$2" "$3" "$4"
  else
    printf '%-52s %14s %14s\n' "$1" "$2" "$4"
  fi
}
echo "Whole game, Release, headless (Xvfb 1366x768, Mesa llvmpipe), $runs runs, medians"
echo "($(grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//'), $(nproc) CPUs;" \
  "renderer $now_renderer; load average $load_before at the start," \
  "$(cut -d' ' -f1 /proc/loadavg) at the end)"
mb() { if [ -n "$base" ]; then m "$1"; fi; }
row "" flumara main pipewalker
row "start to title window, drawn (ms)" "$(m game-drawn)" "$(mb base-drawn)" "-"
row "start to title window, fully open (ms)" "$(m game-opened)" \
  "$(mb base-opened)" "-"
row "  of which to the first splash frame (ms)" "$(m game-first)" \
  "$(mb base-first)" "-"
row "CPU per frame at the title (ms)" "$(m game-title_cpu)" \
  "$(mb base-title_cpu)" "-"
row "idle CPU over ${idle_seconds} s (% of one CPU)" "$(m game.cpu)" \
  "$(mb base.cpu)" "$(m peer.cpu)"
row "idle RSS (MiB)" "$(m game.rss)" "$(mb base.rss)" "$(m peer.rss)"
row "peak RSS, start-up and idle (MiB)" "$(m game.peak)" "$(mb base.peak)" \
  "$(m peer.peak)"
row "largest level (45) 1366 wide, water running:" "" "" ""
row "  CPU per frame" "$now_cpu" "${then_cpu:-}" "-"
row "    of which the game's own thread (ms)" "$now_game_thread_cpu_ms" \
  "${then_game_thread_cpu_ms:-}" "-"
row "  wall time per frame" "$now_wall" "${then_wall:-}" "-"
row "  its first 4 s (scrolling): CPU per frame" "$now_first_cpu" \
  "${then_first_cpu:-}" "-"
row "  draw calls per frame" "$now_draw_calls" "${then_draw_calls:-}" "-"
row "  quads per frame" "$now_quads" "${then_quads:-}" "-"
# A build without the frame filter fills what the game asks for.
then_fill=${then_fill_sent:--}
if [ "$then_fill" = "-" ]; then then_fill=${then_fill_asked:--}; fi
row "  pixels filled per screen pixel (overdraw)" "$now_fill_sent" \
  "$then_fill" "-"
row "    of which blended" "$now_fill_blended" "${then_fill_blended:-}" "-"
row "    as the game asks for them" "$now_fill_asked" "${then_fill_asked:-}" "-"
row "  share of the screen drawn again a frame" "$now_redrawn" \
  "${then_redrawn:-}" "-"
row "  peak RSS of that process (MiB)" "$now_peak" "${then_peak:-}" "-"
row "  1024 wide: CPU per frame" "$narrow_cpu" "${then_narrow_cpu:-}" "-"
row "  1024 wide: wall time per frame" "$narrow_wall" \
  "${then_narrow_wall:-}" "-"
row "  1024 wide: pixels filled per screen pixel" "$narrow_fill_sent" \
  "${then_narrow_fill_sent:-}" "-"
row "  on two CPUs ($two_cpus): frames a second" "$pinned_fps" \
  "${then_pinned_fps:-}" "-"
row "  on two CPUs: CPU per frame" "$pinned_cpu" "${then_pinned_cpu:-}" "-"
row "peak RSS, first session played through (MiB)" \
  "$(m session_playthrough)" "$(mb base_session_playthrough)" "-"
if [ "${FLUMARA_BENCH_VERBOSE:-}" = 1 ]; then
  for figure in "$out"/*; do
    echo "$(basename "$figure"): $(tr '\n' ' ' <"$figure")"
  done
fi
