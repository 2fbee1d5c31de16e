# Sourced by run-game and run-tests: how many jobs build (and test) at once.
# A leading "-j N" or "-jN" among the script's arguments wins (it is taken
# out of them), then the environment's CMAKE_BUILD_PARALLEL_LEVEL, then one
# job per core. Sets `jobs`.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
case "${1:-}" in
  -j)
    jobs=${2:?"-j needs a number"}
    shift 2
    ;;
  -j*)
    jobs=${1#-j}
    shift
    ;;
esac
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): the job count must be a positive number, not \"$jobs\"" >&2
  exit 2
fi
